#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Generates those of the given locales (named as in /etc/locale.gen, e.g.
# de_DE.UTF-8) that the system lacks, as root or through sudo; needs the
# package "locales". Prints nothing when every one is there already.
#
# A locale is switched on in /etc/locale.gen, so that it stays when the
# package "locales" regenerates them all after an update.
set -euo pipefail

# "locale -a" writes de_DE.UTF-8 as de_DE.utf8.
listed_name() {
    sed -E 's/\.UTF-?8$/.utf8/I' <<<"$1"
}

missing=()
for name in "$@"; do
    locale -a 2>/dev/null | grep -qxF "$(listed_name "$name")" || missing+=("$name")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Generating missing locales: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "These locales are missing and there is no sudo: ${missing[*]}" >&2
    exit 1
fi

for name in "${missing[@]}"; do
    line="$name ${name##*.}" # e.g. "de_DE.UTF-8 UTF-8"
    if grep -qxF "# $line" /etc/locale.gen 2>/dev/null; then
        "${as_root[@]}" sed -i "s/^# ${line//./\\.}\$/$line/" /etc/locale.gen
    elif ! grep -qxF "$line" /etc/locale.gen 2>/dev/null; then
        echo "$line" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    fi
done
"${as_root[@]}" locale-gen >/dev/null

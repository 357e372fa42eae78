#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs those of the given Debian packages that are missing, as root or
# through sudo. Prints nothing when everything is there already.
#
# Another package manager may be at work, as the system's automatic updates
# often are right after a computer starts: then this waits for it (at most
# APT_LOCK_TIMEOUT seconds, 15 minutes unless set) instead of failing.
set -euo pipefail

lock_timeout=${APT_LOCK_TIMEOUT:-900}

missing=()
for package in "$@"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]} (once any other package manager has finished)"
if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "These packages are missing and there is no sudo: ${missing[*]}" >&2
    exit 1
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT

# apt-get waits for dpkg's own lock when told to (DPkg::Lock::Timeout), but
# not for the locks of the package lists and of the download folder, which
# the automatic updates hold while they fetch: there it stops at once with
# "Could not get lock". So apt-get is also tried again until the time is up.
# Its complaints about a lock are kept out of sight unless it gives up.
apt_get() {
    local waited=0 pause=5
    while true; do
        if "${as_root[@]}" env LC_ALL=C DEBIAN_FRONTEND=noninteractive \
            apt-get -o DPkg::Lock::Timeout="$lock_timeout" "$@" 2>&1 | tee "$log" | sed '/^E: Could not get lock/d; /^E: Unable to lock/d'; then
            return 0
        fi
        if ! grep -q 'Could not get lock' "$log"; then
            return 1
        fi
        if ((waited >= lock_timeout)); then
            grep '^E: ' "$log" >&2
            echo "Gave up waiting after $waited s." >&2
            return 1
        fi
        ((waited == 0)) && echo "Another package manager is at work; waiting for it to finish ..."
        sleep "$pause"
        waited=$((waited + pause))
    done
}

apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Builds the Debian package from a build folder, unpacks it into a temporary
# folder and checks that the desktop finds everything where it looks for it.
#   check_debian_package.sh <build folder>
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/bahnwender_*.deb)
dpkg-deb -x "$deb" "$work/root"
root=$work/root

[[ -x $root/usr/bin/bahnwender ]] || fail "no executable usr/bin/bahnwender"
entry=$root/usr/share/applications/bahnwender.desktop
[[ -f $entry ]] || fail "no desktop entry in usr/share/applications"
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
grep -qx 'Exec=bahnwender' "$entry" || fail "the desktop entry does not start bahnwender"
grep -qx 'Icon=bahnwender' "$entry" || fail "the desktop entry names another icon"
grep -q '^Comment\[de\]=' "$entry" || fail "no German comment"
grep -qx 'Categories=Education;Science;Physics;' "$entry" || fail "wrong categories"

svg=$root/usr/share/icons/hicolor/scalable/apps/bahnwender.svg
png=$root/usr/share/icons/hicolor/256x256/apps/bahnwender.png
grep -q '<svg' "$svg" || fail "no SVG icon in the hicolor theme"
file "$png" | grep -q 'PNG image data, 256 x 256' || fail "no 256-pixel PNG icon in the hicolor theme"

# Worked out from the executable by dpkg-shlibdeps, not written by hand.
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6widgets6* && $depends == *libc6* ]] || fail "dependencies not computed: $depends"

echo "package ok: $(basename "$deb")"
echo "  Depends: $depends"

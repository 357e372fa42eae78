#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build folder, unpacks it into a temporary
# folder and checks it as Debian's tools and a school's administrator would:
# lintian without an error or warning, and every tag that stays explained; the
# desktop entry, AppStream metadata, manual pages and icons where the desktop,
# software centres and man look for them, valid; one version everywhere; a
# hardened, stripped executable whose dependencies dpkg-shlibdeps worked out.
#   check_debian_package.sh <build folder> <source folder>
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/bahnwender_*.deb)
dpkg-deb -x "$deb" "$work/root"
root=$work/root
version=$(dpkg-deb -f "$deb" Version)
app_id=$(basename "$root"/usr/share/metainfo/*.metainfo.xml .metainfo.xml)

# --- lintian: no error, no warning; an informational tag only with its
# reason in the package's overrides (it then shows as overridden, O:).
lintian --fail-on error,warning --display-info --show-overrides "$deb" >"$work/lintian" 2>&1 \
    || fail "lintian: $(cat "$work/lintian")"
if grep -q '^[EWI]:' "$work/lintian"; then fail "lintian: $(cat "$work/lintian")"; fi

# --- One version: CMake's project version, in the package, the program,
# the changelog and the AppStream release.
[[ $("$root/usr/bin/bahnwender" --version) == "bahnwender $version" ]] || fail "the program's --version is not bahnwender $version"
[[ $(zcat "$root/usr/share/doc/bahnwender/changelog.gz" | head -1) == "bahnwender ($version) "* ]] || fail "the changelog's first entry is not $version"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$app_id.metainfo.xml" || fail "the AppStream metadata's release is not $version"

# --- Licence and changelog, where Debian keeps them.
copyright=$root/usr/share/doc/bahnwender/copyright
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' <<<"$(head -1 "$copyright")" || fail "the copyright file is not machine-readable (DEP-5)"
for stanza in '^Files: \*$' '^License: GPL-3+$' '^Files: assets/fonts/\*$' '^License: OFL-1.1$'; do
    grep -q "$stanza" "$copyright" || fail "the copyright file has no line matching $stanza"
done
# gzip -9n: no file name, no time stamp, best compression (header bytes 4 to 9).
[[ $(od -An -tx1 -j3 -N6 "$root/usr/share/doc/bahnwender/changelog.gz" | tr -d ' \n') == 000000000002 ]] \
    || fail "the changelog is not compressed with gzip -9n"

# --- The executable: hardened with Debian's flags, stripped.
program=$root/usr/bin/bahnwender
# Each tool's whole output first: grep -q stops reading at its match, and
# under pipefail the tool's broken pipe would fail a check that passed.
grep -q GNU_RELRO <<<"$(readelf -lW "$program")" || fail "no read-only relocations (-z relro)"
grep -q 'BIND_NOW' <<<"$(readelf -dW "$program")" || fail "symbols not bound at start-up (-z now)"
grep -q 'DYN (Position-Independent' <<<"$(readelf -hW "$program")" || fail "not position-independent"
grep -q __stack_chk_fail <<<"$(nm -D "$program")" || fail "no stack protector"
# Whether _FORTIFY_SOURCE reached the compiler shows only where a call needs a
# check at run time; the build's own flags say it for every file (Ninja's
# build file: the flags of each of the program's own objects).
program_flags=$(awk '/^build CMakeFiles\/bahnwender\.dir\// { ours = 1; next } /^build / { ours = 0 } ours && /^  FLAGS = /' "$build/build.ninja")
[[ -n $program_flags ]] || fail "the build's flags of the program are not where Ninja writes them"
grep -q -- '-D_FORTIFY_SOURCE=2' <<<"$program_flags" || fail "not compiled with _FORTIFY_SOURCE"
sections=$(readelf -SW "$program")
for section in .symtab .comment .debug_info; do
    grep -qF " $section " <<<"$sections" && fail "the executable keeps its $section section"
done

# --- Desktop entry and AppStream metadata, named after the one id.
entry=$root/usr/share/applications/$app_id.desktop
[[ -f $entry ]] || fail "no desktop entry $app_id.desktop for the AppStream id"
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
grep -qx 'Exec=bahnwender' "$entry" || fail "the desktop entry does not start bahnwender"
grep -qx 'Icon=bahnwender' "$entry" || fail "the desktop entry names another icon"
grep -q '^Comment\[de\]=' "$entry" || fail "no German comment"
grep -qx 'Categories=Education;Science;Physics;' "$entry" || fail "wrong categories"
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
appstreamcli validate --no-net --explain "$metainfo" || fail "the AppStream metadata does not validate"
for needed in "<id>$app_id</id>" "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
    '<project_license>GPL-3.0-or-later</project_license>' '<content_rating type="oars-1.1"' \
    '<summary xml:lang="de">' '<p xml:lang="de">' '<binary>bahnwender</binary>'; do
    grep -qF "$needed" "$metainfo" || fail "the AppStream metadata lacks $needed"
done

# Once the screenshots have a web address, the metadata lists them; the
# address here is only for the check, a name that belongs to nobody.
cmake -S "$source" -B "$work/screenshots" -DBUILD_TESTING=OFF -DBAHNWENDER_SCREENSHOT_URL=https://bahnwender.invalid/docs/ >/dev/null
with_screenshots=$work/screenshots/packaging/$app_id.metainfo.xml
appstreamcli validate --no-net "$with_screenshots" >/dev/null || fail "the AppStream metadata with screenshots does not validate"
for picture in main-window info-page; do
    grep -qF "<image type=\"source\">https://bahnwender.invalid/docs/$picture.png</image>" "$with_screenshots" \
        || fail "the AppStream metadata does not list docs/$picture.png"
    [[ -f $source/docs/$picture.png ]] || fail "the metadata lists docs/$picture.png, which is not there"
done

# --- Manual pages: man finds the page for each language and renders it
# without a warning from groff. The language comes from -L alone, and a
# locale that always exists keeps man from warning about the environment's.
export MANPATH=$root/usr/share/man LC_ALL=C.UTF-8
unset LANGUAGE
while read -r language page heading; do
    [[ $(man -L "$language" -w bahnwender) == "$MANPATH/$page" ]] || fail "man -L $language finds no $page"
    man -L "$language" --warnings -E UTF-8 -P cat bahnwender >"$work/page" 2>"$work/warnings"
    [[ ! -s $work/warnings ]] || fail "man warns about $page: $(cat "$work/warnings")"
    grep -q "^$heading" "$work/page" || fail "$page has no section $heading"
    grep -q -- '--zoom' "$work/page" || fail "$page does not explain --zoom"
done <<'PAGES'
C man1/bahnwender.1.gz NAME
de de/man1/bahnwender.1.gz BEZEICHNUNG
PAGES

# --- Icons: the SVG and every PNG size in the hicolor theme.
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/bahnwender.svg" || fail "no SVG icon in the hicolor theme"
for size in 16 24 32 48 64 128 256; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/bahnwender.png
    grep -q "PNG image data, $size x $size" <<<"$(file "$png")" || fail "no $size-pixel PNG icon in the hicolor theme"
done

# --- Dependencies worked out by dpkg-shlibdeps, not written by hand; what
# only improves the program recommended.
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6widgets6* && $depends == *libc6* ]] || fail "dependencies not computed: $depends"
recommends=$(dpkg-deb -f "$deb" Recommends)
for package in qt6-translations-l10n qt6-wayland; do
    [[ $recommends == *"$package"* ]] || fail "does not recommend $package: $recommends"
done

echo "package ok: $(basename "$deb")"
echo "  Depends: $depends"
echo "  Recommends: $recommends"
echo "  lintian:"
sed 's/^/    /' "$work/lintian"

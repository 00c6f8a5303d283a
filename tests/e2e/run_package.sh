#!/usr/bin/env bash
# The Debian package of the build: what it holds and what it needs.
set -u
BUILD=$1
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
passed=0
failed=0
ok() { echo "PASS: $1"; passed=$((passed + 1)); }
bad() { echo "FAIL: $1"; failed=$((failed + 1)); }
check() { if eval "$2"; then ok "$1"; else bad "$1"; fi; }

(cd "$TMP" && cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$TMP/out" >"$TMP/cpack.log" 2>&1)
check "cpack builds a package" "[ $? = 0 ]"
DEB=$(ls "$TMP"/out/*.deb 2>/dev/null | head -1)
check "the package file is named for its version and architecture" "[[ '$(basename "$DEB")' =~ ^kelvexa_8\.01_[a-z0-9]+\.deb$ ]]"
dpkg-deb -c "$DEB" | awk '{ print $6 ($7 ? " " $7 " " $8 : "") }' >"$TMP/contents"
has() { grep -qxF "$1" "$TMP/contents"; }
inst=0
for f in kelvexa kelvexa.htm MA0.bmp MA1.bmp MA2.bmp MA3.bmp MB0.bmp MB1.bmp MB2.bmp MB3.bmp; do
    has "./usr/lib/kelvexa6/$f" && inst=$((inst + 1))
done
check "the installation folder /usr/lib/kelvexa6 holds the program, help and sheets ($inst of 10)" "[ $inst = 10 ]"
check "/usr/bin/kelvexa links to it" "has './usr/bin/kelvexa -> ../lib/kelvexa6/kelvexa'"
check "the desktop entry, metadata and icons are packaged" \
    "grep -q '^./usr/share/applications/.*\.desktop$' '$TMP/contents' && grep -q '^./usr/share/metainfo/.*\.metainfo\.xml$' '$TMP/contents' && has './usr/share/icons/hicolor/256x256/apps/kelvexa.png'"
check "nothing lies outside /usr" "! grep -v '^./usr/\|^./$' '$TMP/contents' | grep -q ."
depends=$(dpkg-deb -f "$DEB" Depends)
for p in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-ipafont-gothic; do
    check "Depends names $p" "[[ ', $depends,' == *', $p'[\ ,]* ]]"
done

dpkg-deb -x "$DEB" "$TMP/root"
DOC=$TMP/root/usr/share/doc/kelvexa
check "the copyright is machine-readable and names the licence" \
    "grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' '$DOC/copyright' && grep -qx 'License: Expat' '$DOC/copyright'"
check "the changelog and the manual page are packaged compressed" \
    "gzip -t '$DOC/changelog.gz' && gzip -t '$TMP/root/usr/share/man/man1/kelvexa.1.gz'"
MANWIDTH=80 man -l "$TMP/root/usr/share/man/man1/kelvexa.1.gz" >"$TMP/man.txt" 2>/dev/null
check "the manual page shows both ways to start the program" \
    "grep -q '^ *kelvexa \\[FILE\\]' '$TMP/man.txt' && grep -q '^ *kelvexa --send-keys CODE_MODIFIERS' '$TMP/man.txt'"
check "the manual page names the data folder" "grep -q 'kelvexa6' '$TMP/man.txt'"

# Debian's own checker: any error or warning fails; its notes are shown.
if command -v lintian >/dev/null; then
    lintian --fail-on error,warning --display-level '>=info' "$DEB" >"$TMP/lintian.log" 2>&1
    rc=$?
    sed 's/^/  lintian: /' "$TMP/lintian.log"
    check "lintian finds no error and no warning in the package" "[ $rc = 0 ] && ! grep -q '^[EW]:' '$TMP/lintian.log'"
else
    bad "lintian is installed"
fi

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]

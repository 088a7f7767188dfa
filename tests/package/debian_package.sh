#!/usr/bin/env bash
# cpack makes a .deb of the Linux build that lintian finds no error in; from
# it, unpacked into a temporary root, brindlemax-codes runs; its Depends come
# from the shared libraries the programs link, and apt resolves them.
set -euo pipefail
build=$1
# The pages for the browser the package carries, when it carries them.
pages=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "debian package: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/out/brindlemax_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one brindlemax_*.deb, found: ${debs[*]}"
deb=${debs[0]}

dpkg-deb -x "$deb" "$work/root"
for file in usr/bin/brindlemax usr/bin/brindlemax-codes usr/share/applications/brindlemax.desktop \
            usr/share/icons/hicolor/{16x16,32x32,48x48,64x64}/apps/brindlemax.png \
            usr/share/doc/brindlemax/copyright usr/share/doc/brindlemax/changelog.gz \
            usr/share/man/man1/brindlemax.1.gz usr/share/man/man1/brindlemax-codes.1.gz $pages; do
    [ -f "$work/root/$file" ] || fail "not in the package: $file"
done
grep -qx 'License: Expat' "$work/root/usr/share/doc/brindlemax/copyright" \
    || fail "the copyright file names no MIT (Expat) licence"
out=$("$work/root/usr/bin/brindlemax-codes" --anode 12)
[ "$out" = '$F9,$A4,' ] || fail "brindlemax-codes from the package printed '$out'"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6; do
    tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | grep -qxF "$library" \
        || fail "Depends lacks $library: $depends"
done
apt-get install --simulate "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt cannot install it"; }
grep -q '^Inst brindlemax ' "$work/apt.log" || { cat "$work/apt.log" >&2; fail "apt would not install brindlemax"; }

lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 \
    || { cat "$work/lintian.log" >&2; fail "lintian reports errors"; }
cat "$work/lintian.log"
echo "debian package: ok ($(basename "$deb"), Depends: $depends)"

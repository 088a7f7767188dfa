#!/usr/bin/env bash
# cpack makes a .zip of the Windows build: one folder with the read-me, the
# licence and the programs (and the pages for the browser, when it carries
# them); brindlemax-codes.exe runs from it under Wine.
# Usage: windows_zip.sh BUILD "PROGRAM.exe ... [PAGE ...]" WINE-LAUNCHER...
set -euo pipefail
build=$1
programs=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "windows zip: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G ZIP -B "$work/out" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
zips=("$work"/out/brindlemax-*-win64.zip)
[ ${#zips[@]} -eq 1 ] && [ -f "${zips[0]}" ] || fail "expected one brindlemax-*-win64.zip, found: ${zips[*]}"
mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "${zips[0]}")
folder=$work/unpacked/$(basename "${zips[0]}" .zip)
for file in README.txt LICENSE.txt $programs; do
    [ -f "$folder/$file" ] || fail "not in the zip: $file"
done
[ "$(find "$folder" -type f | wc -l)" -eq $((2 + $(wc -w <<<"$programs"))) ] \
    || fail "more than the read-me, the licence and the programs: $(cd "$folder" && find . -type f)"
for text in README.txt LICENSE.txt; do
    lines=$(wc -l <"$folder/$text")
    [ "$lines" -gt 0 ] && [ "$(grep -c $'\r$' "$folder/$text")" -eq "$lines" ] \
        || fail "$text does not have CR LF lines"
done
grep -q '^MIT License' "$folder/LICENSE.txt" || fail "LICENSE.txt is not the MIT licence"
# Bytes as written: no CR before the newline.
out=$("$@" "$folder/brindlemax-codes.exe" 12 | tr '\r' '#')
[ "$out" = '$06,$5B,' ] || fail "brindlemax-codes.exe from the zip printed '$out'"
echo "windows zip: ok ($(basename "${zips[0]}"))"

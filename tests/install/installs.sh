#!/usr/bin/env bash
# cmake --install puts the programs, the desktop entry and the icons where a
# desktop finds them, and the desktop entry is valid.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/brindlemax bin/brindlemax-codes share/applications/brindlemax.desktop \
            share/icons/hicolor/{16x16,32x32,48x48,64x64}/apps/brindlemax.png; do
    [ -e "$prefix/$file" ] || { echo "not installed: $file" >&2; exit 1; }
done
[ -x "$prefix/bin/brindlemax" ] || { echo "brindlemax is not executable" >&2; exit 1; }
for size in 16 32 48 64; do
    actual=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/brindlemax.png")
    [ "$actual" = "${size}x${size}" ] || { echo "icon of ${size}: $actual" >&2; exit 1; }
done
desktop-file-validate "$prefix/share/applications/brindlemax.desktop"
echo "install: ok"

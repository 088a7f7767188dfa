#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless:
# first as built for use, then again under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-sanitize/), the fuzzers briefly, the
# Windows programs and their tests under Wine (build-windows/), and at last
# the page for the browser (build-web/): the toolkit-free suites under node
# and the page in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
ctest --preset default -j"$(nproc)"

cmake --preset sanitize >/dev/null
cmake --build build-sanitize
ctest --preset sanitize -j"$(nproc)"

# The fuzzers, each for a short smoke run (clang, libFuzzer).
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
ctest --preset fuzz -j"$(nproc)"

# The Windows build (mingw-w64), its tests run under Wine.
cmake --preset windows >/dev/null
cmake --build --preset windows
ctest --preset windows -j"$(nproc)"

# The browser build (emscripten), tested under node and in headless Chromium.
cmake --preset web >/dev/null
cmake --build --preset web
ctest --preset web -j"$(nproc)"

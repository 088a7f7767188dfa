#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless:
# first as built for use, then again under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-sanitize/).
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

#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless:
# first as built for use, then again under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-sanitize/), the fuzzers briefly, the
# Windows programs and their tests under Wine (build-windows/), and at last
# the page for the browser (build-web/): the toolkit-free suites under node
# and the page in headless Chromium. Each is one workflow of
# CMakePresets.json: configure, build, test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
export CTEST_PARALLEL_LEVEL="$(nproc)"
for preset in default sanitize fuzz windows web; do
    cmake --workflow --preset "$preset"
done

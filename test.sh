#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless:
# first as built for use, then again under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-sanitize/), the fuzzers briefly, the
# Windows programs and their tests under Wine (build-windows/), and at last
# the page for the browser (build-web/): the toolkit-free suites under node
# and the page in headless Chromium. Each is one workflow preset of
# CMakePresets.json (configure, build, test). The sources' format is checked
# first.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh --packages-only
# A source that clang-format would change fails the run, the file named.
./scripts/check_format.sh
export CTEST_PARALLEL_LEVEL="$(nproc)"
for preset in default sanitize fuzz windows web; do
    cmake --workflow --preset "$preset"
done

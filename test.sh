#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless:
# first as built for use, then again under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-sanitize/), the fuzzers briefly, the
# Windows programs and their tests under Wine (build-windows/), and at last
# the pages for the browser (build-web/): the toolkit-free suites under node
# and the two pages in headless Chromium. Each is one workflow preset of
# CMakePresets.json (configure, build, test). The sources' format is checked
# first.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh --packages-only
# A source that clang-format would change fails the run, the file named.
./scripts/check_format.sh
export CTEST_PARALLEL_LEVEL="$(nproc)"
# The pages for the browser are built first: the default and Windows
# packages carry them (BRINDLEMAX_WEB_PAGES, cmake/Packaging.cmake), and
# their tests look for them there. The pages' own tests run last, against
# build/brindlemax-codes.
cmake --preset web
cmake --build --preset web
export BRINDLEMAX_WEB_PAGES="$PWD/build-web"
for preset in default sanitize fuzz windows web; do
    cmake --workflow --preset "$preset"
done

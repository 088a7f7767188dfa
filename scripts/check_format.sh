#!/usr/bin/env bash
# Checks every tracked C and C++ source against .clang-format (clang-format
# 14, Debian 12's) and names each file it would change; exits 1 if any.
# `clang-format -i FILE` formats one. Tables keep their own layout between
# `// clang-format off` and `// clang-format on`.
set -euo pipefail
cd "$(dirname "$0")/.."

# The tracked files; outside a git checkout (or without git), the sources
# under the tree but not in the build folders.
if ! sources=$(git ls-files -- '*.c' '*.cpp' '*.h' 2>/dev/null) || [ -z "$sources" ]; then
    sources=$(find . -mindepth 1 \( -path './build*' -o -name '.*' -o -name node_modules \) -prune -o \
                   -type f \( -name '*.c' -o -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | sort)
fi
mapfile -t files <<<"$sources"

if report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
    exit 0
fi
faulty=$(sed -nE 's/^(.+):[0-9]+:[0-9]+: error: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)
if [ -z "$faulty" ]; then
    # Not a formatting fault: clang-format itself failed.
    echo "$report" >&2
    exit 1
fi
while read -r file; do
    echo "check_format: $file is not formatted as .clang-format says (clang-format -i $file)" >&2
done <<<"$faulty"
exit 1

#!/usr/bin/env bash
# Fails when a tracked C++ file differs from the layout the root .clang-format gives it.
# Usage: scripts/check-format.sh [--fix]   (--fix rewrites the files instead of reporting them)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

clang_format=${CLANG_FORMAT:-clang-format}
if ! command -v "$clang_format" >/dev/null 2>&1; then
    echo "check-format: $clang_format is not installed (apt-get install clang-format)" >&2
    exit 2
fi

mapfile -t files < <(git ls-files -- '*.h' '*.cpp')
if [ "${1:-}" = "--fix" ]; then
    printf '%s\0' "${files[@]}" | xargs -0 -n 50 "$clang_format" -i
    exit 0
fi

# One run over all files; clang-format names each file it would change in its warnings.
mapfile -t bad < <(printf '%s\0' "${files[@]}" | xargs -0 -n 200 "$clang_format" --dry-run 2>&1 |
    sed -n -E 's/^([^:]+\.(h|cpp)):[0-9]+:[0-9]+: (warning|error):.*/\1/p' | sort -u)
if [ "${#bad[@]}" -ne 0 ]; then
    printf '%s\n' "${bad[@]}"
    echo "${#bad[@]} file(s) differ from .clang-format; run scripts/check-format.sh --fix" >&2
    exit 1
fi
echo "format: every file follows .clang-format"

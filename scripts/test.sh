#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
cd "$ROOT"
bash scripts/setup.sh
bash scripts/check-format.sh
cmake --preset release -DMG_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build --preset release -j "$JOBS"
MG_LOOPBACK_ONLY=1 ctest --preset release -j "$JOBS" --output-on-failure

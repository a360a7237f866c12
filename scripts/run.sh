#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to the game.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
cd "$ROOT"
bash scripts/setup.sh
cmake --preset release >/dev/null
# The headless program always (its --list and --script serve scripted play), then the window when SDL2 is
# there (it falls back to an offscreen run without a display), else the headless runner.
cmake --build --preset release -j "$JOBS" --target minigames_headless
if cmake --build --preset release -j "$JOBS" --target minigames 2>/dev/null; then
  exec ./build/release/app/minigames "$@"
fi
exec ./build/release/app/minigames_headless "$@"

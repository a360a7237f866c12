#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer, libFuzzer) and runs each
# for a while from its seed inputs. Usage: scripts/fuzz.sh [seconds per target, default 240]
# Inputs that crash are written to build/fuzz/findings/<target>/; new interesting inputs to
# build/fuzz/corpus/<target>/ (copy the useful ones into fuzz/seeds/<target>/).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
cd "$ROOT"
SECONDS_PER_TARGET="${1:-240}"
TARGETS=(notification_queue saved_records currency_and_remote store_and_ad_messages)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$JOBS" --target "${TARGETS[@]/#/fuzz_}"
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
for target in "${TARGETS[@]}"; do
  corpus="build/fuzz/corpus/$target"
  findings="build/fuzz/findings/$target"
  mkdir -p "$corpus" "$findings"
  echo "== $target: ${SECONDS_PER_TARGET}s"
  if ! "build/fuzz/fuzz/fuzz_$target" -max_total_time="$SECONDS_PER_TARGET" -max_len=4096 \
      -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" "fuzz/seeds/$target"; then
    status=1
  fi
done
exit $status

#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test; then, unless the arguments
# choose tests (they go to ctest), runs each fuzz target for 60 seconds
# (MUROVAN_FUZZ_SECONDS sets the time, 0 skips them). MUROVAN_JOBS sets the
# parallel jobs of the build and of ctest (default: every processor).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
. scripts/build-dir.sh
out=$(build_dir sanitize)
jobs=${MUROVAN_JOBS:-$(nproc)}
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMUROVAN_SANITIZE=ON
cmake --build "$out" -j "$jobs"
ctest --test-dir "$out" --output-on-failure -j "$jobs" "$@"
fuzz_seconds=${MUROVAN_FUZZ_SECONDS:-60}
if [ $# -eq 0 ] && [ "$fuzz_seconds" -gt 0 ]; then
  bash scripts/fuzz.sh "$fuzz_seconds"
fi

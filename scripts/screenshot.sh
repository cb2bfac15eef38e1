#!/usr/bin/env bash
# Draws the README's pictures of the windows into docs/ with make_screenshots,
# offscreen, using the test build. Arguments name picture sets to redraw
# (make_screenshots lists them); MUROVAN_JOBS sets the build's parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
. scripts/build-dir.sh
out=$(build_dir sanitize)
jobs=${MUROVAN_JOBS:-$(nproc)}
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMUROVAN_SANITIZE=ON
cmake --build "$out" -j "$jobs" --target make_screenshots
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  "$out/tools/make_screenshots" "$PWD/docs" "$@"

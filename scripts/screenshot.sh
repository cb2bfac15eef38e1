#!/usr/bin/env bash
# Renders the main window under the offscreen platform into docs/main-window.png
# (the README's screenshot), using the test build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
. scripts/build-dir.sh
out=$(build_dir sanitize)
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMUROVAN_SANITIZE=ON
cmake --build "$out" --target app_screenshot_test
QT_QPA_PLATFORM=offscreen MUROVAN_SCREENSHOT="$PWD/docs/main-window.png" \
  "$out/tests/app_screenshot_test" --gtest_also_run_disabled_tests \
  --gtest_filter='Screenshot.*'

#!/usr/bin/env bash
# Renders the main window under the offscreen platform into docs/main-window.png
# (the README's screenshot), using the test build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMUROVAN_SANITIZE=ON
cmake --build build/sanitize --target app_screenshot_test
QT_QPA_PLATFORM=offscreen MUROVAN_SCREENSHOT="$PWD/docs/main-window.png" \
  build/sanitize/tests/app_screenshot_test --gtest_also_run_disabled_tests \
  --gtest_filter='Screenshot.*'

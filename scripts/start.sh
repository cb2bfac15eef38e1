#!/usr/bin/env bash
# Installs what is missing, builds the workstation and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DMUROVAN_TESTS=OFF
cmake --build build/release --target murovan2
exec build/release/murovan2 "$@"

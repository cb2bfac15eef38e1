#!/usr/bin/env bash
# Installs what is missing, builds the workstation and starts it. MUROVAN_JOBS
# sets the build's parallel jobs (default: every processor).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
. scripts/build-dir.sh
out=$(build_dir release)
jobs=${MUROVAN_JOBS:-$(nproc)}
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMUROVAN_TESTS=OFF
cmake --build "$out" -j "$jobs" --target murovan2
exec "$out/murovan2" "$@"

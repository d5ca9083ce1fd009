#!/usr/bin/env bash
# Builds qx_grid and starts it in this terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build > /dev/null
cmake --build build --target qx_grid -j "$(nproc)"
exec build/qx_grid

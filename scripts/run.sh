#!/usr/bin/env bash
# Builds qx_grid and starts it in this terminal, in the directory it was
# called from (where its printer definition and puzzle files belong).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" run
cmake -S "$root" -B "$root/build-run" -DQX_TESTS=OFF -DQX_BENCHMARKS=OFF > /dev/null
cmake --build "$root/build-run" --target qx_grid -j "$(nproc)"
exec "$root/build-run/qx_grid" "$@"

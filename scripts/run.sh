#!/usr/bin/env bash
# Builds qx_grid into build-run/ and starts it in this terminal, in the
# directory it was called from (where its printer definition and puzzle
# files belong). What the install and the build say goes to standard error,
# so standard output holds only what qx_grid writes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" run >&2
cmake -S "$root" -B "$root/build-run" -DQX_TESTS=OFF -DQX_BENCHMARKS=OFF > /dev/null
cmake --build "$root/build-run" --target qx_grid -j "$(nproc)" >&2
exec "$root/build-run/qx_grid" "$@"

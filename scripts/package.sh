#!/usr/bin/env bash
# Builds the Debian package of qx_grid into build-package/ with Debian's
# build flags alone, as Debian builds its packages (-O2, fortified
# functions, a read-only relocation table, no build paths in the programs),
# and prints its path on standard output; what the install and the build
# say goes to standard error.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" package >&2
cd "$root"  # the build paths Debian's flags map away are the clone's
flags() { dpkg-buildflags --get "$1"; }
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=None -DQX_TESTS=OFF -DQX_BENCHMARKS=OFF \
      "-DCMAKE_CXX_FLAGS=$(flags CPPFLAGS) $(flags CXXFLAGS) -DNDEBUG" "-DCMAKE_EXE_LINKER_FLAGS=$(flags LDFLAGS)" >&2
cmake --build build-package -j "$(nproc)" >&2
(cd build-package && cpack -G DEB) >&2
ls "$root"/build-package/qx-grid_*.deb

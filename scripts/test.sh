#!/usr/bin/env bash
# Builds everything and runs every test: once normally, once with
# AddressSanitizer and UndefinedBehaviorSanitizer (any finding fails); and
# builds everything once more with clang.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
# The code stands as the project's .clang-format sets it.
git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h' |
  xargs clang-format --dry-run --Werror
jobs=$(nproc)
cmake -S . -B build -DQX_TESTS=ON -DQX_BENCHMARKS=ON > /dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
# The Debian package, unpacked and run.
tests/package_test.sh
# Everything builds with clang as well, warnings on.
CXX=clang++ cmake -S . -B build-clang -DQX_TESTS=ON -DQX_BENCHMARKS=ON > /dev/null
cmake --build build-clang -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0
cmake -S . -B build-asan -DQX_SANITIZE=ON -DQX_TESTS=ON -DQX_BENCHMARKS=OFF > /dev/null
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"
# The engines on eight threads at once under ThreadSanitizer: only what that
# test needs is built; any report fails.
cmake -S . -B build-tsan -DQX_THREAD_SANITIZE=ON -DQX_TESTS=ON -DQX_BENCHMARKS=OFF > /dev/null
cmake --build build-tsan -j "$jobs" --target engine_threads_tests
TSAN_OPTIONS=halt_on_error=1:exitcode=66 build-tsan/tests/engine_threads_tests

#!/usr/bin/env bash
# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer
# (GCC), in build-asan/. Any sanitizer report fails the test that made it, and
# this build also treats every warning, shadowing included, as an error.
# The PostgreSQL tests use the server that TALLOW_PG names, or a throw-away
# one started here as in test.sh. CI runs this after test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTALLOW_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-Wshadow -Werror -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -O1" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-asan --parallel "$(nproc)"
source scripts/pg-for-tests.sh
cd build-asan
# Leaks are not checked: Qt keeps some allocations until exit by design.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure --timeout 900 -j "$(nproc)" "$@"

#!/usr/bin/env bash
# ThreadSanitizer over what runs on several threads: the module store read ahead and read from
# two threads by the comparisons, the parallel Find and its narrowed loads, and the command line
# that drives them. A thread left running at the end of a process is reported as well.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=$(nproc)
# Optimised a little and without debug information: the stage costs its build, and the reports
# name functions all the same.
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS=-O1 -DTORVANE_WERROR=ON -DTORVANE_SANITIZE_THREADS=ON \
  -DTORVANE_BUILD_SHELL=OFF -DTORVANE_BUILD_BENCH=OFF
targets=(forms_tests compare_tests fullcompare_tests operations_tests cli_tests torvane-cli)
cmake --build build-tsan -j"$jobs" --target "${targets[@]}"
# The tests of the targets built, and only those.
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan --output-on-failure -j"$jobs" -E '_NOT_BUILT$'

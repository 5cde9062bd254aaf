#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test suite.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-packages.sh
ensure_packages "${TORVANE_BUILD_PACKAGES[@]}"

jobs=$(nproc)

echo "== Build and test"
# Release, as packagers and users build it, so that its optimiser warnings are seen here.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTORVANE_WERROR=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== Build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTORVANE_WERROR=ON -DTORVANE_SANITIZE=ON \
  -DTORVANE_BUILD_SHELL=OFF -DTORVANE_BUILD_BENCH=OFF
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

# Further stages, each in a script of its own.
for stage in scripts/test-stages/*.sh; do
  [ -e "$stage" ] || continue
  echo "== $(basename "$stage" .sh)"
  bash "$stage"
done

echo "All test stages passed."

#!/usr/bin/env bash
# Installs what is missing, builds, and shows what the program does.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-packages.sh
ensure_packages "${TORVANE_BUILD_PACKAGES[@]}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
echo "Built: the core libraries and their tests (ctest --test-dir build)."

#!/usr/bin/env bash
# Builds the desktop program and its tests against Qt 5.15, the Qt of the Forms 6.0 build,
# and runs the tests.
set -euo pipefail
cd "$(dirname "$0")/../.."

jobs=$(nproc)
qt5_config=$(find /usr/lib /usr/local/lib -name Qt5Config.cmake -path '*/cmake/Qt5/*' -print -quit 2>/dev/null || true)
if [ -z "$qt5_config" ]; then
  echo "Qt 5 is not installed (Debian package qtbase5-dev)" >&2
  exit 1
fi

configured=$(cmake -S . -B build-qt5 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVANE_WERROR=ON \
  -DQT_DIR="$(dirname "$qt5_config")" -DTORVANE_BUILD_CLI=OFF -DTORVANE_BUILD_BENCH=OFF)
echo "$configured"
case "$configured" in
  *"Desktop program built with Qt 5."*) ;;
  *) echo "The Qt 5 build did not select Qt 5" >&2; exit 1 ;;
esac
cmake --build build-qt5 --target torvane shell_tests -j"$jobs"
ctest --test-dir build-qt5/tests/shell --output-on-failure -j"$jobs"

#!/usr/bin/env bash
# Installs what is missing, builds, and runs Torvane on the bundled samples: the desktop
# program when a display is available, otherwise a compare and a find on the command line.
# Arguments go to torvane-cli instead, e.g. ./run.sh find EMP --all samples/*.fmb
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-packages.sh
ensure_packages "${TORVANE_BUILD_PACKAGES[@]}" >&2

# Build output goes to standard error, so that standard output holds only the reports.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=(torvane-cli)
# grep reads to the end: with -q, pipefail would count cmake's broken pipe as a failure.
if cmake --build build --target help | grep -x '\.\.\. torvane' >/dev/null; then targets+=(torvane); fi
cmake --build build -j"$(nproc)" --target "${targets[@]}" >&2

cli="$PWD/build/src/cli/torvane-cli"
desktop="$PWD/build/src/shell/torvane"

if [ $# -gt 0 ]; then
  exec "$cli" "$@"
fi

if { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; } && [ -x "$desktop" ]; then
  cd samples
  exec "$desktop"
fi

# compare exits 1 and find exits 1 for "differences" and "no hit": only 2 is a failure.
run_cli() {
  echo "\$ torvane-cli $*"
  local status=0
  "$cli" "$@" || status=$?
  echo "(exit status $status)"
  echo
  [ "$status" -lt 2 ]
}

run_cli compare samples/ORDERS.fmb samples/ORDERS_V2.fmb
run_cli find CUSTOMER --all samples/*.fmb samples/*.pll

#!/usr/bin/env bash
# Regenerates docs/full-comparison-page.png, the README's picture of the full comparison page:
# the samples' comparison as torvane-cli writes it, taken by headless Chromium. Run it after a
# change to the page; the tests never write under docs/.
#
#   scripts/screenshot-html-page.sh [BUILD_DIR]    (default: build, configured if it is not)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
ensure_packages "${TORVANE_BUILD_PACKAGES[@]}"

build=${1:-build}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"$(nproc)" --target torvane-cli
cli=$PWD/$build/src/cli/torvane-cli

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Compared from samples/, so that the page names the files as the README's commands do.
status=0
(cd samples && "$cli" compare --full --format html ORDERS.fmb ORDERS_V2.fmb --log "$work/page.html" --quiet) ||
  status=$?
[ "$status" -eq 1 ] || { echo "compare --full exited $status, expected 1 (differences)" >&2; exit 1; }
chromium --headless --no-sandbox --disable-gpu --no-first-run --user-data-dir="$work/profile" --hide-scrollbars \
  --window-size=1400,1400 --screenshot="$PWD/docs/full-comparison-page.png" "file://$work/page.html" 2>/dev/null
echo "Wrote docs/full-comparison-page.png"

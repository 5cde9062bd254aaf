#!/usr/bin/env bash
# Whole-program ratios, all measured in one run (docs/performance.md):
#   Compare of two generated forms (1% changed) at four sizes against the parser floor
#   (parse_floor), GNU diff and the program's own load of both forms (the names subcommand);
#   Find --all of a text found nowhere over 2,500 to 10,000 modules in one directory, one in
#   seven subclassed, against LC_ALL=C grep -F -i -l of the same text over the same files.
# Times are medians of five runs (hyperfine), peak memory the largest resident set
# (/usr/bin/time). Usage: bench/ratios.sh [BUILD_DIR], a Release build with the benchmarks.
set -euo pipefail
source "$(dirname "$0")/../scripts/ensure-packages.sh"
ensure_packages hyperfine time
build=$(cd "${1:-build-release}" && pwd)
cli=$build/src/cli/torvane-cli
generate=$build/bench/generate_modules
floor=$build/bench/parse_floor
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
runs=5
text=TEXT_FOUND_IN_NO_MODULE

# Median wall time in seconds of a shell command, run in a directory.
median() {
  local directory=$1 command=$2
  hyperfine --runs "$runs" --warmup 1 --ignore-failure --style none --export-csv "$work/t.csv" \
    "cd '$directory' && $command" >/dev/null 2>"$work/hyperfine.err" || { cat "$work/hyperfine.err" >&2; exit 1; }
  awk -F, 'NR == 2 { printf "%.3f", $4 }' "$work/t.csv"
}

# Peak resident memory in MB; the command's exit status (differences, no hit) does not matter.
peak() {
  local directory=$1 command=$2
  (cd "$directory" && { /usr/bin/time -f %M -o "$work/peak" sh -c "$command" >/dev/null 2>&1 || true; })
  tail -n 1 "$work/peak" | awk '{ printf "%.0f", $1 / 1024 }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
megabytes() { du -sm "$@" | awk '{ s += $1 } END { print s }'; }

echo "Load average at the start: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
echo
echo "| Compare | Size of each form | Torvane | Floor | diff | Load path | / floor | / diff | / load path | Peak | Floor peak | Peak / floor peak |"
echo "|---|---|---|---|---|---|---|---|---|---|---|---|"
for scale in 1 2 4 8; do
  dir=$work/compare-$scale
  "$generate" compare "$dir" "$scale"
  compare="'$cli' compare --quiet --log '$work/compare.log' A.fmb B.fmb"
  floorRun="'$floor' A.fmb B.fmb"
  load="'$cli' names --template A.fmb --type ALERT && '$cli' names --template B.fmb --type ALERT"
  t=$(median "$dir" "$compare")
  f=$(median "$dir" "$floorRun")
  d=$(median "$dir" "diff A.fmb B.fmb")
  l=$(median "$dir" "$load")
  p=$(peak "$dir" "$compare")
  fp=$(peak "$dir" "$floorRun")
  echo "| ${scale}x | $(megabytes "$dir/A.fmb") MB | $t s | $f s | $d s | $l s | $(ratio "$t" "$f") | $(ratio "$t" "$d") | $(ratio "$t" "$l") | $p MB | $fp MB | $(ratio "$p" "$fp") |"
  rm -rf "$dir"
done

echo
echo "| Find --all | Modules | Torvane | grep | / grep | Peak | Module files |"
echo "|---|---|---|---|---|---|---|"
for modules in 2500 5000 10000; do
  dir=$work/find-$modules
  "$generate" find "$dir" "$modules"
  find="'$cli' find --all --quiet --log '$work/find.log' $text F*.fmb"
  t=$(median "$dir" "$find")
  g=$(median "$dir" "LC_ALL=C grep -F -i -l $text F*.fmb")
  p=$(peak "$dir" "$find")
  echo "| | $modules | $t s | $g s | $(ratio "$t" "$g") | $p MB | $(megabytes "$dir") MB |"
  rm -rf "$dir"
done

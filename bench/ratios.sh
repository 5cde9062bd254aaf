#!/usr/bin/env bash
# Whole-program ratios, all measured in one run (docs/performance.md):
#   Compare of two generated forms (1% changed) at four sizes against the parser floor
#   (parse_floor), GNU diff and the program's own load of both forms (the names subcommand);
#   Find --all of a text found nowhere over 2,500 to 10,000 modules in one directory, one in
#   seven subclassed, against LC_ALL=C grep -F -i -l of the same text over the same files.
# The commands of one row run in turn, round after round, so that a machine whose speed drifts
# slows all of them alike; times are the medians of the rounds after a warm-up round, peak memory
# the largest resident set (/usr/bin/time). Usage: bench/ratios.sh [BUILD_DIR], a Release build
# with the benchmarks.
set -euo pipefail
export LC_NUMERIC=C
source "$(dirname "$0")/../scripts/ensure-packages.sh"
ensure_packages time
build=$(cd "${1:-build-release}" && pwd)
cli=$build/src/cli/torvane-cli
generate=$build/bench/generate_modules
floor=$build/bench/parse_floor
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rounds=9
text=TEXT_FOUND_IN_NO_MODULE

# Runs the shell commands in a directory in turn, a warm-up round and then $rounds rounds, and
# sets times[i] to the median wall time in seconds of command i.
times=()
interleaved() {
  local directory=$1
  shift
  local commands=("$@") round i start
  local -a samples
  for ((i = 0; i < ${#commands[@]}; i++)); do samples[i]=""; done
  for ((round = 0; round <= rounds; round++)); do
    for ((i = 0; i < ${#commands[@]}; i++)); do
      start=$EPOCHREALTIME
      (cd "$directory" && eval "${commands[i]}") >/dev/null 2>&1 || true
      [ "$round" -gt 0 ] && samples[i]+="$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }') "
    done
  done
  times=()
  for ((i = 0; i < ${#commands[@]}; i++)); do
    times[i]=$(tr ' ' '\n' <<<"${samples[i]}" | grep . | sort -g | awk '{ v[NR] = $1 } END { printf "%.3f", v[int((NR + 1) / 2)] }')
  done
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
  interleaved "$dir" "$compare" "$floorRun" "diff A.fmb B.fmb" "$load"
  t=${times[0]} f=${times[1]} d=${times[2]} l=${times[3]}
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
  interleaved "$dir" "$find" "LC_ALL=C grep -F -i -l $text F*.fmb"
  t=${times[0]} g=${times[1]}
  p=$(peak "$dir" "$find")
  echo "| | $modules | $t s | $g s | $(ratio "$t" "$g") | $p MB | $(megabytes "$dir") MB |"
  rm -rf "$dir"
done

#!/usr/bin/env bash
# Whole-program ratios, all measured in one run (docs/performance.md), on every core and then
# pinned to two (taskset -c 0,1), the load average beside each row:
#   Compare of two generated forms (1% changed) at four sizes, and of a 4x pair with 20% changed,
#   against the parser floor on one thread and on two (parse_floor, parse_floor --at-once), GNU
#   diff and the program's own load of both forms (the names subcommand), with the CPU time of
#   Compare and of the two-thread floor; the full comparison of the same pairs against the
#   two-thread floor, its peak memory against the default comparison's;
#   Find --all over 10,000 modules in one directory, one in seven subclassed, of a text in no
#   module, in 1% and in every module, against LC_ALL=C grep -F -i -l of the same text over the
#   same files (-c for the text in every module, which grep then reads whole, as Find must);
#   Replace and Destroy of every form of 250 to 4,000 forms in one directory, against the
#   durable-save floor (save_floor: a temporary file flushed, renamed over the form, the directory
#   flushed) and sed -i.
# The commands of one row run in turn, round after round, so that a machine whose speed drifts
# slows all of them alike; times are the medians of the rounds after a warm-up round, peak memory
# the largest resident set and CPU time the median user plus system time of five more runs.
# Start-up: torvane-cli --version against a compare of the two samples, wall and CPU time.
# Usage: bench/ratios.sh [BUILD_DIR], a Release build with the benchmarks.
set -euo pipefail
export LC_NUMERIC=C
build=$(cd "${1:-build-release}" && pwd)
cli=$build/src/cli/torvane-cli
generate=$build/bench/generate_modules
floor=$build/bench/parse_floor
saveFloor=$build/bench/save_floor
resources=$(cd "$(dirname "$0")" && pwd)/resources.py
startup=$(cd "$(dirname "$0")" && pwd)/startup.py
samples=$(cd "$(dirname "$0")/../samples" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rounds=9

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

# Sets peakMb to the peak resident memory in MB and cpu to the user and system seconds of the
# command, over five more runs (resources.py); the command's exit status (differences, no hit)
# does not matter.
peakMb="" cpu=""
measure() {
  local directory=$1 command=$2
  read -r peakMb cpu < <(cd "$directory" && python3 "$resources" 5 "$command")
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
megabytes() { du -sm "$@" | awk '{ s += $1 } END { print s }'; }
load() { cut -d' ' -f1 /proc/loadavg; }

# Every table, each command run as "$pin command": on every core, then on two.
tables() {
  local pin=$1 pair set scale label modules n
  local fullRows=()
  echo "| Compare | Size of each form | Torvane | Floor | Two-thread floor | diff | Load path | / floor | / two-thread floor | / diff | / load path | CPU | Two-thread floor CPU | CPU / floor CPU | Peak | Two-thread floor peak | Peak / floor peak | Load |"
  echo "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"
  # Each pair: the generator's set, the scale and the row's label.
  for pair in "compare 1 1x" "compare 2 2x" "compare 4 4x" "compare 8 8x" "compare20 4 4x, 20% changed"; do
    read -r set scale label <<<"$pair"
    dir=$work/compare-$set-$scale
    "$generate" "$set" "$dir" "$scale"
    compare="$pin '$cli' compare --quiet --log '$work/compare.log' A.fmb B.fmb"
    floorRun="$pin '$floor' A.fmb B.fmb"
    atOnce="$pin '$floor' --at-once A.fmb B.fmb"
    loadPath="$pin '$cli' names --template A.fmb --type ALERT && $pin '$cli' names --template B.fmb --type ALERT"
    interleaved "$dir" "$compare" "$floorRun" "$atOnce" "$pin diff A.fmb B.fmb" "$loadPath"
    t=${times[0]} f=${times[1]} a=${times[2]} d=${times[3]} l=${times[4]}
    measure "$dir" "$compare"
    p=$peakMb c=$cpu
    measure "$dir" "$atOnce"
    echo "| $label | $(megabytes "$dir/A.fmb") MB | $t s | $f s | $a s | $d s | $l s | $(ratio "$t" "$f") | $(ratio "$t" "$a") | $(ratio "$t" "$d") | $(ratio "$t" "$l") | $c s | $cpu s | $(ratio "$c" "$cpu") | $p MB | $peakMb MB | $(ratio "$p" "$peakMb") | $(load) |"
    full="$pin '$cli' compare --full --quiet --log - A.fmb B.fmb"
    interleaved "$dir" "$full" "$atOnce"
    ft=${times[0]} fa=${times[1]}
    measure "$dir" "$full"
    fullRows+=("| $label | $(megabytes "$dir/A.fmb") MB | $ft s | $fa s | $(ratio "$ft" "$fa") | $peakMb MB | $p MB | $(ratio "$peakMb" "$p") | $(load) |")
    rm -rf "$dir"
  done

  echo
  echo "| Compare --full | Size of each form | Torvane | Two-thread floor | / two-thread floor | Peak | Compare peak | Peak / compare peak | Load |"
  echo "|---|---|---|---|---|---|---|---|---|"
  printf '%s\n' "${fullRows[@]}"

  echo
  echo "| Find --all | Modules | Text | Torvane | grep | / grep | CPU | grep CPU | CPU / grep CPU | Peak | Module files | Load |"
  echo "|---|---|---|---|---|---|---|---|---|---|---|---|"
  modules=10000
  dir=$work/find-$modules
  "$generate" find "$dir" "$modules"
  for text in TEXT_FOUND_IN_NO_MODULE TEXT_IN_SOME_MODULES TEXT_IN_EVERY_MODULE; do
    find="$pin '$cli' find --all --quiet --log '$work/find.log' $text F*.fmb"
    grepRun="LC_ALL=C $pin grep -F -i -l $text F*.fmb"
    [ "$text" = TEXT_IN_EVERY_MODULE ] && grepRun="LC_ALL=C $pin grep -F -i -c $text F*.fmb"
    interleaved "$dir" "$find" "$grepRun"
    t=${times[0]} g=${times[1]}
    measure "$dir" "$find"
    p=$peakMb c=$cpu
    measure "$dir" "$grepRun"
    echo "| | $modules | $text | $t s | $g s | $(ratio "$t" "$g") | $c s | $cpu s | $(ratio "$c" "$cpu") | $p MB | $(megabytes "$dir") MB | $(load) |"
  done
  rm -rf "$dir"

  echo
  echo "| Every form of one directory | Forms | Replace | Destroy | Save floor | sed -i | Replace / floor | Destroy / floor | Load |"
  echo "|---|---|---|---|---|---|---|---|---|"
  for n in 250 1000 4000; do
    dir=$work/change-$n
    "$generate" change "$dir/set" "$n"
    # Each round changes fresh copies of the set.
    interleaved "$dir" "rm -rf destroyed replaced && cp -r set destroyed && cp -r set replaced" \
      "cd destroyed && $pin '$cli' destroy --yes --quiet --log '$work/destroy.log' --type ALERT --name OBSOLETE F*.fmb" \
      "cd replaced && $pin '$cli' replace --yes --quiet --log '$work/replace.log' --in title OLD_TITLE NEW_TITLE F*.fmb" \
      "cd destroyed && $pin '$saveFloor' F*.fmb" \
      "cd replaced && $pin sed -i s/NEW_TITLE/OLD_TITLE/ F*.fmb"
    r=${times[2]} d=${times[1]} f=${times[3]} s=${times[4]}
    echo "| | $n | $r s | $d s | $f s | $s s | $(ratio "$r" "$f") | $(ratio "$d" "$f") | $(load) |"
    rm -rf "$dir"
  done
}

# Start-up: --version, the floor of a start, and a compare of the two samples, 300 rounds of
# each in turn (startup.py spawns them without a shell, whose fork would weigh on a millisecond).
startupTable() {
  local cores=$1 version compare diffVersion versionCpu compareCpu
  echo "| Start-up | --version | Compare of the samples | diff --version | Compare / --version | CPU --version | CPU compare | CPU / CPU | Load |"
  echo "|---|---|---|---|---|---|---|---|---|"
  {
    read -r version versionCpu
    read -r compare compareCpu
    read -r diffVersion _
  } < <(python3 "$startup" $cores 300 "$samples" "$cli --version" \
    "$cli compare --quiet --log $work/startup.log ORDERS.fmb ORDERS_V2.fmb" "diff --version")
  echo "| | $version ms | $compare ms | $diffVersion ms | $(ratio "$compare" "$version") | $versionCpu ms | $compareCpu ms | $(ratio "$compareCpu" "$versionCpu") | $(load) |"
}

echo "Load average at the start: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
echo
echo "### Every core"
echo
tables ""
echo
startupTable ""
echo
echo "### Two cores (taskset -c 0,1)"
echo
tables "taskset -c 0,1"
echo
startupTable "--cores 0,1"

#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# and runs each for a bounded time, seeded from the samples and the test fixtures. A crash, a
# hang or a broken invariant fails the stage and leaves the input under build-fuzz/crashes/.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/ensure-packages.sh
ensure_packages clang-14 libclang-rt-14-dev

seconds="${TORVANE_FUZZ_SECONDS:-60}"
build="${TORVANE_FUZZ_BUILD:-build-fuzz}"
jobs=$(nproc)

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVANE_WERROR=ON -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" -DTORVANE_SANITIZE=ON -DTORVANE_BUILD_FUZZ=ON \
  -DTORVANE_BUILD_SHELL=OFF -DTORVANE_BUILD_CLI=OFF -DTORVANE_BUILD_TESTS=OFF -DTORVANE_BUILD_BENCH=OFF
cmake --build "$build" -j"$jobs" --target load_module_fuzzer text_differences_fuzzer compare_fuzzer

modules=(samples/*.fmb samples/*.pll tests/*/fixtures/*.fmb tests/*/fixtures/*.pll)

# seed DIR FILE...: copies the files in as seeds, whatever corpus the earlier runs grew there.
seed() {
  local directory="$1"
  shift
  mkdir -p "$directory"
  cp "$@" "$directory"/
}

# seed_pairs DIR: every two modules of one kind joined by a NUL byte, as the pair fuzzers split them.
seed_pairs() {
  local directory="$1" a b
  mkdir -p "$directory"
  for a in "${modules[@]}"; do
    for b in "${modules[@]}"; do
      [ "${a##*.}" = "${b##*.}" ] || continue
      { cat "$a"; printf '\0'; cat "$b"; } >"$directory/$(basename "$a")+$(basename "$b")"
    done
  done
}

corpus="$build/corpus"
seed "$corpus/load_module" "${modules[@]}"
seed_pairs "$corpus/text_differences"
seed_pairs "$corpus/compare"
mkdir -p "$build/crashes"

for target in load_module text_differences compare; do
  echo "-- ${target}_fuzzer for ${seconds} s"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$build/fuzz/${target}_fuzzer" "$corpus/$target" -dict=fuzz/module.dict -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/${target}-"
done

#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# into build-fuzz/ and runs each for about a minute: the formula evaluator, starting from the
# seed corpus in fuzz/corpus/, the script driver, starting from the scenario scripts of
# tests/scenarios, and the reader of the kept-state files, starting from fuzz/state-corpus/. Fails on any crash, hang, leak, out-of-memory or sanitizer report; the input
# that caused it is left in build-fuzz/ (crash-*, leak-*, timeout-*, oom-*).
#
#   fuzz/run.sh            # build and run each for 60 seconds
#   FUZZ_SECONDS=600 fuzz/run.sh
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build-fuzz"
seconds="${FUZZ_SECONDS:-60}"
cxx="${FUZZ_CXX:-clang++}"

if ! command -v "$cxx" >/dev/null 2>&1; then
  echo "fuzz/run.sh: $cxx not found (scripts/install-deps installs clang)" >&2
  exit 1
fi

# The fuzz targets are targets of the ordinary CMake build (fuzz/CMakeLists.txt), configured
# here with clang and libFuzzer, so they link exactly the layers the programs link. Warnings do
# not stop this build: clang's set differs from the compiler the suite is built with.
echo "fuzz/run.sh: building the fuzz targets in $out/fuzz"
mkdir -p "$out"
cmake -S "$root" -B "$out" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=None \
  -DCMAKE_CXX_FLAGS="-g -O1" -DJUV_FUZZ=ON -DJUV_WERROR=OFF -DJUV_TESTS=OFF -DJUV_BENCH=OFF \
  >"$out/configure.log" 2>&1 || { cat "$out/configure.log" >&2; exit 1; }
cmake --build "$out" -j2 --target formula_fuzzer script_fuzzer state_fuzzer

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

# Runs fuzzer $1 for $seconds with dictionary $2, starting from the seed folder $3. New inputs
# go to a scratch corpus (libFuzzer writes to the first folder it is given), so the seeds stay
# as they are.
run() {
  local name=$1 work="$out/corpus-work-$1"
  rm -rf "$work"
  mkdir -p "$work"
  echo "fuzz/run.sh: fuzzing $name for $seconds seconds"
  "$out/fuzz/$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=4096 \
    -dict="$2" -artifact_prefix="$out/" -print_final_stats=1 "$work" "$3" </dev/null
}

run formula_fuzzer "$root/fuzz/formula.dict" "$root/fuzz/corpus"

# The scenario transcripts without their expected lines are the script seeds.
seeds="$out/script-seeds"
rm -rf "$seeds"
mkdir -p "$seeds"
for scenario in "$root"/tests/scenarios/*.scenario; do
  grep -v -e '^> ' -e '^>$' -e '^2> ' -e '^=> ' "$scenario" >"$seeds/$(basename "$scenario" .scenario)" || true
done
run script_fuzzer "$root/fuzz/script.dict" "$seeds"
run state_fuzzer "$root/fuzz/state.dict" "$root/fuzz/state-corpus"
echo "fuzz/run.sh: no crash, hang, leak or sanitizer report"

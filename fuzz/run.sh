#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# into build-fuzz/ and runs each for about a minute: the formula evaluator, starting from the
# seed corpus in fuzz/corpus/, and the script driver, starting from the scenario scripts of
# tests/scenarios. Fails on any crash, hang, leak, out-of-memory or sanitizer report; the input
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

mkdir -p "$out"
flags=(-std=c++20 -g -O1 -ffp-contract=off -fno-omit-frame-pointer
       -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I"$root/src")
echo "fuzz/run.sh: building $out/formula_fuzzer"
"$cxx" "${flags[@]}" -o "$out/formula_fuzzer" \
  "$root/fuzz/formula_fuzzer.cpp" "$root"/src/core/*.cpp "$root"/src/elements/formula/*.cpp

# The script driver runs the whole calculator on the headless backend: every layer but the
# desktop backends, compiled two files at a time.
echo "fuzz/run.sh: building $out/script_fuzzer"
objects="$out/script-objects"
rm -rf "$objects"
mkdir -p "$objects"
sources=()
for dir in core toolkit toolkit/headless shell elements/visual elements/logic elements/strings \
  elements/formula containers calculator calculator/blocks; do
  sources+=("$root/src/$dir"/*.cpp)
done
sources+=("$root/src/app/ScriptDriver.cpp" "$root/fuzz/script_fuzzer.cpp")
for source in "${sources[@]}"; do
  relative=${source#"$root"/}
  "$cxx" "${flags[@]}" -c "$source" -o "$objects/${relative//\//_}.o" &
  if [ "$(jobs -rp | wc -l)" -ge 2 ]; then wait -n; fi
done
while [ -n "$(jobs -rp)" ]; do wait -n; done
"$cxx" -fsanitize=fuzzer,address,undefined -o "$out/script_fuzzer" "$objects"/*.o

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
  "$out/$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=4096 \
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
echo "fuzz/run.sh: no crash, hang, leak or sanitizer report"

#!/usr/bin/env bash
# Builds the formula fuzzer with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# into build-fuzz/ and runs it for about a minute, starting from the seed corpus in fuzz/corpus/.
# Fails on any crash, hang, out-of-memory or sanitizer report; the input that caused it is left
# in build-fuzz/ (crash-*, timeout-*, oom-*).
#
#   fuzz/run.sh            # build and run for 60 seconds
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

# New inputs go to a scratch corpus; the seeds in fuzz/corpus/ stay as they are.
work="$out/corpus-work"
rm -rf "$work"
mkdir -p "$work"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
echo "fuzz/run.sh: fuzzing for $seconds seconds"
"$out/formula_fuzzer" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=4096 \
  -dict="$root/fuzz/formula.dict" -artifact_prefix="$out/" -print_final_stats=1 \
  "$work" "$root/fuzz/corpus" </dev/null
echo "fuzz/run.sh: no crash, hang or sanitizer report"

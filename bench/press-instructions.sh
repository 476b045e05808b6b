#!/usr/bin/env bash
# Instructions per key press through the whole calculator network, counted by callgrind: the
# 1,000 presses of 250 times "5 + 3 =" clicked (bench_history's BM_FiveAndThree, one iteration,
# the count taken inside PressFiveAndThree only), without the history tape and with it in
# memory. Unlike a time, the count does not move with the machine's load, so two builds can be
# compared anywhere.
#
#   bench/press-instructions.sh [BENCH_HISTORY]   default: build/bench/bench_history
#
# RelWithDebInfo, GCC 12: without the tape 7,240; with it 8,199 while each entry's numbers were
# written with snprintf and handed on through a std::function, 7,619 since.
set -euo pipefail
program=${1:-build/bench/bench_history}
command -v valgrind >/dev/null || { echo "valgrind is needed" >&2; exit 1; }
[ -x "$program" ] || { echo "no program $program (build the target bench_history)" >&2; exit 1; }

for mode in 0 1; do
  out=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null --collect-atstart=no \
    --toggle-collect='*PressFiveAndThree*' "$program" --benchmark_min_time=0 \
    --benchmark_filter="BM_FiveAndThree/$mode\$" 2>&1)
  # One iteration, so the count is that of exactly 1,000 presses.
  grep -Eq "^BM_FiveAndThree/$mode +[0-9.]+ [mun]?s +[0-9.]+ [mun]?s +1 " <<<"$out" ||
    { echo "$out" >&2; echo "BM_FiveAndThree/$mode did not run once" >&2; exit 1; }
  collected=$(grep -o 'Collected : [0-9]*' <<<"$out" | grep -o '[0-9]*$')
  label=$([ "$mode" = 0 ] && echo "without the tape" || echo "with the tape   ")
  echo "$label $((collected / 1000)) instructions per press"
done

#!/usr/bin/env bash
# Start-up cost of juvcalc beside xcalc (Debian x11-apps), both under one private Xvfb.
#
#   bench/startup.sh [JUVCALC] [RUNS]      defaults: build/src/app/juvcalc, 15 runs each
#
# For each run: the time from just before the program is started until its window is mapped
# (the MapNotify that xev sees on the root window), and the peak resident set (VmHWM) half a
# second after the map, once the window has been drawn. Runs alternate between the two programs;
# the medians are printed with their ratios against the goals (map time at most 0.75 x xcalc's,
# peak RSS at most 1.75 x xcalc's).
set -euo pipefail

juvcalc=${1:-build/src/app/juvcalc}
runs=${2:-15}
settle=0.5

for tool in Xvfb xev xprop xcalc; do
  command -v "$tool" >/dev/null || { echo "startup.sh: $tool is missing (scripts/install-deps)" >&2; exit 2; }
done
[ -x "$juvcalc" ] || { echo "startup.sh: no program at $juvcalc" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own: Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "startup.sh: Xvfb did not start" >&2; exit 2; }
export DISPLAY=":$(head -1 "$work/display")"

# One run of "$@": prints "<milliseconds to map> <peak RSS in kB>".
measure() {
  coproc XEV { exec xev -root -event substructure -event property 2>/dev/null; }
  # xev listens once it reports a property change of the root window.
  local line synced=""
  for attempt in $(seq 100); do
    xprop -root -f _JUV_STARTUP_SYNC 8s -set _JUV_STARTUP_SYNC "$attempt"
    if read -r -t 0.1 line <&"${XEV[0]}" && [[ $line == PropertyNotify* ]]; then
      synced=1
      break
    fi
  done
  [ -n "$synced" ] || { echo "startup.sh: xev did not start" >&2; exit 2; }
  # Drain the rest of that event's lines.
  while read -r -t 0.05 line <&"${XEV[0]}"; do :; done
  local start=$EPOCHREALTIME mapped=""
  "$@" >/dev/null 2>&1 &
  local pid=$!
  while read -r -t 10 line <&"${XEV[0]}"; do
    if [[ $line == MapNotify* ]]; then mapped=$EPOCHREALTIME; break; fi
  done
  sleep "$settle"
  local hwm
  hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  kill "$XEV_PID" 2>/dev/null || true
  wait "$XEV_PID" 2>/dev/null || true
  [ -n "$mapped" ] || { echo "startup.sh: $1 mapped no window" >&2; exit 1; }
  awk -v a="$start" -v b="$mapped" -v k="$hwm" 'BEGIN { printf "%.2f %d\n", (b - a) * 1000, k }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$work/juvcalc"
: >"$work/xcalc"
for i in $(seq "$runs"); do
  measure "$juvcalc" >>"$work/juvcalc"
  measure xcalc >>"$work/xcalc"
done

jt=$(cut -d' ' -f1 "$work/juvcalc" | median)
jm=$(cut -d' ' -f2 "$work/juvcalc" | median)
xt=$(cut -d' ' -f1 "$work/xcalc" | median)
xm=$(cut -d' ' -f2 "$work/xcalc" | median)

echo "medians of $runs runs each, under Xvfb $DISPLAY"
printf '%-10s %12s %16s\n' program "map (ms)" "peak RSS (kB)"
printf '%-10s %12.1f %16d\n' juvcalc "$jt" "$jm"
printf '%-10s %12.1f %16d\n' xcalc "$xt" "$xm"
awk -v jt="$jt" -v xt="$xt" -v jm="$jm" -v xm="$xm" 'BEGIN {
  t = jt / xt; m = jm / xm
  printf "juvcalc/xcalc: map time %.2f (goal <= 0.75: %s), peak RSS %.2f (goal <= 1.75: %s)\n",
         t, (t <= 0.75 ? "met" : "missed"), m, (m <= 1.75 ? "met" : "missed")
}'

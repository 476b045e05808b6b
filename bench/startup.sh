#!/usr/bin/env bash
# Start-up cost of juvcalc beside xcalc (Debian x11-apps), both under one private Xvfb.
#
#   bench/startup.sh [JUVCALC] [RUNS] [JUVCALC...]   defaults: build/src/app/juvcalc, 15 runs each
#
# For each run: the time from just before the program is started until its window is mapped
# (the MapNotify that xev sees on the root window); half a second after the map, once the window
# has been drawn and sits idle, the processor time the program has used by then (all its threads;
# unlike the map time, it hardly moves when other work loads the machine), its resident set
# (VmRSS) and the peak of it (VmHWM). Runs alternate between the programs; the medians are
# printed with their ratios against the goals (map time at most 0.75 x xcalc's, peak RSS at most
# 1.75 x xcalc's). Each further JUVCALC gets a row of its own beside the first, each named by how
# it links FLTK, so that the static and the shared link are compared under the same load:
#   bench/startup.sh build/src/app/juvcalc 31 build-shared/src/app/juvcalc
# with build-shared/ configured with -DJUV_STATIC_LINK=OFF.
#
# The programs start with no session bus, or with JUV_BENCH_BUS=1 in a private one whose
# accessibility bus already runs, as on a desktop with a screen reader on: juvcalc's bridge then
# connects once the window shows, which its CPU time counts and its map time should not.
# Medians of 11 runs on a loaded 2-core machine, the static build just before the bridge and with
# it: no session bus, map 261 -> 467 ms, CPU 50 -> 64 ms, peak RSS 8.7 -> 12.3 MB; with the
# accessibility bus running, map 350 -> 412 ms, CPU 65 -> 90 ms, peak RSS 8.7 -> 14.2 MB (the
# map times move with the load; most of the rest is loading GLib, GIO, ATK and the bridge).
# With the bridge linked into juvcalc and with it in a module loaded only where it is of use,
# both under the same load: no session bus, map 105 -> 54 ms, CPU 78 -> 49 ms, peak RSS 14.0 ->
# 9.4 MB; with the accessibility bus running (the module loaded once the window shows), map
# 97 -> 69 ms, CPU 86 -> 73 ms, peak RSS 14.6 -> 15.2 MB (the module carries a C++ runtime of its
# own beside the static one).
set -euo pipefail
if [ "${JUV_BENCH_BUS:-}" = 1 ] && [ -z "${JUV_BENCH_IN_BUS:-}" ]; then
  exec env JUV_BENCH_IN_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
[ -n "${JUV_BENCH_IN_BUS:-}" ] || unset DBUS_SESSION_BUS_ADDRESS

juvcalc=${1:-build/src/app/juvcalc}
runs=${2:-15}
programs=("$juvcalc" "${@:3}")
settle=0.5

for tool in Xvfb xev xprop xcalc; do
  command -v "$tool" >/dev/null || { echo "startup.sh: $tool is missing (scripts/install-deps)" >&2; exit 2; }
done
for program in "${programs[@]}"; do
  [ -x "$program" ] || { echo "startup.sh: no program at $program" >&2; exit 2; }
done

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
if [ -n "${JUV_BENCH_IN_BUS:-}" ]; then
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress >/dev/null
fi

# One run of "$@": prints "<milliseconds to map> <peak RSS in kB> <RSS in kB> <CPU ms>".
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
  local hwm rss cpu
  hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
  # The first field of a thread's schedstat is its time on a processor, in nanoseconds.
  cpu=$(cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { print n / 1e6 }')
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  kill "$XEV_PID" 2>/dev/null || true
  wait "$XEV_PID" 2>/dev/null || true
  [ -n "$mapped" ] || { echo "startup.sh: $1 mapped no window" >&2; exit 1; }
  awk -v a="$start" -v b="$mapped" -v k="$hwm" -v r="$rss" -v c="$cpu" \
    'BEGIN { printf "%.2f %d %d %.2f\n", (b - a) * 1000, k, r, c }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$work/xcalc"
for k in "${!programs[@]}"; do : >"$work/juvcalc$k"; done
for i in $(seq "$runs"); do
  for k in "${!programs[@]}"; do measure "${programs[$k]}" >>"$work/juvcalc$k"; done
  measure xcalc >>"$work/xcalc"
done

# The juvcalc programs are numbered and named by how they link FLTK: Debian's shared library,
# or linked in.
linkage() { readelf -d "$1" 2>/dev/null | grep -q 'NEEDED.*libfltk' && echo shared || echo static; }
name() { echo "juvcalc $(($1 + 1)) ($(linkage "${programs[$1]}"))"; }
xt=$(cut -d' ' -f1 "$work/xcalc" | median)
xm=$(cut -d' ' -f2 "$work/xcalc" | median)

echo "medians of $runs runs each, under Xvfb $DISPLAY"
for k in "${!programs[@]}"; do echo "juvcalc $((k + 1)): ${programs[$k]}"; done
printf '%-20s %9s %9s %9s %14s\n' program "map (ms)" "CPU (ms)" "RSS (kB)" "peak RSS (kB)"
row() {
  printf '%-20s %9.1f %9.1f %9.0f %14.0f\n' "$1" "$(cut -d' ' -f1 "$2" | median)" \
    "$(cut -d' ' -f4 "$2" | median)" "$(cut -d' ' -f3 "$2" | median)" \
    "$(cut -d' ' -f2 "$2" | median)"
}
for k in "${!programs[@]}"; do row "$(name "$k")" "$work/juvcalc$k"; done
row xcalc "$work/xcalc"
for k in "${!programs[@]}"; do
  jt=$(cut -d' ' -f1 "$work/juvcalc$k" | median)
  jm=$(cut -d' ' -f2 "$work/juvcalc$k" | median)
  awk -v name="$(name "$k")" -v jt="$jt" -v xt="$xt" -v jm="$jm" -v xm="$xm" 'BEGIN {
    t = jt / xt; m = jm / xm
    printf "%s/xcalc: map time %.2f (goal <= 0.75: %s), peak RSS %.2f (goal <= 1.75: %s)\n",
           name, t, (t <= 0.75 ? "met" : "missed"), m, (m <= 1.75 ? "met" : "missed")
  }'
done

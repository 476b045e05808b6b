#!/usr/bin/env bash
# Start-up cost of juvcalc beside xcalc (Debian x11-apps), both under one private Xvfb.
#
#   bench/startup.sh [JUVCALC] [RUNS] [JUVCALC...]   defaults: build/src/app/juvcalc, 15 runs each
#   bench/startup.sh --instructions [JUVCALC...]     default: build/src/app/juvcalc
#
# With --instructions each program runs once under callgrind (valgrind), whole process, with no
# window manager and no session bus, and ends as soon as its first frame is complete
# (JUV_BENCH_FIRST_FRAME=1, a switch for benchmarks only); printed are the instructions to that
# frame and, inclusive, the ones under fontconfig's loading of the user's configuration
# (FcInitLoadConfigAndFonts), under Xft's font matching (XftFontMatch: FLTK opening each face at
# each size), under its two costly steps (FcConfigSubstitute, FcFontMatch; where the first of them
# loads the configuration, its count includes that) and under XOpenIM (FLTK opening the locale's
# input method), with the calls of each. Each run takes a few seconds.
# Before and after each face was matched once (the static build, Debian 12's fontconfig files,
# C.UTF-8): total 67.3M -> 51.8M; configuration load 28.2M -> 28.1M; XftFontMatch 50.4M in 11
# calls -> 35.1M in 10 (3 of them matched); FcConfigSubstitute 11.2M in 11 -> 31.2M in 3 (3.1M
# less the load); FcFontMatch 9.8M in 11 -> 2.6M in 3; XOpenIM 8.1M either way (FLTK opens the
# input method with the display, Fl::disable_im() or not). The map time hardly moved: 46.3 ms
# before and 47.5 ms after against xcalc's 120.9 ms (medians of 31 runs each, load average 4-5),
# within the noise of a loaded machine; most of what comes before the map is the configuration
# load and the input method.
# A control's widget then found through a table instead of a cross-cast on every setting: total
# 51.9M -> 50.8M. The atoms FLTK interns at display open asked for in one batch, and the icon's
# colours as #RRGGBB: 67 -> 24 round trips to the server before the map, map time 31.0 -> 29.9 ms
# against xcalc's 63.0 (medians of 31 runs, idle machine). Loading the font configuration on a
# thread of its own beside the display's opening was tried and dropped: the two slowed each other
# down (the display's opening took 6 ms longer) and the window showed no sooner.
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

instructions=""
if [ "${1:-}" = --instructions ]; then
  instructions=1
  shift
fi
juvcalc=${1:-build/src/app/juvcalc}
runs=${2:-15}
programs=("$juvcalc" "${@:3}")
[ -z "$instructions" ] || programs=("$juvcalc" "${@:2}")
settle=0.5

tools=(Xvfb xev xprop xcalc)
[ -z "$instructions" ] || tools=(Xvfb valgrind callgrind_annotate)
for tool in "${tools[@]}"; do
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

# The instructions of one run of program $1 to its first frame, and under the functions that
# matter at start-up, from callgrind's inclusive counts; the calls of each are summed from its
# callers.
count_instructions() {
  local out="$work/callgrind.out"
  XDG_STATE_HOME="$work/state" JUV_BENCH_FIRST_FRAME=1 \
    valgrind --tool=callgrind --callgrind-out-file="$out" "$1" >/dev/null 2>"$work/valgrind.err" ||
    { echo "startup.sh: $1 failed under callgrind: $(tail -3 "$work/valgrind.err")" >&2; exit 1; }
  # Run where no source file is found, which would split a function's rows by its path.
  (cd "$work" && callgrind_annotate --inclusive=yes --tree=caller --threshold=100 "$out") 2>/dev/null |
    awk '
      BEGIN { split("FcInitLoadConfigAndFonts XftFontMatch FcConfigSubstitute FcFontMatch XOpenIM",
                    names, " ") }
      function number(text) { gsub(",", "", text); return text + 0 }
      / PROGRAM TOTALS/ { total = number($1) }
      /^ *[0-9,]+ \([ 0-9.]+%\)  </ {
        if (match($0, /\(([0-9,]+)x\)/)) calls_seen += number(substr($0, RSTART + 1, RLENGTH - 3))
        next
      }
      /^ *[0-9,]+ \([ 0-9.]+%\)  \*  / {
        for (i in names) {
          if (index($0, ":" names[i] " [") && number($1) > inclusive[names[i]]) {
            inclusive[names[i]] = number($1)
            calls[names[i]] = calls_seen
          }
        }
      }
      /^$/ { calls_seen = 0 }
      END {
        printf "%.1fM", total / 1e6
        for (i = 1; i <= 5; i++) printf " %.1fM/%d", inclusive[names[i]] / 1e6, calls[names[i]]
        printf "\n"
      }'
}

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

if [ -n "$instructions" ]; then
  echo "instructions to the first frame (callgrind), under Xvfb $DISPLAY; inclusive/calls"
  printf '%-40s %8s %13s %13s %13s %13s %13s\n' program total "config load" XftFontMatch \
    FcConfigSubst FcFontMatch XOpenIM
  for program in "${programs[@]}"; do
    read -r total load match substitute fontmatch im <<<"$(count_instructions "$program")"
    printf '%-40s %8s %13s %13s %13s %13s %13s\n' "$program" "$total" "$load" "$match" \
      "$substitute" "$fontmatch" "$im"
  done
  exit 0
fi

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

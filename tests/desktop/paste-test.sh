#!/usr/bin/env bash
# The real juvcalc under huge pastes: formulas 1+1+...+1 of 500,001 and 1,000,001 characters
# pasted into the entry field and entered end in their results, and a click on "C" right
# afterwards shows its "0.". The program's work stays linear in the paste: run under valgrind,
# it does less than 3 times the work for twice the length (linear work doubles, quadratic work
# quadruples), each counted in instructions from the paste to the "0." less those for a paste
# of "1". Valgrind cannot run a sanitizer build, which checks the results only.
#
#   paste-test.sh JUVCALC DESKTOP_TOOL SHOTS_DIR
set -euo pipefail

case_name=paste
juvcalc=$1
tool=$2
shots=$3
mkdir -p "$shots"

# shellcheck source=desktop-lib.sh
source "$(dirname "$0")/desktop-lib.sh"

counted=1
# grep reads the whole symbol table: with -q it would stop at the first line it wants, and
# readelf's broken pipe would fail the pipeline under pipefail.
if readelf -sW "$juvcalc" | grep ' __asan_init' >/dev/null; then counted=""; fi
start_display
if [ -n "$counted" ]; then
  command -v valgrind >/dev/null || fail "valgrind is needed to count the instructions"
  program=$juvcalc
  juvcalc=valgrind
  start_calc --tool=callgrind --callgrind-out-file="$work/counts" "$program"
else
  start_calc
fi
win=$(find_window "JUV Calc 0.94 for QVA") || fail "no window titled \"JUV Calc 0.94 for QVA\""

# Pastes the sum of $1 ones, enters it and clears it with "C"; with counting, sets count to the
# instructions the program ran for all of it.
dumps=0
count=""
paste_sum() {
  local formula=1 sum=$1 grouped="" server out
  [ "$1" -gt 1 ] && formula=$(printf '1+%.0s' $(seq $(($1 - 1))))1
  [ ${#formula} -eq $((2 * $1 - 1)) ] || fail "the formula has ${#formula} characters"
  # The pasted text comes from xclip after ctrl+v, and Return must come after it: this xclip
  # serves one paste and ends.
  printf "%s" "$formula" | xclip -quiet -loops 1 -selection clipboard 2>/dev/null &
  server=$!
  press EntryEdit
  xdotool key ctrl+a ctrl+v
  for _ in $(seq 600); do kill -0 $server 2>/dev/null || break; sleep 0.1; done
  kill -0 $server 2>/dev/null && fail "the program did not take the paste of $1 ones in 60 s"
  wait $server || fail "xclip failed"
  xdotool key Return
  while [ ${#sum} -gt 3 ]; do grouped="'${sum: -3}$grouped" && sum=${sum:0:-3}; done
  expect_text display "$sum$grouped."
  press C
  expect_text display "0."
  if [ -n "$counted" ]; then
    out=$(callgrind_control --dump "$calc_pid" 2>&1) || fail "callgrind_control failed: $out"
    dumps=$((dumps + 1))
    count=$(sed -n 's/^totals: //p' "$work/counts.$dumps" 2>/dev/null || true)
    [ -n "$count" ] || fail "valgrind counted nothing: $out"
  fi
}

# The first paste and click also pay for what the program does once (fonts, the tooltip).
paste_sum 1
paste_sum 1 && base=$count
paste_sum 250001 && single=$count
paste_sum 500001 && double=$count
shot after-clear
if [ -n "$counted" ]; then
  ratio=$(awk -v b="$base" -v s="$single" -v d="$double" 'BEGIN { printf "%.2f", (d - b) / (s - b) }')
  echo "$((single - base)) instructions for 500,001 characters, $((double - base)) for 1,000,001: $ratio times"
  awk -v r="$ratio" 'BEGIN { exit !(r < 3) }' || fail "the work grows $ratio times for twice the paste"
fi
echo "desktop.$case_name: passed"

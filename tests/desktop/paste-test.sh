#!/usr/bin/env bash
# The real juvcalc under a huge paste: a formula of 1,000,001 characters (1+1+...+1) pasted into
# the entry field and entered must end in its result, and the program must stay responsive: a
# click on "C" right afterwards shows its "0." within a second.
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

start_main
formula=$(printf '1+%.0s' $(seq 500000))1
[ ${#formula} -eq 1000001 ] || fail "the formula has ${#formula} characters"
# xclip serves the clipboard until something else takes it or the display goes.
printf "%s" "$formula" | xclip -selection clipboard 2>/dev/null
click 150 230
xdotool key ctrl+a ctrl+v Return
expect_text display "500'001."

press C
start=$(date +%s%N)
expect_text display "0."
elapsed_ms=$((($(date +%s%N) - start) / 1000000))
[ "$elapsed_ms" -le 1000 ] || fail "\"C\" took $elapsed_ms ms to show after the paste"
shot after-clear

#!/usr/bin/env bash
# The history window on the desktop: the real juvcalc under a private Xvfb, worked with key
# presses (xdotool) and checked on screen (the shared pieces are in desktop-lib.sh).
#
#   history-test.sh CASE JUVCALC DESKTOP_TOOL SHOTS_DIR
#
# CASE: window (Ctrl+H opens the window beside the calculator, Enter in it puts the selected
# calculation into the entry field), restart (M, the angle mode and the history are there after a
# restart on the same state folder), scale (the window beside the calculator at scale 2).
set -euo pipefail

case_name=history-$1
juvcalc=$2
tool=$3
shots=$4
mkdir -p "$shots"

# Room right of the calculator for the window: FLTK moves a window that would stand partly off
# the screen back onto it.
screen=1280x800x24
if [ "$1" = scale ]; then
  scale=2
  screen=1800x1200x24
  unset JUVCALC_SCALE GDK_SCALE
fi
# shellcheck source=desktop-lib.sh
source "$(dirname "$0")/desktop-lib.sh"

title="JUV Calc 0.94 for QVA"
kept="$work/kept"
mkdir -p "$kept"

keys() { xdotool key --delay 30 "$@"; }

formula() {
  keys ctrl+a
  xdotool type --delay 30 "$1"
  keys Return
}

# Starts the calculator on the test's state folder and points at it: with no window manager the
# keys go to the window under the pointer, and the program hands them to the control it focused.
start_kept() {
  start_calc --state-dir "$kept" "$@"
  win=$(find_window "$title") || fail "no window titled \"$title\""
  xdotool mousemove --window "$win" 5 5
}

# "X Y W H" of window $1 on the screen.
geometry() {
  xwininfo -id "$1" |
    awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
         /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# Ctrl+H opens the history window to the right of the calculator, tops level (the two frames,
# drawn by the program here, may differ by a few pixels), as high as the calculator's client area.
open_beside() {
  keys ctrl+h
  history_win=$(find_window "History") || fail "Ctrl+H opened no window titled \"History\""
  local cx cy cw ch hx hy hw hh
  read -r cx cy cw ch <<<"$(geometry "$win")"
  read -r hx hy hw hh <<<"$(geometry "$history_win")"
  local gap=$((hx - cx - cw)) rise=$((hy - cy))
  [ "$gap" -ge 0 ] && [ "$gap" -le $((10 * scale)) ] ||
    fail "the history window stands at x $hx, not right of the calculator's $cx+$cw"
  [ "${rise#-}" -le 4 ] || fail "the history window's top $hy is not the calculator's $cy"
  [ "$hh" = "$ch" ] || fail "the history window is $hh high, the calculator $ch"
  [ "$hw" -gt $((100 * scale)) ] || fail "the history window is only $hw wide"
}

# The history window is gone from the screen (a minute at most: else a hang); $1 says what
# closed it.
expect_closed() {
  for _ in $(seq 600); do
    xdotool search --onlyvisible --name '^History$' >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "$1 left the history window open"
}

start_display
case $case_name in
  history-window | history-scale)
    if [ "$scale" = 2 ]; then start_kept --scale 2; else start_kept; fi
    formula "12+5"
    expect_text display "17."
    formula "2*3"
    expect_text display "6."
    open_beside
    import -window root "$shots/$case_name-screen.png"
    # Made larger, the window's list fills it: the list's white reaches into the new corner.
    xdotool windowsize "$history_win" $((400 * scale)) $((150 * scale))
    for _ in $(seq 300); do
      import -window "$history_win" "$work/history.png"
      [ "$(pixel "$work/history.png" $((390 * scale)) $((140 * scale)))" = FFFFFF ] && break
      sleep 0.2
    done
    [ "$(pixel "$work/history.png" $((390 * scale)) $((140 * scale)))" = FFFFFF ] ||
      fail "the list does not fill the resized history window (see $shots)"
    cp "$work/history.png" "$shots/$case_name-resized.png"
    # The newest is selected; Home selects the oldest, Enter puts it into the entry field and
    # the keys go to the calculator again, where Return computes it.
    keys Home Return
    keys Return
    expect_text display "17."
    # Ctrl+H in the calculator closes the window again; reopened, Esc in it closes it, and the
    # calculator keeps what it shows.
    keys ctrl+h
    expect_closed "Ctrl+H in the calculator"
    keys ctrl+h
    history_win=$(find_window "History") || fail "a second Ctrl+H opened no window"
    keys Escape
    expect_closed "Escape"
    expect_text display "17."
    ;;

  history-restart)
    start_kept
    formula "12*3"
    expect_text display "36."
    keys ctrl+m F3  # MS, G
    expect_text m "36"
    expect_radio RadioG
    "$tool" close "$win"
    wait_exit
    [ "$exit_code" = 0 ] || fail "exit code $exit_code after closing the window, not 0"

    start_kept
    expect_text display "0."
    expect_text m "36"
    expect_radio RadioG
    open_beside
    import -window root "$shots/$case_name-screen.png"
    # The kept entry is there to recall.
    keys Return
    keys Return
    expect_text display "36."
    ;;

  *)
    fail "unknown case"
    ;;
esac
echo "desktop.$case_name: passed"

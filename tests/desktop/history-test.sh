#!/usr/bin/env bash
# The history window on the desktop: the real juvcalc under a private Xvfb, worked with key
# presses (xdotool) and checked on screen (the shared pieces are in desktop-lib.sh).
#
#   history-test.sh CASE JUVCALC DESKTOP_TOOL SHOTS_DIR
#
# CASE: window (Ctrl+H opens the window beside the calculator, Enter in it puts the selected
# calculation into the entry field), restart (M, the angle mode and the history are there after a
# restart on the same state folder), scale (the window beside the calculator at scale 2),
# placement-1 and placement-2 (under a window manager on a 1280 x 1024 screen at scale 1 and 2,
# the window's frame stands clear of the calculator's and on the screen), mouse (under a window
# manager, 60 entries: the wheel scrolls the list, a double click on an entry puts it into the
# entry field and the keys typed next go to the calculator).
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
case $1 in
  placement-* | mouse)
    scale=${1#placement-}
    [ "$scale" = mouse ] && scale=1
    screen=1280x1024x24
    unset JUVCALC_SCALE GDK_SCALE
    ;;
esac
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

# The window manager the user has: it frames, places and activates the windows.
start_window_manager() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  for _ in $(seq 600); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    sleep 0.1
  done
  fail "openbox did not start in 60 s: $(cat "$work/openbox.log")"
}

# "LEFT TOP RIGHT BOTTOM" of window $1 on the screen, the window manager's frame included.
outer() {
  local x y w h extents l r t b
  read -r x y w h <<<"$(geometry "$1")"
  for _ in $(seq 100); do
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
    [ -n "$extents" ] && break
    sleep 0.1
  done
  read -r l r t b <<<"${extents:-0 0 0 0}"
  echo "$((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))"
}

# The history window's list: a point $1 $2 pixels (scale 1) into its client area.
list_point() {
  xdotool mousemove --window "$history_win" $(($1 * scale)) $(($2 * scale))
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
    keys "$(shortcut KeyMS)" "$(shortcut RadioG)"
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

  history-placement-*)
    start_window_manager
    start_kept --scale "$scale"
    formula "12+5"
    expect_text display "17."
    keys ctrl+h
    history_win=$(find_window "History") || fail "Ctrl+H opened no window titled \"History\""
    sleep 1  # the window manager frames and places it
    import -window root "$shots/$case_name-screen.png"
    read -r cl ct cr cb <<<"$(outer "$win")"
    read -r hl ht hr hb <<<"$(outer "$history_win")"
    echo "calculator $cl $ct $cr $cb, history $hl $ht $hr $hb"
    [ "$hr" -le "$cl" ] || [ "$hl" -ge "$cr" ] || [ "$hb" -le "$ct" ] || [ "$ht" -ge "$cb" ] ||
      fail "the history window ($hl $ht $hr $hb) stands over the calculator ($cl $ct $cr $cb)"
    [ "$hl" -ge 0 ] && [ "$ht" -ge 0 ] && [ "$hr" -le 1280 ] && [ "$hb" -le 1024 ] ||
      fail "the history window ($hl $ht $hr $hb) stands off the 1280 x 1024 screen"
    [ $((hr - hl)) -gt $((100 * scale)) ] || fail "the history window is only $((hr - hl)) wide"
    ;;

  history-mouse)
    # Sixty calculations kept from before: more than the list shows at once.
    {
      echo "juvcalc-history 1"
      for i in $(seq 60); do printf 'entry\t%d\t%d+1\t%d.\n' "$i" "$i" $((i + 1)); done
    } >"$kept/history"
    start_window_manager
    start_kept
    keys ctrl+h
    history_win=$(find_window "History") || fail "Ctrl+H opened no window titled \"History\""
    # Once the window manager has framed and activated it (the selection then shows the focus),
    # the window no longer changes.
    for _ in $(seq 100); do
      [ "$(xdotool getactivewindow 2>/dev/null)" = "$history_win" ] && break
      sleep 0.1
    done
    [ "$(xdotool getactivewindow)" = "$history_win" ] || fail "the history window is not active"
    import -window "$history_win" "$work/newest.png"
    for _ in $(seq 100); do
      sleep 0.3
      import -window "$history_win" "$work/again.png"
      [ "$(compare -metric AE "$work/newest.png" "$work/again.png" null: 2>&1 || true)" = 0 ] &&
        break
      cp "$work/again.png" "$work/newest.png"
    done
    cp "$work/newest.png" "$shots/$case_name-newest.png"
    # The wheel over the list, up: older entries show.
    list_point 100 60
    xdotool click --repeat 5 --delay 50 4
    for _ in $(seq 100); do
      import -window "$history_win" "$work/older.png"
      [ "$(compare -metric AE "$work/newest.png" "$work/older.png" null: 2>&1 || true)" != 0 ] &&
        break
      sleep 0.1
    done
    cp "$work/older.png" "$shots/$case_name-wheel-up.png"
    [ "$(compare -metric AE "$work/newest.png" "$work/older.png" null: 2>&1 || true)" != 0 ] ||
      fail "the wheel did not scroll the history list (see $shots)"
    # And down again, as far as it goes: the newest at the bottom, as it opened.
    xdotool click --repeat 10 --delay 50 5
    for _ in $(seq 100); do
      import -window "$history_win" "$work/back.png"
      [ "$(compare -metric AE "$work/newest.png" "$work/back.png" null: 2>&1 || true)" = 0 ] &&
        break
      sleep 0.1
    done
    cp "$work/back.png" "$shots/$case_name-wheel-down.png"
    [ "$(compare -metric AE "$work/newest.png" "$work/back.png" null: 2>&1 || true)" = 0 ] ||
      fail "the wheel down did not bring the list back to its end (see $shots)"
    # Home shows the oldest at the top; a double click on it recalls "1+1", and what is typed
    # next goes on in the entry field, in the calculator's window, which is active again.
    keys Home
    sleep 0.3
    list_point 30 6
    xdotool click --repeat 2 --delay 80 1
    sleep 0.5
    [ "$(xdotool getactivewindow)" = "$win" ] ||
      fail "after the double click the calculator's window is not the active one"
    xdotool type --delay 30 "+1"
    keys Return
    expect_text display "3."
    ;;

  *)
    fail "unknown case"
    ;;
esac
echo "desktop.$case_name: passed"

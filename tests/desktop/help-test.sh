#!/usr/bin/env bash
# F1 on the desktop: the real juvcalc under a private Xvfb hands the guide to the desktop's opener,
# here a stand-in xdg-open first on the PATH that writes down what it was given (the shared
# pieces are in desktop-lib.sh).
#
#   help-test.sh CASE JUVCALC DESKTOP_TOOL SHOTS_DIR GUIDE
#
# CASE: opens (the program, started by its bare name as a desktop starts it, gives the opener
# the build's guide, GUIDE, by its absolute name; nothing else changes, no box, and the ended
# opener is collected), fails (an opener that ends with status 3, as xdg-open does when it finds
# no browser, brings a box saying where the guide is; the calculator goes on).
set -euo pipefail

case_name=help-$1
juvcalc=$2
tool=$3
shots=$4
guide=$5
mkdir -p "$shots"

# shellcheck source=desktop-lib.sh
source "$(dirname "$0")/desktop-lib.sh"

# The stand-in opener, exiting with $1.
opener() {
  mkdir -p "$work/bin"
  cat >"$work/bin/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$@" >>"$work/opened"
exit $1
SCRIPT
  chmod +x "$work/bin/xdg-open"
}

# Waits for the stand-in to have run; a minute without it is a hang.
wait_opened() {
  for _ in $(seq 600); do
    [ -s "$work/opened" ] && return 0
    sleep 0.1
  done
  fail "F1 did not start xdg-open"
}

# Started by name from the PATH, as a desktop entry starts it: the program finds its own folder.
export PATH="$work/bin:$(dirname "$juvcalc"):$PATH"
juvcalc=$(basename "$juvcalc")

case $case_name in
  help-opens)
    opener 0
    start_main
    xdotool type --delay 30 "12*3"
    xdotool key Return
    expect_text display "36."
    xdotool key F1
    wait_opened
    [ "$(cat "$work/opened")" = "$guide" ] ||
      fail "xdg-open was given \"$(cat "$work/opened")\", not \"$guide\""
    case $guide in /*) ;; *) fail "the guide's name \"$guide\" is not absolute" ;; esac
    [ -f "$guide" ] || fail "xdg-open was given $guide, which does not exist"
    # The opener's end is collected while the calculator goes on: no zombie child, however
    # long the machine takes (a minute is a hang).
    for _ in $(seq 600); do
      children=$(ps -o stat= --ppid "$calc_pid" || true)
      [ -z "$children" ] && break
      sleep 0.1
    done
    [ -z "$children" ] || fail "the ended opener is left as a child of the calculator ($children)"
    [ -z "$(xdotool search --onlyvisible --name "JUV Calc guide" 2>/dev/null || true)" ] ||
      fail "a message box showed though the opener succeeded"
    # F1 changes nothing in the calculator.
    expect_text display "36."
    shot opened
    ;;

  help-fails)
    opener 3
    start_main
    xdotool key F1
    wait_opened
    box=$(find_window "JUV Calc guide") || fail "no message box titled \"JUV Calc guide\""
    import -window "$box" "$shots/$case_name-box.png"
    xdotool windowfocus --sync "$box" key Return
    for _ in $(seq 600); do
      [ -z "$(xdotool search --onlyvisible --name "^JUV Calc guide\$" 2>/dev/null || true)" ] && break
      sleep 0.1
    done
    [ -z "$(xdotool search --onlyvisible --name "^JUV Calc guide\$" 2>/dev/null || true)" ] ||
      fail "the message box did not close on Return"
    kill -0 "$calc_pid" || fail "the calculator ended"
    # Without a window manager the focus does not return to the calculator by itself.
    xdotool windowfocus --sync "$win"
    xdotool type --delay 30 "2+3"
    xdotool key Return
    expect_text display "5."
    ;;

  *) fail "no case $1" ;;
esac
echo "desktop.$case_name: passed"

#!/usr/bin/env bash
# The keyboard on the desktop: the real juvcalc under a private Xvfb, worked only with key presses
# (xdotool) and checked on screen and on the clipboard (the shared pieces are in desktop-lib.sh).
#
#   keyboard-test.sh CASE JUVCALC DESKTOP_TOOL SHOTS_DIR
#
# CASE: typing (a formula and Return at once, nothing clicked; then on a key reached by Tab,
# where typing presses the keys, and the arrows moving the focus from key to key), typing-german
# (typing on a key with a German keyboard layout), shortcuts (each
# shortcut of the keys, checked on the display, the panels and the radio boxes), copy (Ctrl+C and
# the clipboard), pace (keys on a focused key 10 ms and 250 ms apart give the same).
set -euo pipefail

case_name=keyboard-$1
juvcalc=$2
tool=$3
shots=$4
mkdir -p "$shots"

# shellcheck source=desktop-lib.sh
source "$(dirname "$0")/desktop-lib.sh"

keys() { xdotool key --delay 30 "$@"; }

# Types a formula into the entry field, which has the focus, in place of its text (Ctrl+A selects
# it all), and ends it with Return.
formula() {
  keys ctrl+a
  xdotool type --delay 30 "$1"
  keys Return
}

clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }

case $case_name in
  keyboard-typing)
    start_main
    # Nothing clicked: the entry field has the focus, its "0" selected, so typing replaces it.
    xdotool type --delay 30 "12*3"
    keys Return
    expect_text display "36."
    shot typed
    # On a key, reached by Tab, the same typing presses the keys: 7, x, 6 and = (Return).
    keys Escape Tab
    xdotool type --delay 30 "7*6"
    keys Return
    expect_text display "42."
    shot typed-on-key
    # The arrows walk the keys as they stand: from 1, Right, Right, Down and Left come to 5,
    # which Space presses (once).
    press KeyOne
    keys Right Right Down Left space
    expect_text display "15."
    shot arrows
    ;;

  keyboard-typing-german)
    # On a German layout "+" is a key of its own and "/" and "*" are Shift+7 and Shift+"+": a
    # focused key takes the character the layout types, not the one a US keyboard would at that
    # place. The layout is set before the program starts, which then reads it as it opens the
    # display, so no change of layout can race the keys typed.
    start_display
    setxkbmap de
    start_calc
    win=$(find_window "JUV Calc 0.94 for QVA") || fail "no window titled \"JUV Calc 0.94 for QVA\""
    keys Tab
    xdotool type --delay 30 "7+6"
    keys Return
    expect_text display "13."
    xdotool type --delay 30 "8/2*3"
    keys Return
    expect_text display "12."
    shot typed
    ;;

  keyboard-shortcuts)
    start_main
    formula "12*3"
    expect_text display "36."
    keys "$(shortcut MS)"
    expect_text m "36"
    keys "$(shortcut /-/)"
    expect_text display "-36."
    keys "$(shortcut M+)"
    expect_text m "0"
    keys "$(shortcut M-)" "$(shortcut M-)"
    expect_text m "72"
    keys "$(shortcut MR)"
    expect_text display "72."
    keys "$(shortcut MC)"
    expect_text m "0"
    keys "$(shortcut G)"
    expect_radio RadioG
    keys "$(shortcut R)"
    expect_radio RadioR
    keys "$(shortcut G)"
    # A shortcut works wherever the focus is: here on the key "8", reached by Tab.
    keys Tab
    keys "$(shortcut R)"
    expect_radio RadioR
    keys shift+Tab
    keys "$(shortcut C)"  # and the window stays
    expect_text display "0."
    sleep 0.3
    kill -0 "$calc_pid" 2>/dev/null || fail "the shortcut of C ended the program"
    formula "45"
    expect_text display "45."
    keys "$(shortcut "<=")"
    expect_text display "4."
    shot shortcuts
    # Plain Backspace edits the entry field, not X. (Tab takes the focus, and with it the text
    # cursor, out of the field, for the text check.)
    xdotool type --delay 30 "56"
    keys BackSpace Tab
    expect_text entry "45"
    expect_text display "4."
    ;;

  keyboard-copy)
    start_main
    formula "1234567.5"
    expect_text display "1'234'567,5"
    keys ctrl+c
    [ "$(clipboard)" = "1234567.5" ] || fail "Ctrl+C copied \"$(clipboard)\", not 1234567.5"
    formula "0-12*3"
    expect_text display "-36."
    keys ctrl+c
    [ "$(clipboard)" = "-36" ] || fail "Ctrl+C copied \"$(clipboard)\", not -36"
    # "Error. " is no number: the clipboard keeps what it had.
    formula "1/0"
    expect_text display "Error. "
    keys ctrl+c
    [ "$(clipboard)" = "-36" ] || fail "Ctrl+C over \"Error. \" copied \"$(clipboard)\""
    # With part of the entry field selected, Ctrl+C copies that part, as in any text field.
    formula "2.5"
    expect_text display "2,5"
    keys End shift+Left shift+Left ctrl+c
    [ "$(clipboard)" = ".5" ] || fail "Ctrl+C over a selection copied \"$(clipboard)\", not .5"
    ;;

  keyboard-pace)
    # Keys typed on a focused key 10 ms apart, faster than the calculator's 60 ms steps, give what
    # they give 250 ms apart: the same display (copied by Ctrl+C) and the same tape. 6/0 fails,
    # "+" keeps the division pending, so 2 = divides 6 by 2; then 7, Escape (C) and 5 show 5.
    start_display
    declare -A copied tape
    for delay in 250 10; do
      start_calc --state-dir "$work/pace-$delay"
      win=$(find_window "JUV Calc 0.94 for QVA") || fail "no window titled \"JUV Calc 0.94 for QVA\""
      keys Tab
      xdotool type --delay "$delay" "6/0+2="
      sleep 0.3
      keys ctrl+c
      copied[$delay]=$(clipboard)
      xdotool type --delay "$delay" "7"
      xdotool key --delay "$delay" Escape
      xdotool type --delay "$delay" "5"
      expect_text display "5."
      tape[$delay]=$(cut -f3- "$work/pace-$delay/history")
      shot "delay-$delay"
      kill "$calc_pid"
      wait_exit
    done
    [ "${copied[250]}" = "3" ] || fail "250 ms apart, 6/0+2= copied \"${copied[250]}\", not 3"
    [ "${copied[10]}" = "${copied[250]}" ] || fail "10 ms apart, 6/0+2= copied \"${copied[10]}\""
    [ "${tape[10]}" = "${tape[250]}" ] ||
      fail "the tapes differ: 10 ms apart \"${tape[10]}\", 250 ms apart \"${tape[250]}\""
    ;;

  *)
    fail "unknown case"
    ;;
esac
echo "desktop.$case_name: passed"

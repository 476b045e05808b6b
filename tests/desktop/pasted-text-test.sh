#!/usr/bin/env bash
# Pasting into the entry field of the real juvcalc: texts of other programs and the display's own,
# served by xclip on the X clipboard and pasted with Ctrl+V or Shift+Insert in place of the
# field's text, or on the primary selection and pasted with a middle click, then entered with
# Return; the display shows each one's value. A text of two lines is refused, one line with its
# line break pasted. Typed, a text is taken as it stands.
#
#   pasted-text-test.sh JUVCALC DESKTOP_TOOL SHOTS_DIR
set -euo pipefail

case_name=pasted-text
juvcalc=$1
tool=$2
shots=$3
mkdir -p "$shots"

# shellcheck source=desktop-lib.sh
source "$(dirname "$0")/desktop-lib.sh"

# Serves $2 on X selection $1 (clipboard or primary) for one paste, runs the command that follows
# and waits for the program to take the paste. The command runs once the selection is served:
# xclip reads it back first, which is the first of the two requests it serves.
paste_with() {
  local selection=$1 text=$2 server
  shift 2
  printf "%s" "$text" | xclip -quiet -loops 2 -selection "$selection" 2>/dev/null &
  server=$!
  for _ in $(seq 100); do
    # Both sides lose their trailing line breaks to the command substitution alike.
    [ "$(xclip -o -selection "$selection" 2>/dev/null)" = "$(printf "%s" "$text")" ] && break
    sleep 0.1
  done
  "$@"
  for _ in $(seq 300); do kill -0 $server 2>/dev/null || break; sleep 0.1; done
  kill -0 $server 2>/dev/null && fail "the program did not take the paste of \"$text\""
  wait $server || fail "xclip failed to serve \"$text\""
}

start_main

# The primary selection: into the emptied field where the middle button is clicked.
xdotool key ctrl+a BackSpace
point_at EntryEdit
paste_with primary "1 234 567" xdotool click 2
xdotool key Return
expect_text display "1'234'567."

#        pasted             with         the display then
cases=("1'414,2135623731" ctrl+v       "1'414,2135623731"
       "1 234 567"        ctrl+v       "1'234'567."
       "1,234.5"          ctrl+v       "1'234,5"
       "12 × 3"           ctrl+v       "36."
       "10 ÷ 4"           ctrl+v       "2,5"
       "7 − 2"            shift+Insert "5."
       "12+3="            ctrl+v       "15."
       "max(1,5)"         ctrl+v       "5.")
for ((i = 0; i < ${#cases[@]}; i += 3)); do
  paste_with clipboard "${cases[i]}" xdotool key ctrl+a "${cases[i + 1]}"
  xdotool key Return
  expect_text display "${cases[i + 2]}"
done
shot pasted

# Two lines ("12" and "34" from two cells) paste nothing: the field keeps "7+", and "1" typed
# after the paste makes 8. One line with its line break (a spreadsheet's cell) pastes that line.
# (The focused field's caret would stand in the way of reading its text off the screen.)
xdotool key ctrl+a
xdotool type --delay 30 "7+"
paste_with clipboard $'12\n34' xdotool key ctrl+v
shot several-lines
xdotool type --delay 30 "1"
xdotool key Return
expect_text display "8."
xdotool key ctrl+a
xdotool type --delay 30 "7+"
paste_with clipboard $'12\n' xdotool key ctrl+v
xdotool key Return
expect_text display "19."

# Typing is not pasting: the field takes "3,5" as typed, which the formula language refuses.
xdotool key ctrl+a
xdotool type --delay 30 "3,5"
xdotool key Return
expect_text display "Error. "
echo "desktop.$case_name: passed"

#!/usr/bin/env bash
# Pastes too large for one X property, which their owner (here xclip) sends in pieces: formulas
# 1+1+...+1 of 1.1 MB and 3 MB on the clipboard (Ctrl+V) and 1.1 MB on the primary selection
# (a middle click) arrive whole, and Return shows their sums. A selection past the 64 MiB the
# program takes is dropped: the field keeps its text, and the keys typed after it still work.
# After each paste the program is alive and answers a key.
#
#   large-paste-test.sh JUVCALC DESKTOP_TOOL SHOTS_DIR
set -euo pipefail

case_name=large-paste
juvcalc=$1
tool=$2
shots=$3
mkdir -p "$shots"

# shellcheck source=desktop-lib.sh
source "$(dirname "$0")/desktop-lib.sh"

# The sum of $1 ones as a formula, 2 * $1 - 1 bytes, into file $2.
# (yes ends on a broken pipe, which would fail a pipeline under pipefail.)
ones() { { head -c $((2 * $1 - 2)) < <(yes 1+ | tr -d '\n') && printf 1; } >"$2"; }

# Serves file $2 on X selection $1 (clipboard or primary) for one paste, runs the command that
# follows, and waits for the paste to be taken: xclip ends once it has served it.
paste_file() {
  local selection=$1 file=$2 server size
  shift 2
  size=$(stat -c %s "$file")
  xclip -quiet -loops 1 -selection "$selection" <"$file" 2>/dev/null &
  server=$!
  # xclip takes the selection once it has read all its input; asking it would use up its paste.
  for _ in $(seq 300); do
    [ "$(sed -n 's/^pos:\s*//p' "/proc/$server/fdinfo/0" 2>/dev/null)" = "$size" ] && break
    sleep 0.1
  done
  sleep 0.3
  "$@"
  for _ in $(seq 600); do kill -0 $server 2>/dev/null || break; sleep 0.1; done
  kill -0 $server 2>/dev/null && fail "the program did not take the paste of $size bytes"
  wait $server || true
  kill -0 "$calc_pid" 2>/dev/null || fail "the program ended on a paste of $size bytes"
}

# "1'500'001." for 1500001.
grouped() {
  local sum=$1 groups=""
  while [ ${#sum} -gt 3 ]; do groups="'${sum: -3}$groups" && sum=${sum:0:-3}; done
  echo "$sum$groups."
}

start_main

#       ones     selection  how
cases=(550001    clipboard  ctrl+v
       1500001   clipboard  ctrl+v
       550001    primary    middle)
for ((i = 0; i < ${#cases[@]}; i += 3)); do
  ones "${cases[i]}" "$work/formula"
  press EntryEdit
  if [ "${cases[i + 2]}" = middle ]; then
    xdotool key ctrl+a BackSpace
    point_at EntryEdit
    paste_file primary "$work/formula" xdotool click 2
  else
    paste_file "${cases[i + 1]}" "$work/formula" xdotool key ctrl+a "${cases[i + 2]}"
  fi
  xdotool key Return
  expect_text display "$(grouped "${cases[i]}")"
  press C
  expect_text display "0."
done

# 64 MiB and 1 byte: read to the end and dropped. The field still holds the "0" of C, and what
# is typed after it counts: 0+5 is 5.
ones $((32 * 1024 * 1024 + 1)) "$work/formula"
press EntryEdit
paste_file clipboard "$work/formula" xdotool key End ctrl+v
xdotool type --delay 30 "+5"
xdotool key Return
expect_text display "5."
shot after-refused
echo "desktop.$case_name: passed"

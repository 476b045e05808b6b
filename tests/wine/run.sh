#!/usr/bin/env bash
# The Windows programs under Wine, in a fresh Wine prefix:
#  1. every scenario of tests/scenarios through juvcalc-script.exe, with the same expected output
#     as on Linux;
#  2. juvcalc.exe under Xvfb: found by its title, outer size 325 x 309, keys clicked with xdotool
#     change the display as they should, Enter in the entry field evaluates a typed formula, the
#     entry field has the focus at start, shortcuts press keys (C's, /-/'s), Ctrl+C copies the
#     display's number, typing on a focused key presses keys and the arrows move between keys,
#     Ctrl+H opens the history window beside the calculator and Enter in it puts an entry into
#     the entry field, the wheel scrolls its list and a double click recalls an entry with the
#     focus back in the entry field, F1 hands the build's guide.html to the program .html files open with,
#     closing the window ends the program with exit code 0;
#  3. juvcalc.exe --state-dir: M and the angle mode written to its state file, and there again
#     after a restart;
#  4. juvcalc.exe /i: the "Ozmik Info" box, and exit code 0 after OK;
#  5. juvcalc.exe with the prefix's LogPixels at 192 dpi: a client area of 638 x 568, and the
#     display's text drawn at twice its height, not the 96 dpi pixels enlarged;
#  6. what a screen reader is told of juvcalc.exe's controls and results (accessible.sh);
#  7. juvcalc.exe --high-contrast: the window in the system's colours, none of its own;
#     keys typed on a focused key 10 ms apart give what they give 250 ms apart;
#  8. texts pasted into juvcalc.exe's entry field through the Windows clipboard by Ctrl+V,
#     Shift+Insert and the context menu give their values, as on the desktop.
# Screenshots land in the build directory.
#
#   tests/wine/run.sh [BUILD_DIR]      (default build-win32, as `make windows` leaves it)
#
# The programs are 32-bit and run under WINEARCH=win32. A machine whose kernel cannot execute
# 32-bit code at all cannot run 32-bit Wine; there the same checks run on the 64-bit build of
# the same sources (build-win32-x64) under 64-bit Wine, and the script says so.
set -uo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-win32}
failures=0
passes=0

pass() { echo "PASS: $*"; passes=$((passes + 1)); }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# --- Which Wine ---------------------------------------------------------------------------------
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
if /usr/lib/wine/wine --version > /dev/null 2>&1; then
  export WINEARCH=win32
  wine=(/usr/lib/wine/wine)
  unset WINELOADER WINESERVER
else
  echo "test-windows: this machine cannot execute 32-bit programs (32-bit Wine fails to start);"
  echo "test-windows: checking the 64-bit build of the same sources under 64-bit Wine instead."
  build=$root/build-win32-x64
  cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DJUV_TESTS=OFF -DJUV_BENCH=OFF > /dev/null || exit 1
  cmake --build "$build" -j2 --target juvcalc juvcalc-script > /dev/null || exit 1
  export WINEARCH=win64 WINELOADER=/usr/lib/wine/wine64 WINESERVER=/usr/lib/wine/wineserver64
  wine=(/usr/lib/wine/wine64)
fi
for exe in juvcalc.exe juvcalc-script.exe; do
  [ -f "$build/$exe" ] || { echo "test-windows: $build/$exe is missing (make windows)"; exit 1; }
done

# --- A fresh prefix -----------------------------------------------------------------------------
WINEPREFIX=$(mktemp -d /tmp/juvcalc-wine.XXXXXX)
export WINEPREFIX
# Wine's browser passes what it opens on to the desktop's xdg-open: here a stand-in, first on the
# PATH of every Wine process, that writes down what it was given.
mkdir -p "$WINEPREFIX/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >> "%s/opened"\n' "$WINEPREFIX" > "$WINEPREFIX/bin/xdg-open"
chmod +x "$WINEPREFIX/bin/xdg-open"
export PATH="$WINEPREFIX/bin:$PATH"
xvfb_pid=""
cleanup() {
  wineserver_cmd -k 2> /dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null
  rm -rf "$WINEPREFIX"
}
wineserver_cmd() { "${WINESERVER:-/usr/lib/wine/wineserver}" "$@"; }
trap cleanup EXIT

# The X server comes first: every Wine process of the prefix, the desktop process that Wine
# starts with the first of them included, must see the same display.
number=90
while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
# Large enough for the window at 192 dpi.
Xvfb ":$number" -screen 0 1600x1200x24 -nolisten tcp > /dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=:$number
for _ in $(seq 100); do xdpyinfo > /dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo > /dev/null 2>&1 || { echo "test-windows: Xvfb did not start on $DISPLAY"; exit 1; }

"${wine[@]}" wineboot.exe -i > /dev/null 2>&1 || { echo "test-windows: wineboot failed"; exit 1; }
# No window manager under Xvfb: Wine draws the window frames itself.
"${wine[@]}" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f > /dev/null 2>&1
# The calculator's "Arial" is Liberation Sans here, as on the Linux desktop.
"${wine[@]}" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f \
  > /dev/null 2>&1
# Wine's browser command is there, but mshtml, kept off above, is what files .html under it.
"${wine[@]}" reg add 'HKCR\.html' /ve /d htmlfile /f > /dev/null 2>&1
wineserver_cmd -w
cp /usr/share/wine/fonts/marlett.ttf /usr/share/wine/fonts/tahoma.ttf \
  /usr/share/wine/fonts/tahomabd.ttf /usr/share/wine/fonts/symbol.ttf \
  "$WINEPREFIX/drive_c/windows/Fonts/"

# --- 1. The scenarios through juvcalc-script.exe ------------------------------------------------
# Windows writes text with CR LF line ends; the transcripts have LF.
driver=(bash "$root/tests/wine/crlf.sh" "${wine[@]}" "$build/juvcalc-script.exe")
for transcript in "$root"/tests/scenarios/*.scenario; do
  name=$(basename "$transcript" .scenario)
  if output=$(bash "$root/tests/scenarios/run-scenario.sh" "${driver[@]}" "$transcript" 2>&1); then
    pass "scenario $name"
  else
    fail "scenario $name"
    printf '%s\n' "$output"
  fi
done

# --- 2. and 3. The window under Xvfb ------------------------------------------------------------

title='JUV Calc 0.94 for QVA'
shots=$build/screenshots
mkdir -p "$shots"

# Where the controls stand in the window's client area, as juvcalc-script.exe's `where` tells:
# "LEFT TOP WIDTH HEIGHT" by role name.
declare -A bounds=()
# locate NAME...: asks, in one run, for those not known yet.
locate() {
  local name names=() answers word left top width height
  for name in "$@"; do [ -n "${bounds[$name]:-}" ] || names+=("$name"); done
  [ "${#names[@]}" = 0 ] && return 0
  answers=$(printf 'where %s\n' "${names[@]}" | "${wine[@]}" "$build/juvcalc-script.exe" 2>&1 |
    tr -d '\r')
  for name in "${names[@]}"; do
    read -r word left top width height <<< "${answers%%$'\n'*}"
    if [ "$word" != where: ]; then
      echo "test-windows: juvcalc-script.exe does not tell where $name is: ${answers%%$'\n'*}"
      exit 1
    fi
    bounds[$name]="$left $top $width $height"
    answers=${answers#*$'\n'}
  done
}
# shortcut NAME: the key that clicks that control, as juvcalc-script.exe tells it, in xdotool's
# names ("ctrl+m", "F9", "Escape").
shortcut() {
  local name
  name=$(printf 'shortcut %s\n' "$1" | "${wine[@]}" "$build/juvcalc-script.exe" 2>&1 | tr -d '\r' |
    sed -n 's/^shortcut: //p')
  name=${name//Ctrl+/ctrl+} name=${name//Shift+/shift+} name=${name//Alt+/alt+}
  case $name in *+?) name=${name%?}$(tr 'A-Z' 'a-z' <<< "${name: -1}") ;; esac
  echo "$name"
}
# centre NAME: "X Y", the middle of a located control.
centre() {
  local left top width height
  read -r left top width height <<< "${bounds[$1]}"
  echo "$((left + width / 2)) $((top + height / 2))"
}
locate Display EntryEdit KeyOne KeySix KeySeven KeyPlus KeyEquals KeyClear DigitPadPanel \
  YValuePanel

shot() { import -display "$DISPLAY" -window root "$shots/$1.png"; }
# crop NAME FROM CONTROL: the part of a screenshot where a control stands.
crop() {
  local left top width height
  read -r left top width height <<< "${bounds[$3]}"
  convert "$shots/$2.png" -crop "${width}x$height+$((cx + left))+$((cy + top))" +repage \
    "$shots/$1.png"
}
same() { compare -metric AE "$shots/$1.png" "$shots/$2.png" null: > /dev/null 2>&1; }
pixel() { convert "$shots/$1.png" -format "%[pixel:p{$((cx + $2)),$((cy + $3))}]" info:; }
# click X Y: a left click at client coordinates of the window.
click() {
  xdotool mousemove $((cx + $1)) $((cy + $2)) click 1
  sleep 0.4
}
# press NAME...: clicks located controls, one after the other, at their middles.
press() {
  local name
  # shellcheck disable=SC2046
  for name in "$@"; do click $(centre "$name"); done
}
# The calculator's window once it shows; nothing after 120 s without it.
calc_window() {
  timeout 120 xdotool search --sync --onlyvisible --name "^$title\$" 2> /dev/null | head -1
}
# client_origin WID: sets X, Y, WIDTH, HEIGHT to the window's outer place and size, and cx, cy
# to its client area's top left corner, inside a 3-pixel dialog frame and a 19-pixel caption.
client_origin() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  cx=$((X + 3))
  cy=$((Y + 3 + 19))
}
wait_exit() {  # PID: its exit status, or 124 after 20 s
  for _ in $(seq 100); do
    kill -0 "$1" 2> /dev/null || { wait "$1"; return $?; }
    sleep 0.2
  done
  kill "$1" 2> /dev/null
  return 124
}

# Ctrl+C copies X: a pass when it copied $1; $2 says what that shows.
copies() {
  xdotool key ctrl+c
  sleep 0.4
  local copied
  copied=$(xclip -o -selection clipboard 2> /dev/null)
  [ "$copied" = "$1" ] && pass "$2" || fail "$2 (got \"$copied\")"
}

"${wine[@]}" "$build/juvcalc.exe" --no-state &
app=$!
wid=$(calc_window)
if [ -z "$wid" ]; then
  fail "juvcalc.exe shows a window titled \"$title\""
  kill -0 "$app" 2> /dev/null && echo "  (juvcalc.exe is running)" || echo "  (juvcalc.exe has ended)"
  for w in $(xdotool search --name . 2> /dev/null); do echo "  window: $(xdotool getwindowname "$w")"; done
else
  pass "juvcalc.exe shows a window titled \"$title\""
  client_origin "$wid"
  if [ "$WIDTH" = 325 ] && [ "$HEIGHT" = 309 ]; then
    pass "outer size 325 x 309"
  else
    fail "outer size 325 x 309 (got $WIDTH x $HEIGHT)"
  fi
  sleep 1
  shot start
  crop d-start start Display
  [ "$(pixel start 4 4)" = "srgb(0,0,128)" ] && pass "navy form" || fail "navy form: $(pixel start 4 4)"

  # The keyboard: the entry field has the focus at start, so 7 and Return, typed without a click,
  # make X 7 (checked against the key "7" below); C's shortcut clears it.
  xdotool type --delay 50 '7'
  xdotool key Return
  sleep 0.6
  shot typed
  crop d-typed typed Display
  xdotool key "$(shortcut KeyClear)"
  sleep 0.4
  shot escaped
  crop d-escaped escaped Display
  same d-start d-escaped && pass "C's shortcut is C" || fail "C's shortcut is C"

  # Keys: the display shows "7." after 7, "0." again after C, and "7." again after 1 + 6 =.
  press KeySeven
  shot seven
  crop d-seven seven Display
  same d-start d-seven && fail "7 changes the display" || pass "7 changes the display"
  same d-typed d-seven && pass "7 and Return typed at start, nothing clicked, show 7" \
    || fail "7 and Return typed at start, nothing clicked, show 7"
  # Shortcuts work wherever the focus is, here on the key 7: /-/'s. Ctrl+C copies X.
  xdotool key "$(shortcut KeySign)"
  sleep 0.4
  shot negative
  crop d-negative negative Display
  same d-seven d-negative && fail "/-/'s shortcut changes the sign" || pass "/-/'s shortcut changes the sign"
  copies "-7" "Ctrl+C copies -7"
  # Typing on a focused key (still 7) presses the keys: after C, 7*6 and Return give 42. From 1
  # the arrows Right, Right, Down and Left come to 5, which Space presses.
  xdotool key "$(shortcut KeyClear)"
  sleep 0.4
  xdotool type --delay 50 '7*6'
  xdotool key Return
  sleep 0.6
  copies 42 "7*6 and Return typed on a key give 42"
  press KeyOne
  xdotool key --delay 50 Right Right Down Left space
  sleep 0.6
  copies 15 "from 1 the arrows and Space press 5"
  press KeyClear
  shot clear
  crop d-clear clear Display
  same d-start d-clear && pass "C shows 0 again" || fail "C shows 0 again"
  press KeyOne KeyPlus KeySix KeyEquals
  shot sum
  crop d-sum sum Display
  same d-seven d-sum && pass "1 + 6 = shows 7" || fail "1 + 6 = shows 7"
  crop e-sum sum EntryEdit

  # Enter in the entry field: the formula 2*3+1 gives 7 as well.
  press KeyClear EntryEdit
  xdotool key End BackSpace BackSpace BackSpace BackSpace
  xdotool type --delay 50 '2*3+1'
  xdotool key Return
  sleep 0.6
  shot formula
  crop d-formula formula Display
  same d-seven d-formula && pass "Enter evaluates 2*3+1 to 7" || fail "Enter evaluates 2*3+1 to 7"
  convert "$shots/formula.png" -crop "325x309+$X+$Y" +repage "$build/juvcalc-window.png"

  # The history window: Ctrl+H opens it right of the calculator, tops level; Home and Enter in
  # it put the oldest entry, the "7" typed at start, into the entry field, where Return
  # computes it again; Ctrl+H in the calculator closes it.
  xdotool key "$(shortcut KeyClear)"
  sleep 0.4
  xdotool key ctrl+h
  hid=$(timeout 20 xdotool search --sync --onlyvisible --name '^History$' 2> /dev/null | head -1)
  if [ -z "$hid" ]; then
    fail "Ctrl+H shows a window titled \"History\""
  else
    pass "Ctrl+H shows a window titled \"History\""
    sleep 0.5
    shot history
    read -r hx hy < <(xdotool getwindowgeometry --shell "$hid" | awk -F= '/^X=/ {x=$2}
      /^Y=/ {y=$2} END {print x, y}')
    [ "$hx" -ge $((X + 325)) ] && [ "$hx" -le $((X + 335)) ] && [ "$hy" -ge $((Y - 4)) ] &&
      [ "$hy" -le $((Y + 4)) ] && pass "the history window stands beside the calculator" ||
      fail "the history window stands beside the calculator (at $hx,$hy; the calculator $X,$Y)"
    xdotool key Home Return
    sleep 0.4
    xdotool key Return
    sleep 0.6
    shot recalled
    crop d-recalled recalled Display
    same d-seven d-recalled && pass "Enter in the history window puts 7 into the entry field" ||
      fail "Enter in the history window puts 7 into the entry field"
    xdotool key ctrl+h
    sleep 0.6
    xdotool search --onlyvisible --name '^History$' > /dev/null 2>&1 &&
      fail "Ctrl+H closes the history window" || pass "Ctrl+H closes the history window"

    # More entries than the list shows: the wheel over the list scrolls it; a double click on
    # the oldest puts it into the entry field and gives the focus back there, so "+1" typed and
    # Return compute from it, as "7+1" typed does.
    for i in $(seq 30); do
      xdotool type --delay 20 "$i+1"
      xdotool key Return
    done
    xdotool key ctrl+h
    hid=$(timeout 20 xdotool search --sync --onlyvisible --name '^History$' 2> /dev/null | head -1)
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$hid" | sed 's/^/H/')"
    [ "$HX" -ge $((X + 325)) ] || [ $((HX + HWIDTH)) -le "$X" ] ||
      [ "$HY" -ge $((Y + 309)) ] && pass "the history window stands clear of the calculator" ||
      fail "the history window stands clear of the calculator (at $HX,$HY; the calculator $X,$Y)"
    import -display "$DISPLAY" -window "$hid" "$shots/history-newest.png"
    xdotool mousemove --window "$hid" 60 80 click --repeat 5 --delay 60 4
    sleep 0.5
    import -display "$DISPLAY" -window "$hid" "$shots/history-wheel.png"
    same history-newest history-wheel && fail "the wheel scrolls the history list" ||
      pass "the wheel scrolls the history list"
    xdotool key Home
    sleep 0.3
    xdotool mousemove --window "$hid" 40 30 click --repeat 2 --delay 80 1
    sleep 0.5
    xdotool type --delay 50 '+1'
    xdotool key Return
    sleep 0.6
    shot double-click
    crop d-double-click double-click Display
    # The field holds the result, 8, with the caret before it: End and Backspace empty it.
    xdotool key End BackSpace
    xdotool type --delay 50 '7+1'
    xdotool key Return
    sleep 0.6
    shot typed-eight
    crop d-typed-eight typed-eight Display
    same d-double-click d-typed-eight && ! same d-double-click d-seven &&
      pass "a double click in the history window, then +1 typed, computes 7+1" ||
      fail "a double click in the history window, then +1 typed, computes 7+1"
    xdotool search --onlyvisible --name '^History$' > /dev/null 2>&1 && xdotool key ctrl+h
    sleep 0.4
  fi

  # F1: the guide the build made goes through the shell's open verb to Wine's browser, which
  # hands it on to xdg-open; no box says it could not be shown.
  guide="file://$(cd "$build" && pwd)/docs/guide.html"
  xdotool key F1
  for _ in $(seq 50); do [ -s "$WINEPREFIX/opened" ] && break; sleep 0.2; done
  [ "$(cat "$WINEPREFIX/opened" 2> /dev/null)" = "$guide" ] && pass "F1 opens $guide" ||
    fail "F1 opens $guide (xdg-open got \"$(cat "$WINEPREFIX/opened" 2>&1)\")"
  xdotool search --onlyvisible --name '^JUV Calc guide$' > /dev/null 2>&1 &&
    fail "F1 shows no message box" || pass "F1 shows no message box"

  # The close box of the caption, as the user closes it.
  click 309 -10
  wait_exit "$app"
  status=$?
  [ "$status" = 0 ] && pass "closing ends with exit code 0" \
    || fail "closing ends with exit code 0 (got $status)"
fi
kill "$app" 2> /dev/null

# Kept state: M and the angle mode survive a restart. The first start stores 7 in M (MS's
# shortcut) and switches to degrees (G's); the second recalls M (MR's) and copies it, and evaluates sin(90),
# which is 1 only in degrees.
state_dir="$WINEPREFIX/drive_c/juvcalc-state"
# start_kept: juvcalc.exe on that folder; sets app, and cx and cy for click, or fails.
start_kept() {
  "${wine[@]}" "$build/juvcalc.exe" --state-dir 'C:\juvcalc-state' &
  app=$!
  wid=$(calc_window)
  [ -n "$wid" ] || return 1
  client_origin "$wid"
  sleep 1
}
if start_kept; then
  xdotool type --delay 50 '7'
  xdotool key Return
  sleep 0.6
  xdotool key "$(shortcut KeyMS)" "$(shortcut RadioG)"
  sleep 0.6
  click 309 -10
  wait_exit "$app"
  grep -qP '^memory\treal\t7$' "$state_dir/state" 2> /dev/null &&
    grep -qP '^angle\tG$' "$state_dir/state" && pass "juvcalc.exe keeps M and G in its state folder" ||
    fail "juvcalc.exe keeps M and G in its state folder: $(cat "$state_dir/state" 2>&1)"
  if start_kept; then
    xdotool key "$(shortcut KeyMR)"
    sleep 0.4
    copies 7 "after a restart MR gives the 7 kept in M"
    press EntryEdit
    xdotool key End BackSpace BackSpace BackSpace BackSpace
    xdotool type --delay 50 'sin(90)'
    xdotool key Return
    sleep 0.6
    copies 1 "after a restart formulas are still in degrees"
    click 309 -10
    wait_exit "$app"
  else
    fail "juvcalc.exe starts again on its state folder"
  fi
else
  fail "juvcalc.exe starts on a state folder"
fi
kill "$app" 2> /dev/null

# Typed on a focused key 10 ms apart, faster than the calculator's 60 ms steps, 6/0+2= gives what
# it gives 250 ms apart: 3 (6/0 fails, "+" keeps the division pending), copied by Ctrl+C, and the
# same tape.
declare -A pace_tape
for delay in 250 10; do
  "${wine[@]}" "$build/juvcalc.exe" --state-dir "C:\\juvcalc-pace-$delay" &
  app=$!
  wid=$(calc_window)
  if [ -z "$wid" ]; then
    fail "juvcalc.exe starts for typing $delay ms apart"
    continue
  fi
  client_origin "$wid"
  sleep 1
  xdotool key Tab
  xdotool type --delay "$delay" '6/0+2='
  sleep 0.6
  copies 3 "6/0+2= typed on a key $delay ms apart gives 3"
  pace_tape[$delay]=$(cut -f3- "$WINEPREFIX/drive_c/juvcalc-pace-$delay/history" 2> /dev/null)
  click 309 -10
  wait_exit "$app" > /dev/null
done
[ -n "${pace_tape[250]:-}" ] && [ "${pace_tape[10]:-}" = "${pace_tape[250]}" ] &&
  pass "the tape of 6/0+2= is the same 10 ms and 250 ms apart" ||
  fail "the tape of 6/0+2= is the same 10 ms and 250 ms apart (\"${pace_tape[10]:-}\", \"${pace_tape[250]:-}\")"

# --- 8. Pasting --------------------------------------------------------------------------------
# Texts served on the X clipboard, which Wine hands the program as CF_UNICODETEXT, pasted into
# the entry field in place of its text (selected by End and Shift+Home: the edit has no Ctrl+A),
# by Ctrl+V, Shift+Insert and the field's context menu, then entered; Ctrl+C copies the display's
# number. The X clipboard is Wine's once Ctrl+C copies.
"${wine[@]}" "$build/juvcalc.exe" --no-state &
app=$!
wid=$(calc_window)
if [ -z "$wid" ]; then
  fail "juvcalc.exe starts for the paste checks"
else
  client_origin "$wid"
  sleep 1
  #       pasted             with         the number then
  pastes=("1'414,2135623731" ctrl+v       "1414.2135623731"
          "12 × 3"           shift+Insert "36"
          "7 − 2="           menu         "5")
  for ((i = 0; i < ${#pastes[@]}; i += 3)); do
    printf '%s' "${pastes[i]}" | xclip -quiet -selection clipboard 2> /dev/null &
    server=$!
    for _ in $(seq 50); do
      [ "$(xclip -o -selection clipboard 2> /dev/null)" = "${pastes[i]}" ] && break
      sleep 0.1
    done
    xdotool key End shift+Home
    if [ "${pastes[i + 1]}" = menu ]; then
      # The context menu's Paste, by its mnemonic.
      read -r x y <<< "$(centre EntryEdit)"
      xdotool mousemove $((cx + x)) $((cy + y)) click 3
      sleep 0.6
      xdotool key p
    else
      xdotool key "${pastes[i + 1]}"
    fi
    sleep 0.6
    xdotool key Return
    sleep 0.6
    kill "$server" 2> /dev/null
    copies "${pastes[i + 2]}" "\"${pastes[i]}\" pasted by ${pastes[i + 1]} gives ${pastes[i + 2]}"
  done
  shot pasted
  click 309 -10
  wait_exit "$app"
fi
kill "$app" 2> /dev/null

"${wine[@]}" "$build/juvcalc.exe" /i &
app=$!
box=$(timeout 120 xdotool search --sync --onlyvisible --name '^Ozmik Info$' 2> /dev/null | head -1)
if [ -z "$box" ]; then
  fail "juvcalc.exe /i shows \"Ozmik Info\""
else
  pass "juvcalc.exe /i shows \"Ozmik Info\""
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$box")"
  import -display "$DISPLAY" -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage \
    "$build/juvcalc-info.png"
  if xdotool search --onlyvisible --name "^$title\$" > /dev/null 2>&1; then
    fail "/i shows no calculator"
  else
    pass "/i shows no calculator"
  fi
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) key Return
  wait_exit "$app"
  status=$?
  [ "$status" = 0 ] && pass "/i ends with exit code 0 after OK" \
    || fail "/i ends with exit code 0 after OK (got $status)"
fi
kill "$app" 2> /dev/null

# --- 6. Screen readers --------------------------------------------------------------------------
source "$root/tests/wine/accessible.sh"

# --- 4. At 192 dpi ------------------------------------------------------------------------------
# The screen's resolution as Windows' display settings keep it, read when Wine starts again. The
# program declares itself DPI-aware and draws itself at twice its size.
wineserver_cmd -k 2> /dev/null
wineserver_cmd -w
"${wine[@]}" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f \
  > /dev/null 2>&1
wineserver_cmd -w
"${wine[@]}" "$build/juvcalc.exe" --no-state &
app=$!
wid=$(calc_window)
if [ -z "$wid" ]; then
  fail "at 192 dpi, juvcalc.exe shows a window titled \"$title\""
else
  sleep 1
  # The window with the frame Wine draws (xwininfo), and in it the client area: the form's navy
  # down its right margin, and across it just below the client area's top (strips two pixels
  # wide: ImageMagick finds no extent in a strip of one).
  read -r wx wy ww wh < <(xwininfo -id "$wid" | awk '/Absolute upper-left X/ {x=$4}
    /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
  import -display "$DISPLAY" -window root -crop "${ww}x${wh}+$wx+$wy" +repage "$shots/dpi192.png"
  navy() {  # GEOMETRY: the extent of the navy pixels in that part of the window, WxH+X+Y
    convert "$shots/dpi192.png" -crop "$1" +repage -fill black +opaque '#000080' -format '%@' info:
  }
  column=$(navy "2x$wh+$((ww - 8))+0")
  height=${column#*x} height=${height%%+*} top=${column##*+}
  row=$(navy "${ww}x2+0+$((top + 2))")
  width=${row%%x*} left=${row#*+} left=${left%%+*}
  [ "$width x $height" = "638 x 568" ] && pass "at 192 dpi, a client area of 638 x 568" \
    || fail "at 192 dpi, a client area of 638 x 568 (got $width x $height in ${ww} x ${wh})"
  # The display's "0.": twice as high as at 96 dpi, give or take a pixel of hinting, and drawn
  # at that size rather than enlarged.
  read -r dl dt dw dh <<< "${bounds[Display]}"
  convert "$shots/dpi192.png" -crop "$((2 * dw))x$((2 * dh))+$((left + 2 * dl))+$((top + 2 * dt))" \
    +repage "$shots/d-192.png"
  convert "$shots/d-start.png" -scale 200% "$shots/d-start-enlarged.png"
  ink() { convert "$shots/$1.png" -shave "$2" -trim -format '%h' info:; }  # inside the frame
  h96=$(ink d-start 3x3) h192=$(ink d-192 6x6)
  [ $((h192 - 2 * h96)) -ge -2 ] && [ $((h192 - 2 * h96)) -le 2 ] &&
    pass "at 192 dpi, text twice as high" ||
    fail "at 192 dpi, text twice as high (got $h192 pixels, at 96 dpi $h96)"
  same d-192 d-start-enlarged && fail "at 192 dpi, text drawn at its size, not enlarged" \
    || pass "at 192 dpi, text drawn at its size, not enlarged"
fi
kill "$app" 2> /dev/null

# --- 7. High contrast ---------------------------------------------------------------------------
# Wine never reports the system's high contrast on, so --high-contrast stands in for it, and
# system colours of the test's own choosing, read when Wine starts again, for the system's
# high-contrast scheme: the window must show those and none of the calculator's own.
wineserver_cmd -k 2> /dev/null
wineserver_cmd -w
"${wine[@]}" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f \
  > /dev/null 2>&1
while read -r name colour; do
  "${wine[@]}" reg add 'HKCU\Control Panel\Colors' /v "$name" /d "$colour" /f > /dev/null 2>&1
done <<'EOF'
Window 0 0 0
WindowText 255 200 0
ButtonFace 0 64 0
ButtonText 255 160 255
EOF
wineserver_cmd -w
"${wine[@]}" "$build/juvcalc.exe" --no-state --high-contrast &
app=$!
wid=$(calc_window)
if [ -z "$wid" ]; then
  fail "juvcalc.exe --high-contrast shows a window titled \"$title\""
else
  client_origin "$wid"
  sleep 1.5
  shot contrast
  # At a point of the form, or this far right of and below a control's top left corner.
  while read -r control x y colour what; do
    if [ "$control" != form ]; then
      read -r left top _ <<< "${bounds[$control]}"
      x=$((left + x)) y=$((top + y))
    fi
    got=$(pixel contrast "$x" "$y")
    [ "$got" = "srgb($colour)" ] && pass "high contrast: $what in the system's colour" ||
      fail "high contrast: $what in the system's colour srgb($colour) (got $got)"
  done <<'EOF'
form          4   4   0,64,0 the form, the button face
Display       130 5   0,0,0  the display, the window colour
DigitPadPanel 28  10  0,0,0  the digit pad between its keys
KeyOne        5   5   0,64,0 the face of key 1
YValuePanel   90  10  0,0,0  the Y panel
EntryEdit     130 15  0,0,0  the entry field
EOF
  # has COLOUR X Y W H: whether pixels of exactly that colour are in that part of the window.
  has() {
    convert "$shots/contrast.png" -crop "$4x$5+$((cx + $2))+$((cy + $3))" +repage \
      -fill black +opaque "$1" -fill white -opaque "$1" -format '%[fx:maxima>0?1:0]' info:
  }
  # shellcheck disable=SC2086
  [ "$(has '#FFC800' ${bounds[Display]})" = 1 ] &&
    pass "high contrast: the display's text in the window text" ||
    fail "high contrast: the display's text in the window text"
  # shellcheck disable=SC2086
  [ "$(has '#FFA0FF' ${bounds[KeyClear]})" = 1 ] &&
    pass "high contrast: the clear key's caption in the button text" ||
    fail "high contrast: the clear key's caption in the button text"
  # Navy, purple, red, blue, lime, yellow and aqua: the calculator's own colours.
  left=""
  for own in '#000080' '#800080' '#FF0000' '#0000FF' '#00FF00' '#FFFF00' '#00FFFF'; do
    [ "$(has "$own" 0 0 319 284)" = 0 ] || left="$left $own"
  done
  [ -z "$left" ] && pass "high contrast: none of the calculator's own colours left" ||
    fail "high contrast: none of the calculator's own colours left (got$left)"
  click 309 -10
  wait_exit "$app"
fi
kill "$app" 2> /dev/null

echo "wine: $passes passed, $failures failed"
[ "$failures" = 0 ]

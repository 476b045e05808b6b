#!/usr/bin/env bash
# What the desktop tests share: a private Xvfb, the program started and its window found, real
# clicks and key presses (xdotool), screenshots, and the text check. A test script sets
# case_name, juvcalc, tool and shots, then sources this file.
#
# The text check crops the control's text area from a screenshot, trims it to the ink and
# compares it pixel for pixel with the expected text rendered by desktop-tool in the same font
# and colours, so a wrong digit, font, size or colour fails.
#
# Coordinates and font sizes here are the calculator's own; a test of the program at a whole
# scale sets scale (and a screen large enough for the window) before sourcing this file, and
# clicks and text checks multiply them.
scale=${scale:-1}
screen=${screen:-800x600x24}
work=$(mktemp -d)
xvfb_pid=""
calc_pid=""
win=""
cleanup() {
  [ -n "$calc_pid" ] && kill "$calc_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "desktop.$case_name: $*" >&2
  exit 1
}

start_display() {
  # Xvfb picks a free display number and writes it to fd 3.
  # -noreset: the resources a test sets (xrdb) outlive the client that set them.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" \
    2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -1 "$work/display")"
}

# The id of the mapped window titled exactly $1, waiting up to 30 s for it (a sanitizer build
# starts slowly).
find_window() {
  local pattern id
  pattern="^$(printf '%s' "$1" | sed 's/[.[\*^$()+?{|]/\\&/g')\$"
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  return 1
}

# Each start as the first one on a machine: with a state folder of its own, empty. (A test of
# the kept state passes --state-dir.)
export XDG_STATE_HOME="$work/state"
start_calc() {
  XDG_STATE_HOME=$(mktemp -d "$work/state.XXXXXX") "$juvcalc" "$@" >"$work/calc.out" \
    2>"$work/calc.err" &
  calc_pid=$!
}

# Waits up to 30 s for the program to end and sets exit_code to its exit code.
exit_code=""
wait_exit() {
  for _ in $(seq 300); do
    # Gone, or a zombie (state Z in /proc) waiting to be reaped.
    if ! kill -0 "$calc_pid" 2>/dev/null ||
      [ "$(awk '{print $3}' "/proc/$calc_pid/stat" 2>/dev/null)" = Z ]; then
      exit_code=0
      wait "$calc_pid" || exit_code=$?
      calc_pid=""
      return 0
    fi
    sleep 0.1
  done
  fail "the program did not end"
}

shot() { import -window "$win" "$shots/$case_name-$1.png"; }

pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6 | tr 'a-f' 'A-F'; }

click() {
  xdotool mousemove --window "$win" $(($1 * scale)) $(($2 * scale)) click 1
  sleep 0.15
}

# The calculator's keys, by caption: the centre of each, in client coordinates.
declare -A key=(
  [1]="33 73" [2]="63 73" [3]="93 73" [4]="33 103" [5]="63 103" [6]="93 103"
  [7]="33 133" [8]="63 133" [9]="93 133" [0]="62 162" [/-/]="30 162" [,]="95 162"
  [YX]="137 72" [/]="167 72" [<=]="207 72" [C]="237 72" [000]="137 102" [x]="167 102"
  [Sqrt]="207 102" [x^2]="237 102" [00]="137 132" [-]="167 132" [O]="207 132" [D]="237 132"
  [+]="152 162" [=]="222 162" [MC]="285 67" [MS]="285 90" [MR]="285 115" [M-]="285 137"
  [M+]="285 162" [x!]="160 200" [R]="56 260" [G]="241 260"
)
press() {
  local caption
  for caption in "$@"; do
    [ -n "${key[$caption]:-}" ] || fail "no key \"$caption\" in the test's table"
    # shellcheck disable=SC2086
    click ${key[$caption]}
  done
}

# The text areas: X Y W H of where each control draws its text, then its font and colours.
#   name     area              face   style em  text   background align valign
declare -A area=(
  [display]="21 16 278 28      Arial  i     28  000080 C0C0C0     r t"
  [entry]="22 222 276 17       Arial  r     12  000000 FFFFFF     l c"
  [y]="33 193 104 14           Arial  i     11  00FF00 000080     l c"
  [m]="193 193 104 14          Arial  r     11  00FFFF 000080     l c"
  [key7]="24 124 19 19         Arial  r     12  000000 D4D0C8     c c"
  [keyC]="228 63 19 19         Arial  r     12  FF0000 D4D0C8     c c"
)

# Checks that area $1 of the window shows text $2 (colour $3 instead of the area's own when
# given), within 5 s. With a background colour $4, the text is selected: drawn on a box of that
# colour, which is trimmed away after the area's own background.
expect_text() {
  local name=$1 text=$2 spec x y w h face style em fg bg align valign box=""
  spec=${area[$name]}
  read -r x y w h face style em fg bg align valign <<<"$spec"
  [ -n "${3:-}" ] && fg=$3
  x=$((x * scale)) y=$((y * scale)) w=$((w * scale)) h=$((h * scale)) em=$((em * scale))
  [ -n "${4:-}" ] && bg=$4 && box="-trim +repage"
  "$tool" text "$work/ref.ppm" "$w" "$h" "$face" "$style" "$em" "$fg" "$bg" "$align" "$valign" \
    "$text" || fail "desktop-tool could not render \"$text\""
  convert "$work/ref.ppm" -trim +repage "$work/ref.png"
  local diff=""
  for _ in $(seq 25); do
    import -window "$win" "$work/now.png"
    # shellcheck disable=SC2086
    convert "$work/now.png" -crop "${w}x${h}+${x}+${y}" +repage -trim +repage $box "$work/got.png"
    diff=$(compare -metric AE "$work/got.png" "$work/ref.png" null: 2>&1 || true)
    [ "$diff" = "0" ] && return 0
    sleep 0.2
  done
  cp "$work/got.png" "$shots/$case_name-$name-shown.png"
  cp "$work/ref.png" "$shots/$case_name-$name-expected.png"
  cp "$work/now.png" "$shots/$case_name-$name-window.png"
  fail "the $name does not show \"$text\" (pixels differing: $diff; see $shots)"
}

start_main() {
  start_display
  start_calc
  win=$(find_window "JUV Calc 0.94 for QVA") || fail "no window titled \"JUV Calc 0.94 for QVA\""
}


#!/usr/bin/env bash
# What the desktop tests share: a private Xvfb, the program started and its window found, real
# clicks and key presses (xdotool), screenshots, and the text check. A test script sets
# case_name, juvcalc, tool and shots, then sources this file; JUVCALC_SCRIPT (set by CMake) is
# the juvcalc-script of the same build.
#
# Where a control stands the tests ask the program: juvcalc-script's `where NAME` gives its
# bounds in the window's client area (NAME: its role name or its caption, as `click` takes it).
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

# The bounds of the controls asked for so far, "LEFT TOP WIDTH HEIGHT" by the name asked with.
declare -A bounds=()
# Asks juvcalc-script, in one run, where each of the controls named is that is not known yet.
locate() {
  local name names=() answers word left top width height
  for name in "$@"; do [ -n "${bounds[$name]:-}" ] || names+=("$name"); done
  [ "${#names[@]}" = 0 ] && return 0
  answers=$(printf 'where %s\n' "${names[@]}" | "${JUVCALC_SCRIPT:?is not set}" 2>&1) ||
    fail "juvcalc-script does not know where all of ${names[*]} are: $answers"
  for name in "${names[@]}"; do
    read -r word left top width height <<<"${answers%%$'\n'*}"
    [ "$word" = where: ] || fail "juvcalc-script answered \"${answers%%$'\n'*}\" for $name"
    bounds[$name]="$left $top $width $height"
    answers=${answers#*$'\n'}
  done
}

# The shortcut of control $1 (a caption or role name), asked from juvcalc-script, as xdotool
# names the keys: "ctrl+m", "F9", "Escape", "ctrl+BackSpace".
shortcut() {
  local name
  name=$(printf 'shortcut %s\n' "$1" | "${JUVCALC_SCRIPT:?is not set}" | sed -n 's/^shortcut: //p')
  [ -n "$name" ] || fail "$1 has no shortcut"
  name=${name//Ctrl+/ctrl+} name=${name//Shift+/shift+} name=${name//Alt+/alt+}
  case $name in
    *Backspace) name=${name%Backspace}BackSpace ;;
    *+?) name=${name%?}$(tr 'A-Z' 'a-z' <<<"${name: -1}") ;;
  esac
  echo "$name"
}

# The centre of control $1, located before: "X Y" in client coordinates at scale 1.
centre() {
  local left top width height
  read -r left top width height <<<"${bounds[$1]:?"$1 is not located"}"
  echo "$((left + width / 2)) $((top + height / 2))"
}

# Clicks the controls named, one after the other, at their centres.
press() {
  local name
  locate "$@"
  for name in "$@"; do
    # shellcheck disable=SC2046
    click $(centre "$name")
  done
}

# Moves the pointer onto the centre of control $1.
point_at() {
  locate "$1"
  local x y
  read -r x y <<<"$(centre "$1")"
  xdotool mousemove --window "$win" $((x * scale)) $((y * scale))
}

# The point $2 $3 pixels right of and below the top left corner of control $1, located before:
# "X Y" in client coordinates at scale 1.
inside() {
  local left top width height
  read -r left top width height <<<"${bounds[$1]:?"$1 is not located"}"
  echo "$((left + $2)) $((top + $3))"
}

# The text areas: where each control draws its text, as the control's bounds less an inset at
# the left, top, right and bottom, then its font and colours.
#   name     control            inset      face   style em  text   background align valign
declare -A area=(
  [display]="Display            1 1 1 1    Arial  i     28  000080 C0C0C0     r t"
  [entry]="EntryEdit            2 2 2 2    Arial  r     12  000000 FFFFFF     l c"
  [y]="YValuePanel              3 3 3 3    Arial  i     11  00FF00 000080     l c"
  [m]="MemoryValuePanel         3 3 3 3    Arial  r     11  00FFFF 000080     l c"
  [key7]="KeySeven              3 3 3 3    Arial  r     12  000000 D4D0C8     c c"
  [keyC]="KeyClear              3 3 3 3    Arial  r     12  FF0000 D4D0C8     c c"
)
# Where these stand, asked once as the test starts.
locate Display EntryEdit YValuePanel MemoryValuePanel KeySeven KeyClear

# Waits for radio box $1 to be checked: the dot of a checked one is black, 6 pixels in from the
# box's left at half its height. A minute without it is a hang.
expect_radio() {
  locate "$1"
  local left top width height x y
  read -r left top width height <<<"${bounds[$1]}"
  x=$(((left + 6) * scale)) y=$(((top + height / 2) * scale))
  for _ in $(seq 300); do
    import -window "$win" "$work/now.png"
    [ "$(pixel "$work/now.png" "$x" "$y")" = 000000 ] && return 0
    sleep 0.2
  done
  cp "$work/now.png" "$shots/$case_name-radio-window.png"
  fail "$1 is not checked (see $shots)"
}

# Checks that area $1 of the window shows text $2 (colour $3 instead of the area's own when
# given), waiting for it (a minute without it is a hang). With a background colour $4, the text
# is selected: drawn on a box of that colour, which is trimmed away after the area's own
# background.
expect_text() {
  local name=$1 text=$2 control il it ir ib x y w h face style em fg bg align valign box=""
  read -r control il it ir ib face style em fg bg align valign <<<"${area[$name]}"
  locate "$control"
  read -r x y w h <<<"${bounds[$control]}"
  x=$((x + il)) y=$((y + it)) w=$((w - il - ir)) h=$((h - it - ib))
  [ -n "${3:-}" ] && fg=$3
  x=$((x * scale)) y=$((y * scale)) w=$((w * scale)) h=$((h * scale)) em=$((em * scale))
  [ -n "${4:-}" ] && bg=$4 && box="-trim +repage"
  "$tool" text "$work/ref.ppm" "$w" "$h" "$face" "$style" "$em" "$fg" "$bg" "$align" "$valign" \
    "$text" || fail "desktop-tool could not render \"$text\""
  convert "$work/ref.ppm" -trim +repage "$work/ref.png"
  local diff=""
  for _ in $(seq 300); do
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


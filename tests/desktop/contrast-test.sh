#!/usr/bin/env bash
# The desktop program in high contrast: the real juvcalc under a private Xvfb (the shared pieces
# are in desktop-lib.sh), started with --high-contrast or JUVCALC_THEME=high-contrast. Every
# text must stand white on black, compared pixel for pixel with the same text rendered so, no
# colour of the calculator's own may be left, and the focus and the checked radio box must show.
# Without the option the window keeps its colours; desktop-test.sh checks those pixels.
#
#   contrast-test.sh CASE JUVCALC DESKTOP_TOOL SHOTS_DIR
#
# CASE: scale1, scale2 (--high-contrast at that scale), theme (the environment variable, and the
# information box), desktop (GNOME's high-contrast setting).
set -euo pipefail

case_name=contrast-$1
juvcalc=$2
tool=$3
shots=$4
mkdir -p "$shots"

if [ "$1" = scale2 ]; then
  scale=2
  screen=1600x1200x24
fi
unset JUVCALC_SCALE GDK_SCALE JUVCALC_THEME
# shellcheck source=desktop-lib.sh
source "$(dirname "$0")/desktop-lib.sh"

title="JUV Calc 0.94 for QVA"

# The text areas of desktop-lib.sh, white on black. A key's caption is white whatever colour the
# calculator gives it ("C" is red).
#   name       control           inset      face   style em  text   background align valign
area+=(
  [hc-display]="Display          1 1 1 1    Arial  i     28  FFFFFF 000000     r t"
  [hc-y]="YValuePanel            3 3 3 3    Arial  i     11  FFFFFF 000000     l c"
  [hc-m]="MemoryValuePanel       3 3 3 3    Arial  r     11  FFFFFF 000000     l c"
  [hc-key7]="KeySeven            4 4 2 2    Arial  r     12  FFFFFF 000000     c c"
  [hc-keyC]="KeyClear            3 3 3 3    Arial  r     12  FFFFFF 000000     c c"
  [hc-entry]="EntryEdit          2 2 2 2    Arial  r     12  FFFFFF 000000     l c"
)

# The colour of the pixel at model coordinates $1 $2 of the window now: the middle of the
# scaled pixel.
pixel_now() {
  import -window "$win" "$work/now.png"
  pixel "$work/now.png" $(($1 * scale + scale / 2)) $(($2 * scale + scale / 2))
}

# Waits for the pixel $2 $3 in from the top left corner of control $1 to take colour $4, else,
# after a minute (a hang), fails saying $5.
expect_pixel() {
  local got="" x y
  read -r x y <<<"$(inside "$1" "$2" "$3")"
  for _ in $(seq 300); do
    got=$(pixel_now "$x" "$y")
    [ "$got" = "$4" ] && return 0
    sleep 0.2
  done
  cp "$work/now.png" "$shots/$case_name-pixel-window.png"
  fail "$5: the pixel at $x,$y is $got, not $4 (see $shots)"
}

# The radio boxes, whose dot is 6 pixels in from the box's left at half its height, and the key 8.
locate RadioR RadioG KeyEight

# Every pixel of screenshot $1 is grey, white or black: none of the calculator's own colours
# (navy, purple, red, blue, yellow, lime, aqua) is left, and text is smoothed only into grey.
expect_black_and_white() {
  local coloured
  coloured=$(convert "$1" -colorspace HSL -channel G -separate +channel \
    -format '%[fx:maxima>0?1:0]' info:)
  [ "$coloured" = 0 ] || fail "$1 has coloured pixels"
}

check_calculator() {
  expect_text hc-display "0."
  expect_text hc-y "0"
  expect_text hc-m "0"
  expect_text hc-key7 "7"
  expect_text hc-keyC "C"
  # The entry field has the focus and its text selected: black on a white selection.
  expect_text hc-entry "0" 000000 FFFFFF
  # R is checked, its dot white in a black well; G's well is empty.
  expect_pixel RadioR 6 10 FFFFFF "the checked R's dot"
  expect_pixel RadioG 6 10 000000 "the unchecked G's well"
  shot start
  expect_black_and_white "$shots/$case_name-start.png"

  press 7 + 8 =
  expect_text hc-display "15."
  press RadioG
  expect_pixel RadioG 6 10 FFFFFF "G's dot after a click on G"
  expect_pixel RadioR 6 10 000000 "R's well after a click on G"

  # Tab from the entry field goes to the key "8": its focus rectangle, a white line where a key
  # without the focus has its black face.
  xdotool mousemove --window "$win" 5 5
  press EntryEdit
  expect_pixel KeyEight 4 12 000000 "the face of key 8 without the focus"
  xdotool key Tab
  expect_pixel KeyEight 4 12 FFFFFF "the focus rectangle of key 8"
  shot focus
  expect_black_and_white "$shots/$case_name-focus.png"
}

case $1 in
  scale1 | scale2)
    start_display
    start_calc --high-contrast --scale "$scale"
    win=$(find_window "$title") || fail "no window titled \"$title\""
    check_calculator
    ;;

  theme)
    start_display
    JUVCALC_THEME=high-contrast start_calc
    win=$(find_window "$title") || fail "no window titled \"$title\""
    expect_text hc-display "0."
    expect_text hc-keyC "C"
    shot start
    expect_black_and_white "$shots/$case_name-start.png"
    kill "$calc_pid"
    wait "$calc_pid" 2>/dev/null || true
    calc_pid=""
    # The information box: its text white on black, its button too.
    JUVCALC_THEME=high-contrast start_calc /i
    win=$(find_window "Ozmik Info") || fail "no message box titled \"Ozmik Info\""
    read -r width height < <(xwininfo -id "$win" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
    shot box
    expect_black_and_white "$shots/$case_name-box.png"
    "$tool" text "$work/ref.ppm" 400 40 "MS Sans Serif" r 11 FFFFFF 000000 l t \
      "This program made by Ozmik."
    convert "$work/ref.ppm" -trim +repage "$work/ref.png"
    convert "$shots/$case_name-box.png" -crop "$((width - 24))x20+12+14" +repage -trim +repage \
      "$work/got.png"
    diff=$(compare -metric AE "$work/got.png" "$work/ref.png" null: 2>&1 || true)
    [ "$diff" = "0" ] || fail "the box does not say \"This program made by Ozmik.\" white on black ($diff)"
    click $((width / 2)) $((height - 23))
    wait_exit
    [ "$exit_code" = 0 ] || fail "exit code $exit_code after OK, not 0"
    ;;

  desktop)
    # GNOME's setting, read from a settings file of the test's own instead of the user's, on a
    # session bus of the test's own: without one the program does not look.
    start_display
    mkdir -p "$work/config/glib-2.0/settings"
    printf '[org/gnome/desktop/a11y/interface]\nhigh-contrast=true\n' \
      >"$work/config/glib-2.0/settings/keyfile"
    # Read only on a GNOME-like desktop.
    export GSETTINGS_BACKEND=keyfile XDG_CONFIG_HOME=$work/config XDG_CURRENT_DESKTOP=ubuntu:GNOME
    program=$juvcalc
    juvcalc=dbus-run-session
    start_calc -- "$program"
    win=$(find_window "$title") || fail "no window titled \"$title\""
    expect_text hc-display "0."
    expect_text hc-keyC "C"
    "$tool" close "$win"
    wait_exit
    [ "$exit_code" = 0 ] || fail "exit code $exit_code after closing the window, not 0"
    # On another desktop GNOME's setting is not the desktop's: the calculator starts in its own
    # colours, and nothing of GLib is loaded to read it.
    XDG_CURRENT_DESKTOP=KDE NO_AT_BRIDGE=1 start_calc -- "$program"
    win=$(find_window "$title") || fail "no window on another desktop"
    expect_text display "0."
    expect_text keyC "C"
    calc=$(pgrep -P "$calc_pid" -x "$(basename "$program")") || fail "no program in the session"
    grep -q juvcalc-accessibility "/proc/$calc/maps" &&
      fail "the accessibility module is loaded on another desktop"
    "$tool" close "$win"
    wait_exit
    [ "$exit_code" = 0 ] || fail "exit code $exit_code after closing the window, not 0"
    ;;

  *)
    fail "unknown case"
    ;;
esac
echo "desktop.$case_name: passed"

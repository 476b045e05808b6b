#!/usr/bin/env bash
# The desktop program at a larger scale: the real juvcalc under a private Xvfb (the shared pieces
# are in desktop-lib.sh), its window measured and its texts compared with the same texts rendered
# at twice their size.
#
#   scale-test.sh CASE JUVCALC DESKTOP_TOOL SHOTS_DIR
#
# CASE: option (--scale 2), xft (the Xft.dpi resource at 192 dpi), sources (which setting wins),
# info (the message box).
set -euo pipefail

case_name=scale-$1
juvcalc=$2
tool=$3
shots=$4
mkdir -p "$shots"

scale=2
screen=1600x1200x24
unset JUVCALC_SCALE GDK_SCALE
# shellcheck source=desktop-lib.sh
source "$(dirname "$0")/desktop-lib.sh"

title="JUV Calc 0.94 for QVA"

# The client area of window $1, "W H".
client_size() {
  xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}'
}

# Checks the window of a calculator started at scale 2: its size, fixed, and what it shows.
check_double() {
  local size hints
  size=$(client_size "$win")
  [ "$size" = "638 568" ] || fail "client area ${size/ /x}, not 638x568"
  hints=$(xprop -id "$win" WM_NORMAL_HINTS)
  grep -q "minimum size: 638 by 568" <<<"$hints" || fail "no fixed minimum size: $hints"
  grep -q "maximum size: 638 by 568" <<<"$hints" || fail "no fixed maximum size: $hints"
  expect_text display "0."
  expect_text y "0"
  expect_text m "0"
  expect_text key7 "7"
  expect_text keyC "C"
}

# Sets the desktop's resources to the lines given (none: no resources).
resources() {
  printf '%s\n' "$@" | xrdb -nocpp -load -
}

case $1 in
  option)
    start_display
    start_calc --scale 2
    win=$(find_window "$title") || fail "no window titled \"$title\""
    check_double
    shot start
    # The clicks land on the keys they aim at, and the display answers at its size.
    press 7 + 8 =
    expect_text display "15."
    press C 1 2 3 4 5 6 7
    expect_text display "1'234'567."
    shot keys
    ;;

  xft)
    start_display
    resources "Xft.dpi: 192"
    start_calc
    win=$(find_window "$title") || fail "no window titled \"$title\""
    check_double
    shot start
    ;;

  sources)
    # The first of --scale, JUVCALC_SCALE, Xft.dpi and GDK_SCALE that is set decides.
    start_display
    while read -r arguments environment dpi expected; do
      [ "$arguments" = - ] && arguments=""
      if [ "$dpi" = - ]; then resources; else resources "Xft.dpi: $dpi"; fi
      # shellcheck disable=SC2086
      env $environment "$juvcalc" $arguments >"$work/calc.out" 2>"$work/calc.err" &
      calc_pid=$!
      win=$(find_window "$title") || fail "no window for \"$arguments\" $environment, dpi $dpi"
      size=$(client_size "$win")
      [ "${size/ /x}" = "$expected" ] ||
        fail "\"$arguments\" $environment, dpi $dpi: client area ${size/ /x}, not $expected"
      kill "$calc_pid"
      wait "$calc_pid" 2>/dev/null || true
      calc_pid=""
      for _ in $(seq 600); do
        xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 || break
        sleep 0.1
      done
    done <<'EOF'
-              GDK_SCALE=                         -   319x284
-              GDK_SCALE=                         120 399x355
--scale=1.5    GDK_SCALE=                         192 479x426
--scale=1      JUVCALC_SCALE=2                    192 319x284
-              JUVCALC_SCALE=1.75                 192 558x497
-              JUVCALC_SCALE=large                144 479x426
-              GDK_SCALE=3                        144 479x426
-              GDK_SCALE=3                        -   957x852
EOF
    ;;

  info)
    # The message box at scale 1, then at scale 2: twice the size, with its text at twice the size.
    start_display
    start_calc /i
    win=$(find_window "Ozmik Info") || fail "no message box titled \"Ozmik Info\""
    read -r width height < <(client_size "$win")
    xdotool mousemove --window "$win" $((width / 2)) $((height - 23)) click 1
    wait_exit
    start_calc --scale 2 /i
    win=$(find_window "Ozmik Info") || fail "no message box at scale 2"
    [ -z "$(xdotool search --onlyvisible --name "$title" 2>/dev/null || true)" ] ||
      fail "the calculator started too: --scale hid /i"
    size=$(client_size "$win")
    [ "$size" = "$((2 * width)) $((2 * height))" ] ||
      fail "the box is ${size/ /x} at scale 2, at scale 1 ${width}x${height}"
    shot box
    "$tool" text "$work/ref.ppm" 800 80 "MS Sans Serif" r 22 000000 D4D0C8 l t \
      "This program made by Ozmik."
    convert "$work/ref.ppm" -trim +repage "$work/ref.png"
    convert "$shots/$case_name-box.png" -crop "$((2 * width - 48))x40+24+28" +repage -trim +repage \
      "$work/got.png"
    diff=$(compare -metric AE "$work/got.png" "$work/ref.png" null: 2>&1 || true)
    [ "$diff" = "0" ] || fail "the box does not say \"This program made by Ozmik.\" ($diff)"
    click $((width / 2)) $((height - 23))
    wait_exit
    [ "$exit_code" = 0 ] || fail "exit code $exit_code after OK, not 0"
    ;;

  *)
    fail "unknown case"
    ;;
esac
echo "desktop.$case_name: passed"

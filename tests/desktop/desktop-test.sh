#!/usr/bin/env bash
# The desktop tests: the real juvcalc under a private Xvfb, worked with real X events (xdotool)
# and checked on screen (the shared pieces are in desktop-lib.sh).
#
#   desktop-test.sh CASE JUVCALC DESKTOP_TOOL SHOTS_DIR
#
# CASE: window, keys, formula, hover, tooltip, info, close, no-display. Screenshots and, on a
# failure, the compared images are left in SHOTS_DIR.
set -euo pipefail

case_name=$1
juvcalc=$2
tool=$3
shots=$4
mkdir -p "$shots"

# shellcheck source=desktop-lib.sh
source "$(dirname "$0")/desktop-lib.sh"

case $case_name in
  window)
    start_main
    read -r width height < <(xwininfo -id "$win" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
    [ "$width $height" = "319 284" ] || fail "client area ${width}x${height}, not 319x284"
    hints=$(xprop -id "$win" WM_NORMAL_HINTS)
    grep -q "minimum size: 319 by 284" <<<"$hints" || fail "no fixed minimum size: $hints"
    grep -q "maximum size: 319 by 284" <<<"$hints" || fail "no fixed maximum size: $hints"
    # A dialog frame: movable and closable only.
    motif=$(xprop -id "$win" _MOTIF_WM_HINTS)
    grep -q "= 0x3, 0x24, 0x1a, 0x0, 0x0" <<<"$motif" || fail "not a dialog frame: $motif"
    class=$(xprop -id "$win" WM_CLASS)
    grep -q '"juvcalc"' <<<"$class" || fail "window class: $class"
    icon=$(xprop -id "$win" _NET_WM_ICON)
    grep -qE "Icon \(48 x 48\)|= 48, 48," <<<"$icon" || fail "the window has no 48 x 48 icon"
    # The start-up texts; the clock stays empty for its first second. The entry field has the
    # focus, its text selected (white on the blue highlight), so typing replaces it.
    expect_text display "0."
    expect_text entry "0" FFFFFF 0A246A
    expect_text y "0"
    expect_text m "0"
    shot start
    # The layout of the window, by the colours it shows: at a point of the form, or at a point
    # this far right of and below a control's top left corner.
    locate DigitPadPanel KeyOne MemoryKeysPanel
    while read -r control dx dy colour what; do
      if [ "$control" = form ]; then
        x=$dx y=$dy
      else
        read -r x y <<<"$(inside "$control" "$dx" "$dy")"
      fi
      got=$(pixel "$shots/$case_name-start.png" "$x" "$y")
      [ "$got" = "$colour" ] || fail "$what at $x,$y is $got, not $colour"
    done <<'EOF'
form            5   5   000080 the navy form
Display         0   0   000000 the display's thin border
Display         130 5   C0C0C0 the display's grey face
DigitPadPanel   28  10  000000 the digit pad's black panel
KeyOne          4   4   D4D0C8 the face of key 1
KeyOne          0   0   000000 the thin border of key 1
KeyOne          1   1   FFFFFF the raised edge of key 1
EntryEdit       5   0   808080 the entry field's sunken edge, outer ring
EntryEdit       1   5   404040 the entry field's sunken edge, inner ring
EntryEdit       130 15  FFFFFF the entry field's white face
MemoryKeysPanel 15  18  000080 the memory keys' navy panel
EOF
    # The clock fills in after the first second: yellow digits in the navy panel (a minute
    # without them is a hang).
    locate ClockTextPanel
    read -r x y w h <<<"${bounds[ClockTextPanel]}"
    for _ in $(seq 300); do
      shot clock
      yellow=$(convert "$shots/$case_name-clock.png" \
        -crop "$((w - 2))x$((h - 2))+$((x + 1))+$((y + 1))" +repage \
        -fill black +opaque '#FFFF00' -format '%[fx:mean>0?1:0]' info:)
      [ "$yellow" = 1 ] && break
      sleep 0.2
    done
    [ "$yellow" = 1 ] || fail "the clock shows nothing after a minute"
    ;;

  keys)
    start_main
    press 7 + 8 = MS
    expect_text display "15."
    expect_text y "7"
    expect_text m "15"
    expect_text entry "15"
    press 9 x^2 /-/
    expect_text display "-81."
    press C 1 2 3 4 5 6 7
    expect_text display "1'234'567."
    expect_text y "0"
    expect_text entry "1234567"
    # A quick second click is a double click to X, and still a second key press.
    point_at 8
    xdotool click --repeat 2 --delay 80 1
    expect_text display "123'456'788."
    press "<="
    press 9
    expect_text display "123'456'789."
    press "<=" "<="
    expect_text display "1'234'567."
    shot keys
    # The Symbol face's keys: "O" and "D" (Omicron and Delta) are the sixth and fifth operators.
    press C 2 O 3 =
    expect_text display "4."
    press C 9 D 3 =
    expect_text display "8."
    ;;

  formula)
    start_main
    # A formula typed into the entry field is evaluated on Enter, in degrees once "G" is chosen.
    enter_formula() {
      press EntryEdit
      xdotool key End
      xdotool key --repeat 12 --delay 10 BackSpace
      xdotool type --delay 30 "$1"
      xdotool key Return
    }
    # Tab goes round from the entry field, where the focus starts, past the 14 digit and memory
    # keys after it, to the first tab stop, the "G" radio box; Space checks it.
    xdotool mousemove --window "$win" 5 280
    xdotool key --repeat 15 --delay 20 Tab
    xdotool key space
    enter_formula "cos(180)"
    expect_text display "-1."
    press RadioR
    enter_formula "2*3"
    expect_text display "6."
    enter_formula "1/0"
    expect_text display "Error. "
    shot formula
    ;;

  hover)
    start_main
    expect_text display "0."
    # The display's text takes the menu-bar colour under the pointer and gives it back after.
    point_at Display
    expect_text display "0." D4D0C8
    shot hover
    xdotool mousemove --window "$win" 5 5
    expect_text display "0."
    ;;

  tooltip)
    start_main
    # The tooltip shown now: a small override-redirect window of its own; nothing when none is.
    shown_tip() {
      xwininfo -root -children | awk '/^ +0x/ {print $1}' | while read -r id; do
        [ "$((id))" = "$win" ] && continue
        info=$(xwininfo -id "$id")
        if grep -q "Map State: IsViewable" <<<"$info" &&
          grep -q "Override Redirect State: yes" <<<"$info"; then
          echo "$id"
        fi
      done | head -1
    }
    # Waits for a tooltip to show; a minute without it is a hang.
    wait_tip() {
      tip=""
      local shown_by=$((SECONDS + 60))
      while [ "$SECONDS" -lt "$shown_by" ]; do
        tip=$(shown_tip)
        [ -n "$tip" ] && return 0
        sleep 0.1
      done
      fail "no tooltip over $1"
    }
    # The tooltip shows $2 in the tooltip's font and colours; its screenshot is $1.
    expect_tip_text() {
      import -window "$tip" "$shots/$case_name-$1.png"
      tw=$(identify -format '%w' "$shots/$case_name-$1.png")
      th=$(identify -format '%h' "$shots/$case_name-$1.png")
      "$tool" text "$work/ref.ppm" 300 40 "MS Sans Serif" r 11 000000 FFFFE1 l t "$2"
      convert "$work/ref.ppm" -trim +repage "$work/ref.png"
      convert "$shots/$case_name-$1.png" -crop "$((tw - 2))x$((th - 2))+1+1" +repage -trim +repage \
        "$work/got.png"
      diff=$(compare -metric AE "$work/got.png" "$work/ref.png" null: 2>&1 || true)
      [ "$diff" = "0" ] || {
        cp "$work/got.png" "$shots/$case_name-$1-shown.png"
        cp "$work/ref.png" "$shots/$case_name-$1-expected.png"
        fail "the tooltip does not show \"$2\" (pixels differing: $diff)"
      }
    }
    # Waits up to 5 s for the tooltip to go.
    expect_tip_gone() {
      for _ in $(seq 50); do [ -z "$(shown_tip)" ] && return 0; sleep 0.1; done
      fail "the tooltip still shows after $1"
    }

    # C keeps its own.
    point_at KeyClear
    wait_tip '"C"'
    expect_tip_text tip "Отчистить"

    # Another key shows its name and the key that presses it, as juvcalc-script's `tooltip`
    # has it, below the key: not over the key the pointer is on.
    said=$(printf 'tooltip KeyDivide\n' | "$JUVCALC_SCRIPT" | sed -n 's/^tooltip: //p')
    [ -n "$said" ] || fail "juvcalc-script gives \"/\" no tooltip"
    point_at KeyDivide
    sleep 0.3
    wait_tip '"/"'
    expect_tip_text divide-tip "$said"
    shot divide-tip-window
    import -window root "$shots/$case_name-divide-tip-screen.png"
    eval "$(xdotool getwindowgeometry --shell "$tip" | sed 's/^/TIP_/')"
    eval "$(xdotool getwindowgeometry --shell "$win" | sed 's/^/WIN_/')"
    read -r left top width height <<<"${bounds[KeyDivide]}"
    key_bottom=$((WIN_Y + (top + height) * scale))
    key_top=$((WIN_Y + top * scale))
    [ "$TIP_Y" -ge "$key_bottom" ] || [ $((TIP_Y + TIP_HEIGHT)) -le "$key_top" ] ||
      fail "the tooltip (y $TIP_Y to $((TIP_Y + TIP_HEIGHT))) stands over the key (y $key_top to $key_bottom)"

    # A click on the key takes it away, and so does a key of the keyboard.
    xdotool click 1
    expect_tip_gone "a click on the key"
    expect_text display "0."
    point_at KeyMultiply
    sleep 0.3
    wait_tip '"x"'
    xdotool key 5
    expect_tip_gone "a key pressed"
    ;;

  info)
    start_display
    start_calc /i
    win=$(find_window "Ozmik Info") || fail "no message box titled \"Ozmik Info\""
    [ -z "$(xdotool search --onlyvisible --name "JUV Calc" 2>/dev/null || true)" ] ||
      fail "the calculator started too"
    read -r width height < <(xwininfo -id "$win" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
    shot box
    "$tool" text "$work/ref.ppm" 400 40 "MS Sans Serif" r 11 000000 D4D0C8 l t \
      "This program made by Ozmik."
    convert "$work/ref.ppm" -trim +repage "$work/ref.png"
    convert "$shots/$case_name-box.png" -crop "$((width - 24))x20+12+14" +repage -trim +repage "$work/got.png"
    diff=$(compare -metric AE "$work/got.png" "$work/ref.png" null: 2>&1 || true)
    [ "$diff" = "0" ] || fail "the box does not say \"This program made by Ozmik.\" ($diff)"
    # One OK button, centred at the bottom.
    [ "$(pixel "$shots/$case_name-box.png" $((width / 2 - 25)) $((height - 23)))" = "D4D0C8" ] ||
      fail "no button face at the bottom of the box"
    click $((width / 2)) $((height - 23))
    wait_exit
    [ "$exit_code" = 0 ] || fail "exit code $exit_code after OK, not 0"
    ;;

  close)
    start_main
    expect_text display "0."
    # Escape is a key like any other: it does not close the window, and a click after it is
    # taken. (On G, not on a digit: Escape is C, whose reset of the formula evaluates 60 ms later
    # and would overwrite a digit clicked sooner.)
    xdotool mousemove --window "$win" 5 280 key Escape
    press RadioG
    expect_radio RadioG
    kill -0 "$calc_pid" 2>/dev/null || fail "Escape ended the program"
    "$tool" close "$win"
    wait_exit
    [ "$exit_code" = 0 ] || fail "exit code $exit_code after closing the window, not 0"
    ;;

  no-display)
    rc=0
    env -u DISPLAY "$juvcalc" >"$work/out" 2>"$work/err" || rc=$?
    [ "$rc" != 0 ] || fail "exit code 0 without a display"
    [ ! -s "$work/out" ] || fail "it wrote to standard output: $(cat "$work/out")"
    [ "$(wc -l <"$work/err")" = 1 ] || fail "not one line on standard error: $(cat "$work/err")"
    grep -qi "display" "$work/err" || fail "the line does not name the display: $(cat "$work/err")"
    ;;

  *)
    fail "unknown case"
    ;;
esac
echo "desktop.$case_name: passed"

# What a Windows screen reader is told of juvcalc.exe, read from another program through oleacc
# (accessible-names.exe, built here on first use). Sourced by run.sh, in its Wine prefix and
# under its X server, with its pass, fail, click, wait_exit, wine, build and title.
#  - Every visible control carries the accessible name the calculator gives it and its text as
#    value: the names and texts of juvcalc-script.exe's `accessible` lines from the same build
#    (the clock's text aside: the script's clock has not ticked yet).
#  - The keys' descriptions: what is printed on them and their shortcut.
#  - Each click that gives the display a text, the text it had included, raises a value change
#    event of the display ("Result"), whose value is then the display's text that `show` of
#    juvcalc-script.exe gives after the same clicks.
#  - In the history window then, the list reads its selected entry and each entry reads
#    "LEFT equals RESULT", as juvcalc-script.exe's `accessible` and `history` have them.

# The lines `"NAME"` or `"NAME" TEXT`, sorted: the reader walks the windows in their stacking
# order, the script in Tab order.
accessible_lines() {
  tr -d '\r' | sed -e 's/^"Clock" .*/"Clock"/' | LC_ALL=C sort
}

if ! cmake --build "$build" -j2 --target accessible-names > /dev/null; then
  fail "accessible-names.exe builds"
else
  reader=("${wine[@]}" "$build/accessible-names.exe")
  "${wine[@]}" "$build/juvcalc.exe" --no-state &
  app=$!
  wid=$(timeout 120 xdotool search --sync --onlyvisible --name "^$title\$" 2> /dev/null | head -1)
  if [ -z "$wid" ]; then
    fail "juvcalc.exe starts for the screen reader checks"
  else
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    cx=$((X + 3))
    cy=$((Y + 3 + 19))
    sleep 1
    expected=$(printf 'accessible\n' | "${wine[@]}" "$build/juvcalc-script.exe" | tr -d '\r' |
      sed -n 's/^accessible: [a-z ]* \("[^"]*"\) \[[^]]*\]/\1/p' | accessible_lines)
    got=$("${reader[@]}" "$title" | accessible_lines)
    if [ "$(printf '%s\n' "$expected" | wc -l)" -gt 40 ] && [ "$got" = "$expected" ]; then
      pass "a screen reader reads every control's name and text, as juvcalc-script's accessible"
    else
      fail "a screen reader reads every control's name and text, as juvcalc-script's accessible"
      diff <(printf '%s\n' "$expected") <(printf '%s\n' "$got") | sed 's/^/  /'
    fi

    # Descriptions: what is printed on the control, and its shortcut.
    described=$("${reader[@]}" --descriptions "$title" | tr -d '\r')
    missing=()
    for line in '"Change sign" /-/, shortcut F9' '"Clear" C, shortcut Escape' \
      '"Memory store" MS, shortcut Ctrl+M' '"Radians" R, shortcut F4' '"Exchange X and Y" YX'; do
      printf '%s\n' "$described" | grep -qFx "$line" || missing+=("$line")
    done
    [ "${#missing[@]}" = 0 ] && pass "a screen reader reads the keys' captions and shortcuts" ||
      fail "a screen reader reads the keys' captions and shortcuts: missing ${missing[*]}"

    # 7 and = twice give "7." three times, C twice "0." twice.
    clicks=(C 7 = = x^2 Sqrt /-/ C C)
    mapfile -t shown < <(for key in "${clicks[@]}"; do printf 'click %s\nshow\n' "$key"; done |
      "${wine[@]}" "$build/juvcalc-script.exe" | tr -d '\r' | sed -n 's/^display: //p')
    events=$("${reader[@]}" --click "$title" "${clicks[@]}" | tr -d '\r')
    announced=yes
    for i in "${!clicks[@]}"; do
      block=$(printf '%s\n' "$events" | awk -v n=$((i + 1)) '/^click / {k++; next} k == n')
      if [ -z "$block" ] || printf '%s\n' "$block" | grep -qvFx "change \"Result\" ${shown[$i]}"; then
        announced=no
        echo "  after ${clicks[*]:0:i+1}: expected the display's \"${shown[$i]}\"," \
          "got: ${block:-no event}" | tr '\n' ' '
        echo
      fi
    done
    [ "$announced" = yes ] && [ "${#shown[@]}" = "${#clicks[@]}" ] &&
      pass "each click of ${clicks[*]} tells a screen reader the display's text, a repeated one too" ||
      fail "each click of ${clicks[*]} tells a screen reader the display's text, a repeated one too"

    # The history window after those clicks: the list reads its selected entry, and each entry
    # reads "LEFT equals RESULT", in the order of juvcalc-script's history.
    xdotool key ctrl+h
    if [ -z "$(timeout 20 xdotool search --sync --onlyvisible --name '^History$' 2> /dev/null)" ]; then
      fail "Ctrl+H shows the history window for the screen reader checks"
    else
      sleep 0.5
      script=$({
        for key in "${clicks[@]}"; do printf 'click %s\n' "$key"; done
        printf 'key Ctrl+H\naccessible\nhistory\n'
      } | "${wine[@]}" "$build/juvcalc-script.exe" | tr -d '\r')
      expected=$(
        printf '%s\n' "$script" |
          sed -n '/^accessible: frame "History"/,$ s/^accessible: [a-z ]* \("[^"]*"\) \[[^]]*\]/\1/p'
        printf '%s\n' "$script" | sed -n 's/^history: \(.*\) = \(.*\)$/item "\1 equals \2"/p'
      )
      got=$("${reader[@]}" History | tr -d '\r')
      if [ "$(printf '%s\n' "$expected" | grep -c '^item ')" -ge 3 ] && [ "$got" = "$expected" ]; then
        pass "a screen reader reads the history window's list and entries"
      else
        fail "a screen reader reads the history window's list and entries"
        diff <(printf '%s\n' "$expected") <(printf '%s\n' "$got") | sed 's/^/  /'
      fi
    fi

    click 309 -10
    wait_exit "$app"
  fi
  kill "$app" 2> /dev/null
fi

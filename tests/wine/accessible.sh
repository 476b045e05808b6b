# What a Windows screen reader is told of juvcalc.exe, read from another program through oleacc
# (accessible-names.exe, built here on first use). Sourced by run.sh, in its Wine prefix and
# under its X server, with its pass, fail, click, locate, centre, wait_exit, wine, build, root and
# title. No name, caption or shortcut is written here: each is what the programs tell, and the
# controls are found where juvcalc-script.exe's `where` says they stand.
#  - Every visible control carries the accessible name the calculator gives it and its text as
#    value: the names and texts of juvcalc-script.exe's `accessible` lines from the same build
#    (the clock's text aside: the script's clock has not ticked yet).
#  - The keys' descriptions: their name and, in brackets, the key that presses them (as their
#    tooltips, `tooltip` of juvcalc-script.exe); each shortcut named presses its key.
#  - Each click that gives the display a text, the text it had included, raises one value change
#    event of the display (C, which shows "0." twice, too), whose value is then the display's
#    text that `show` of juvcalc-script.exe gives after the same clicks; MS raises one of the M
#    panel, whose value is then M's.
#  - In the history window then, the list reads its selected entry and each entry reads
#    "LEFT equals RESULT", as juvcalc-script.exe's `accessible` and `history` have them.
#  - After a typed formula fails, the entry field's description says why and where, as
#    juvcalc-script.exe's `describe EntryEdit` does.

# The lines `"NAME"` or `"NAME" TEXT`, sorted: the reader walks the windows in their stacking
# order, the script in Tab order. The clock's line is cut to its name.
accessible_lines() {
  tr -d '\r' | awk -v clock="$clock" 'index($0, clock " ") == 1 { $0 = clock } 1' | LC_ALL=C sort
}
# "X,Y", the middle of a located control, as the reader takes a point.
point() { centre "$1" | tr ' ' ,; }
# The quoted name of the control at the middle of a located control, as the reader reads it.
name_at() {
  "${reader[@]}" --at "$title" "$(point "$1")" | tr -d '\r' | sed 's/^\("[^"]*"\).*/\1/'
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
    # Clear, 7, equals twice ("7." three times), square, square root, change sign and clear
    # twice ("0." twice).
    clicks=(KeyClear KeySeven KeyEquals KeyEquals KeySquare KeySqrt KeySign KeyClear KeyClear)
    locate ClockTextPanel "${clicks[@]}"
    clock=$(name_at ClockTextPanel)
    display=$(name_at Display)
    expected=$(printf 'accessible\n' | "${wine[@]}" "$build/juvcalc-script.exe" | tr -d '\r' |
      sed -n 's/^accessible: [a-z ]* \("[^"]*"\) \[[^]]*\]/\1/p' | accessible_lines)
    got=$("${reader[@]}" "$title" | accessible_lines)
    if [ "$(printf '%s\n' "$expected" | wc -l)" -gt 40 ] && [ "$got" = "$expected" ]; then
      pass "a screen reader reads every control's name and text, as juvcalc-script's accessible"
    else
      fail "a screen reader reads every control's name and text, as juvcalc-script's accessible"
      diff <(printf '%s\n' "$expected") <(printf '%s\n' "$got") | sed 's/^/  /'
    fi

    # Descriptions: a key's or radio button's is its tooltip, "NAME [KEY]" or "NAME", as
    # juvcalc-script.exe's `tooltip` has it (C's own tooltip aside); other controls have none.
    # A KEY longer than one character (one is typed on a focused key) is a shortcut, which does
    # in juvcalc-script.exe what a click on its control does, and there are as many as the face
    # has rows with a shortcut.
    wrong=() captions=() shortcuts=()
    while IFS=$'\t' read -r name kind text description; do
      shortcut="" expected=""
      if [ "$kind" = Button ]; then
        tip=$(printf 'tooltip %s\n' "$text" | "${wine[@]}" "$build/juvcalc-script.exe" |
          tr -d '\r' | sed -n 's/^tooltip: *//p')
        # A tooltip of its own (C's) is no description: C's is like the others'.
        expected=$tip
        [ "$tip" != "$name" ] && [ "$tip" = "${tip% \[*\]}" ] && expected="$name [${description##* \[}"
      fi
      case $description in
        *" ["??*"]") shortcut=${description##* \[} shortcut=${shortcut%]} ;;
      esac
      [ "$description" = "$expected" ] || wrong+=("\"$name\" \"$description\", not \"$expected\"")
      [ -n "$shortcut" ] && captions+=("$text") shortcuts+=("$shortcut")
    done < <("${reader[@]}" --descriptions "$title" | tr -d '\r')
    rows=$(grep -c '\.Shortcut = ' "$root/src/calculator/Face.h")
    [ "${#wrong[@]}" = 0 ] && [ "${#shortcuts[@]}" = "$rows" ] &&
      pass "a screen reader reads the keys' captions and shortcuts" || {
      fail "a screen reader reads the keys' captions and shortcuts"
      printf '  %s\n' "${wrong[@]}" "${#shortcuts[@]} shortcuts (${shortcuts[*]}), $rows in the face"
    }
    # Each key clicked and its shortcut pressed in a fresh calculator showing 56 with 36 in M,
    # once in radians and once in degrees: there every key changes something (a radio box in one
    # of the two), so a shortcut of another key, or of none, shows.
    by() {
      local press=$1 key radio
      shift
      for key in "$@"; do
        for radio in RadioR RadioG; do
          printf 'type 12*3\nenter\nwait 200\nclick KeyMS\ntype 56\nenter\nwait 200\n'
          printf 'click %s\n%s %s\nshow\nrestart\n' "$radio" "$press" "$key"
        done
      done | "${wine[@]}" "$build/juvcalc-script.exe" 2>&1 | tr -d '\r'
    }
    clicked=$(by click "${captions[@]}")
    pressed=$(by key "${shortcuts[@]}")
    if [ "${#shortcuts[@]}" -gt 0 ] && [ "$pressed" = "$clicked" ]; then
      pass "each shortcut a screen reader reads presses its key"
    else
      fail "each shortcut a screen reader reads presses its key (${shortcuts[*]} for ${captions[*]})"
      diff <(printf '%s\n' "$clicked") <(printf '%s\n' "$pressed") | sed 's/^/  /'
    fi

    mapfile -t shown < <(for key in "${clicks[@]}"; do printf 'click %s\nshow\n' "$key"; done |
      "${wine[@]}" "$build/juvcalc-script.exe" | tr -d '\r' | sed -n 's/^display: //p')
    points=()
    for key in "${clicks[@]}"; do points+=("$(point "$key")"); done
    events=$("${reader[@]}" --click "$title" "${points[@]}" | tr -d '\r')
    announced=yes
    [ -n "$display" ] || announced=no
    for i in "${!clicks[@]}"; do
      block=$(printf '%s\n' "$events" | awk -v n=$((i + 1)) '/^click / {k++; next} k == n')
      if [ "$block" != "change $display ${shown[$i]}" ]; then
        announced=no
        echo "  after ${clicks[*]:0:i+1}: expected the display's \"${shown[$i]}\"," \
          "got: ${block:-no event}" | tr '\n' ' '
        echo
      fi
    done
    [ "$announced" = yes ] && [ "${#shown[@]}" = "${#clicks[@]}" ] &&
      pass "each click of ${clicks[*]} tells a screen reader the display's text once, a repeated one too" ||
      fail "each click of ${clicks[*]} tells a screen reader the display's text once, a repeated one too"
    # MS then: M's new value, by the M panel's value.
    locate KeyMS MemoryValuePanel
    memory=$(name_at MemoryValuePanel)
    stored=$({
      for key in "${clicks[@]}"; do printf 'click %s\n' "$key"; done
      printf 'click 7\nclick KeyMS\nshow\n'
    } | "${wine[@]}" "$build/juvcalc-script.exe" | tr -d '\r' | sed -n 's/^m: //p')
    events=$("${reader[@]}" --click "$title" "$(point KeySeven)" "$(point KeyMS)" | tr -d '\r')
    block=$(printf '%s\n' "$events" | awk '/^click / {k++; next} k == 2')
    [ "$block" = "change $memory $stored" ] &&
      pass "MS tells a screen reader M's new value" ||
      fail "MS tells a screen reader M's new value: expected \"change $memory $stored\", got: ${block:-no event}"

    # The history window after those clicks: the list reads its selected entry, and each entry
    # reads "LEFT equals RESULT", in the order of juvcalc-script's history. The script's
    # `accessible` gives the calculator's window, then after Ctrl+H both: the history window's
    # lines are the second's beyond the first's (`show` stands between them), and its frame's
    # name is its title.
    script=$({
      for key in "${clicks[@]}"; do printf 'click %s\n' "$key"; done
      printf 'accessible\nshow\nkey Ctrl+H\naccessible\nhistory\n'
    } | "${wine[@]}" "$build/juvcalc-script.exe" | tr -d '\r')
    calculator=$(printf '%s\n' "$script" | sed '/^display: /,$d' | grep -c '^accessible: ')
    names=$(printf '%s\n' "$script" | sed '1,/^display: /d' |
      sed -n 's/^accessible: [a-z ]* \("[^"]*"\) \[[^]]*\]/\1/p' | tail -n +$((calculator + 1)))
    history_title=$(printf '%s\n' "$names" | head -1 | sed 's/^"\([^"]*\)".*/\1/')
    xdotool key ctrl+h
    if [ -z "$history_title" ] || [ -z "$(timeout 20 xdotool search --sync --onlyvisible \
      --name "^$history_title\$" 2> /dev/null)" ]; then
      fail "Ctrl+H shows the history window for the screen reader checks (\"$history_title\")"
    else
      sleep 0.5
      expected=$(
        printf '%s\n' "$names"
        printf '%s\n' "$script" | sed -n 's/^history: \(.*\) = \(.*\)$/item "\1 equals \2"/p'
      )
      got=$("${reader[@]}" "$history_title" | tr -d '\r')
      if [ "$(printf '%s\n' "$expected" | grep -c '^item ')" -ge 3 ] && [ "$got" = "$expected" ]; then
        pass "a screen reader reads the history window's list and entries"
      else
        fail "a screen reader reads the history window's list and entries"
        diff <(printf '%s\n' "$expected") <(printf '%s\n' "$got") | sed 's/^/  /'
      fi
    fi

    # A typed formula that fails: the entry field's description says why and where, as
    # juvcalc-script.exe's `describe EntryEdit` has it after the same formula.
    xdotool search --onlyvisible --name "^$history_title\$" > /dev/null 2>&1 && xdotool key ctrl+h
    sleep 0.4
    press EntryEdit
    xdotool key End
    xdotool key --repeat 30 BackSpace
    xdotool type --delay 50 '2+*3'
    xdotool key Return
    sleep 0.6
    why=$(printf 'type 2+*3\nenter\nwait 200\ndescribe EntryEdit\n' |
      "${wine[@]}" "$build/juvcalc-script.exe" | tr -d '\r' | sed -n 's/^describe: *//p')
    told=$("${reader[@]}" --descriptions "$title" | tr -d '\r' | awk -F'\t' '$2 == "Edit" { print $4 }')
    [ -n "$why" ] && [ "$told" = "$why" ] &&
      pass "a screen reader is told why a typed formula failed: \"$why\"" ||
      fail "a screen reader is told why a typed formula failed (\"$told\", not \"$why\")"

    click 309 -10
    wait_exit "$app"
  fi
  kill "$app" 2> /dev/null
fi

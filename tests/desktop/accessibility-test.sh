#!/usr/bin/env bash
# The desktop program and screen readers: its AT-SPI tree, actions and events read with pyatspi
# in a private D-Bus session (accessibility-test.py), and a start that never waits for a bus
# that is missing or never answers.
#
#   accessibility-test.sh CASE JUVCALC JUVCALC_SCRIPT DESKTOP_TOOL SHOTS_DIR
#
# CASE: tree, off (NO_AT_BRIDGE=1), no-bus (the bridge's module never loaded), gone-bus,
# silent-bus, orca (Debian's Orca, beside a window manager, speaks each result computed from the
# keyboard and a failed formula's "Error." followed by why and where it failed, names the window
# again after Alt+Tab away and back and when a second calculator starts or goes, says each key the
# arrows move the focus to and a result typed on a focused key; its SPEECH OUTPUT lines are read
# from its debug log).
set -euo pipefail

case_name=accessibility-$1
juvcalc=$2
script=$3
tool=$4
shots=$5
mkdir -p "$shots"

# shellcheck source=desktop-lib.sh
source "$(dirname "$0")/desktop-lib.sh"

# The session's services (the accessibility bus, its registry) write only into the scratch
# folder.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.data" \
  XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/run" GSETTINGS_BACKEND=memory
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# The orca case runs its second half inside the private session it starts.
[ "$1" = orca-session ] || unset DBUS_SESSION_BUS_ADDRESS
unset AT_SPI_BUS_ADDRESS NO_AT_BRIDGE

# The display, trailing blank dropped, once juvcalc-script has run the lines $1 ("\n" between
# them) and waited out their delayed steps: what a screen reader should hear after the same
# inputs in the window.
display_after() {
  local shown
  shown=$(printf '%b\nwait 200\nshow\n' "$1" | "$script" | sed -n 's/^display: //p')
  echo "${shown% }"
}

# The window maps, the keys work, and the program ends with 0 when closed.
starts_and_works() {
  start_calc --no-state
  win=$(find_window "JUV Calc 0.94 for QVA") || fail "no window"
  press 7 + 8 =
  expect_text display "15."
  # Past the deadline the program still answers.
  sleep 1.5
  press C 4 x^2
  expect_text display "16."
  # With no bus to find, nothing of the bridge is loaded, not even after the deadline.
  if [ "${expect_unloaded:-}" = 1 ] && grep -q juvcalc-accessibility "/proc/$calc_pid/maps"; then
    fail "the accessibility module is loaded with no bus to find"
  fi
  "$tool" close "$win"
  wait_exit
  [ "$exit_code" = 0 ] || fail "exit code $exit_code after closing the window, not 0"
}

case $1 in
  tree)
    start_display
    dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/accessibility-test.py" tree \
      "$juvcalc" "$script" "$tool"
    ;;
  off)
    start_display
    NO_AT_BRIDGE=1 dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/accessibility-test.py" \
      off "$juvcalc" "$script" "$tool"
    ;;
  no-bus)
    # The program itself links none of the libraries of the bridge; its module does.
    linked=$(readelf -d "$juvcalc" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
    grep -E '^lib(glib|gio|gobject|gmodule|atk|atspi|dbus)' <<<"$linked" &&
      fail "juvcalc links the bridge's libraries: $(tr '\n' ' ' <<<"$linked")"
    module=$(dirname "$juvcalc")/juvcalc-accessibility.so
    readelf -d "$module" | grep -q 'NEEDED.*libatk-bridge' || fail "no bridge in $module"
    start_display
    expect_unloaded=1 starts_and_works
    NO_AT_BRIDGE=1 expect_unloaded=1 starts_and_works
    ;;
  gone-bus)
    # A session bus address whose socket is not there: the connection fails at once.
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/gone"
    start_display
    starts_and_works
    ;;
  silent-bus)
    # A session bus that takes the connection and never says a word. It notes whether the
    # window was on the screen when the program first came to it: the start never waits for
    # the bus, whatever the machine's speed.
    start_display
    /usr/bin/python3 -c '
import socket, subprocess, sys
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(8)
held = []
while True:
    held.append(server.accept()[0])
    if len(held) == 1:
        shown = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^JUV Calc "],
                               capture_output=True).stdout.strip()
        with open(sys.argv[2], "w") as note:
            note.write("shown\n" if shown else "not shown\n")
' "$work/silent" "$work/first-call" &
    silent_pid=$!
    trap 'kill $silent_pid 2>/dev/null || true; cleanup' EXIT
    for _ in $(seq 600); do [ -S "$work/silent" ] && break; sleep 0.1; done
    [ -S "$work/silent" ] || fail "the silent bus did not start in 60 s"
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/silent"
    starts_and_works
    for _ in $(seq 600); do [ -s "$work/first-call" ] && break; sleep 0.1; done
    [ -s "$work/first-call" ] || fail "the program never came to the silent bus"
    [ "$(cat "$work/first-call")" = shown ] || fail "the program came to the bus before its window showed"
    ;;
  orca)
    start_display
    dbus-run-session -- bash "$0" orca-session "$juvcalc" "$script" "$tool" "$shots"
    ;;
  orca-session)
    # Without speech-dispatcher Orca says speech is unavailable, and logs what it would say.
    SPEECHD_CMD=/bin/false /usr/bin/python3 "$(dirname "$0")/orca-run.py" -u "$work/orca" \
      -d braille --debug-file "$work/orca.log" >"$work/orca.out" 2>&1 &
    orca_pid=$!
    # Orca refuses to start while another of the user's runs, so a test run right after this
    # one needs this Orca gone, not just told to go.
    stop_orca() {
      kill "$orca_pid" 2>/dev/null || return 0
      for _ in $(seq 50); do kill -0 "$orca_pid" 2>/dev/null || return 0; sleep 0.1; done
      kill -KILL "$orca_pid" 2>/dev/null || true
      wait "$orca_pid" 2>/dev/null || true
    }
    trap 'stop_orca; kill "${wm_pid:-}" "${other_pid:-}" 2>/dev/null || true; cleanup' EXIT
    # Each wait below gives up only after a minute: a hang, not a slow machine.
    for _ in $(seq 600); do grep -q "Starting ATSPI registry" "$work/orca.log" 2>/dev/null && break; sleep 0.1; done
    grep -q "Starting ATSPI registry" "$work/orca.log" || fail "Orca did not start in 60 s: $(cat "$work/orca.out")"
    # A window manager, for Alt+Tab, and another program's window to switch to.
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 600); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.1; done
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || fail "openbox did not start in 60 s: $(cat "$work/openbox.log")"
    xmessage -geometry +0+0 "another program" &
    other_pid=$!
    find_window xmessage >/dev/null || fail "no xmessage window"

    # What Orca said from line $from of its log on, matching $1 (a pattern after the quote).
    from=0
    heard() { tail -n +"$((from + 1))" "$work/orca.log" | grep -c "SPEECH OUTPUT: '$1" || true; }
    listen() { from=$(wc -l <"$work/orca.log"); }
    # Waits for Orca to say something matching $1 since `listen`; $2 tells what it should have.
    expect_heard() {
      for _ in $(seq 600); do [ "$(heard "$1")" -ge 1 ] && return 0; sleep 0.1; done
      fail "Orca did not $2 in 60 s; it said: $(tail -n +"$((from + 1))" "$work/orca.log" | grep "SPEECH OUTPUT")"
    }
    # Waits for the desktop's focus to be on window $1 (or, with "not", elsewhere).
    focus_on() {
      local now
      for _ in $(seq 600); do
        now=$(xdotool getwindowfocus 2>/dev/null || true)
        if [ "$1" = not ] && [ "$now" != "$2" ]; then return 0; fi
        if [ "$1" != not ] && [ "$now" = "$1" ]; then return 0; fi
        sleep 0.1
      done
      fail "the focus did not move as Alt+Tab or the window manager should have moved it"
    }

    start_calc --no-state
    win=$(find_window "JUV Calc 0.94 for QVA") || fail "no window"
    accessible=$(printf 'accessible\n' | "$script")
    frame=$(sed -n 's/^accessible: frame "\([^"]*\)".*/\1/p' <<<"$accessible" | head -1)
    result=$(display_after 'type 12+5\nenter')
    # Said twice: after Enter, and after Enter again, the same result being news again.
    spoken() { grep -c "SPEECH OUTPUT: '.*$(sed 's/[.]/[.]/g' <<<"$result")'" "$work/orca.log" || true; }
    xdotool windowfocus --sync "$win"
    # The entry field, focused at start, is said by its name, as juvcalc-script's tree has it.
    entry=$(sed -n 's/^accessible: entry "\([^"]*\)".*/\1/p' <<<"$accessible")
    [ -n "$entry" ] || fail "juvcalc-script lists no entry field"
    for _ in $(seq 600); do grep -q "SPEECH OUTPUT: '.*$entry" "$work/orca.log" && break; sleep 0.1; done
    xdotool type --delay 50 "12+5"
    for times in 1 2; do
      xdotool key --window "$win" Return
      for _ in $(seq 600); do [ "$(spoken)" -ge "$times" ] && break; sleep 0.1; done
      [ "$(spoken)" -ge "$times" ] ||
        fail "Orca did not say \"$result\" (time $times) in 60 s; it said: $(grep "SPEECH OUTPUT" "$work/orca.log")"
    done

    # A formula that fails: "Error." as the result, then why and where, the entry field's new
    # description, in the words juvcalc-script's describe gives.
    reason=$(printf 'type 2+*3\nenter\nwait 200\ndescribe EntryEdit\n' | "$script" | sed -n 's/^describe: //p')
    [ -n "$reason" ] || fail "juvcalc-script gives no reason for 2+*3"
    xdotool key ctrl+a
    xdotool type --delay 50 "2+*3"
    listen
    xdotool key --window "$win" Return
    expect_heard ".*$reason" "say why 2+*3 failed"
    said=$(tail -n +"$((from + 1))" "$work/orca.log" | grep "SPEECH OUTPUT")
    error_at=$(grep -n "SPEECH OUTPUT: '.*Error" <<<"$said" | head -1 | cut -d: -f1)
    reason_at=$(grep -n "$reason" <<<"$said" | head -1 | cut -d: -f1)
    [ -n "$error_at" ] && [ "$error_at" -lt "$reason_at" ] ||
      fail "Orca did not say \"Error.\" before \"$reason\"; it said: $said"

    # Said from the entry field, which keeps the focus: a formula recalled by Up, M's new value
    # after MS's shortcut, the angle mode after G's, and C's result once after C's.
    said() { tail -n +"$((from + 1))" "$work/orca.log" | grep "SPEECH OUTPUT" | tr '\n' ' '; }
    xdotool key ctrl+a
    xdotool type --delay 50 "6*7"
    xdotool key Return
    sleep 1
    listen
    xdotool key Up
    expect_heard '6\*7' "say the formula 6*7 recalled by Up"
    grep -q "SPEECH OUTPUT: 'blank'" <(tail -n +"$((from + 1))" "$work/orca.log") &&
      fail "Orca said \"blank\" for the recalled formula: $(said)"
    stored=$(printf 'type 25\nenter\nwait 200\nclick MS\nshow\n' | "$script" | sed -n 's/^m: //p')
    xdotool key ctrl+a
    xdotool type --delay 50 "25"
    xdotool key Return
    sleep 1
    listen
    xdotool key "$(shortcut MS)"
    # (Orca ends a notification with a full stop of its own.)
    expect_heard ".* ${stored//./[.]}[.]\?'" "say M's new value $stored after MS's shortcut"
    degrees=$(printf 'accessible\n' | "$script" | sed -n 's/^accessible: radio button "\([^"]*\)".*/\1/p' | tail -1)
    listen
    xdotool key "$(shortcut G)"
    expect_heard ".*$degrees" "say $degrees after G's shortcut"
    cleared=$(display_after 'click C')
    listen
    xdotool key "$(shortcut C)"
    expect_heard ".*${cleared//./[.]}'" "say $cleared after C's shortcut"
    # The second half of C, which shows the same text again, comes 60 ms later.
    sleep 2
    [ "$(heard ".*${cleared//./[.]}'")" = 1 ] || fail "Orca said $cleared more than once after one press of C's shortcut: $(said)"

    # Alt+Tab to the other program and back: the window is named again.
    xdotool key alt+Tab
    focus_on not "$win"
    listen
    xdotool key alt+Tab
    focus_on "$win"
    expect_heard "$frame frame" "name the window after Alt+Tab back"

    # A second calculator is named as it starts, and the first again once it has gone. (Orca
    # takes two windows of one name, role and place for one: the first moves aside.)
    xdotool windowmove --sync "$win" 0 0
    listen
    "$juvcalc" --no-state >"$work/calc2.out" 2>&1 &
    second_pid=$!
    focus_on not "$win"
    expect_heard "$frame frame" "name the second calculator"
    listen
    second=$(xdotool search --onlyvisible --name "^JUV Calc 0[.]94 for QVA\$" | grep -vx "$win" | head -1)
    "$tool" close "$second"
    wait "$second_pid" || fail "the second calculator ended with $?"
    focus_on "$win"
    expect_heard "$frame frame" "name the first calculator once the second had gone"

    # Tab to "1"; the arrows walk the keypad by position, each key said as it takes the focus.
    tabs=$(printf 'key Tab\naccessible\n%.0s' $(seq 60) | "$script" |
      awk '/^accessible: frame /{n++} /^accessible: push button "1" .*focused/ && !t{t=n} END{print t}')
    [ -n "$tabs" ] || fail "no Tab of 60 from the start focuses 1"
    listen
    for _ in $(seq "$tabs"); do xdotool key Tab; sleep 0.1; done
    expect_heard "1 " "say 1 after $tabs Tabs"
    for step in Right:2 Right:3 Down:6 Left:5; do
      listen
      xdotool key "${step%:*}"
      expect_heard "${step#*:} " "say ${step#*:} after ${step%:*}"
    done

    # Typed with a key focused, a formula computes, and its result is said: C's shortcut first clears
    # the 17 that the digits would go on.
    result=$(display_after 'click C')
    listen
    xdotool key "$(shortcut C)"
    expect_heard ".*${result//./[.]}'" "say \"$result\" after C's shortcut typed on a key"
    result=$(display_after 'type 7*6\nenter')
    listen
    xdotool type --delay 50 "7*6"
    xdotool key Return
    expect_heard ".*${result//./[.]}'" "say \"$result\" after 7*6 Enter typed on a key"

    "$tool" close "$win"
    wait_exit
    [ "$exit_code" = 0 ] || fail "exit code $exit_code after closing the window, not 0"
    ;;
  *)
    fail "unknown case"
    ;;
esac
echo "desktop.$case_name: passed"

#!/usr/bin/env bash
# The kept state against real processes of the script driver (which keeps state exactly as the
# desktop program does when given --state-dir):
#   kill      a loop of starts, each killed with SIGKILL right after a result was shown, some
#             before they could show theirs: every result that was shown is in the history after,
#             and no start ever finds a file it cannot read;
#   two       two calculators on one folder at once, their results interleaved: neither loses
#             the other's entries, and the angle mode written last wins;
#   settings  two calculators on one folder change M and the angle mode in random orders (fixed
#             seeds): a new start has the last change of each, whichever calculator made it.
#
#   state-processes.sh DRIVER kill|two|settings
set -uo pipefail
driver=$1
case=$2
work=$(mktemp -d /tmp/juvcalc-state.XXXXXX)
trap 'rm -rf "$work"' EXIT
state="$work/state"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Starts a driver on the state folder as coprocess $1, with its standard error in $work/$1.err.
start() {
  local name=$1
  eval "coproc $name { exec \"$driver\" --state-dir \"$state\" 2>\"$work/$name.err\"; }"
}

# Sends $2 to coprocess $1 and waits until it prints a line equal to $3. The driver answers at
# once; a minute of silence is a hang, whatever the machine's load.
expect() {
  local name=$1 commands=$2 wanted=$3 line status
  local -n fds=$name
  printf '%s\n' "$commands" >&"${fds[1]}"
  while true; do
    IFS= read -r -t 60 line <&"${fds[0]}"
    status=$?
    ((status > 128)) && fail "$name hangs: nothing printed for 60 s while waiting for \"$wanted\""
    ((status == 0)) || fail "$name ended without printing \"$wanted\""
    [ "$line" = "$wanted" ] && return 0
  done
}

history_now() {
  printf 'history\n' | "$driver" --state-dir "$state" 2>"$work/check.err"
  [ -s "$work/check.err" ] && fail "a start complained: $(cat "$work/check.err")"
}

case $case in
  kill)
    shown=()
    for i in $(seq 1 40); do
      start calc
      pid=$calc_PID
      if (( i % 4 == 0 )); then
        # Killed at once, whatever it did by then: nothing of it was shown, nothing is owed.
        printf 'type %s*2\nenter\nwait 60\n' "$i" >&"${calc[1]}"
      else
        expect calc "$(printf 'type %s+%s\nenter\nwait 60\nshow' "$i" "$i")" "display: $((2 * i))."
        shown+=("history: $i+$i = $((2 * i)).")
      fi
      kill -KILL "$pid"
      wait "$pid" 2>/dev/null
      [ -s "$work/calc.err" ] && fail "start $i complained: $(cat "$work/calc.err")"
    done
    history_now >"$work/history"
    for entry in "${shown[@]}"; do
      grep -qxF "$entry" "$work/history" || fail "lost \"$entry\""
    done
    echo "PASS: ${#shown[@]} shown results survived 40 killed starts"
    ;;
  two)
    start first
    # Bash warns of a second coprocess but runs both; each keeps its own pipes.
    start second 2>/dev/null
    for i in $(seq 1 10); do
      expect first "$(printf 'type %s+1\nenter\nwait 60\nshow' "$i")" "display: $((i + 1))."
      expect second "$(printf 'type %s*3\nenter\nwait 60\nshow' "$i")" "display: $((i * 3))."
    done
    expect first "$(printf 'click G\nshow')" "radio: G"
    expect second "$(printf 'click R\nshow')" "radio: R"
    printf 'close\n' >&"${first[1]}"
    printf 'close\n' >&"${second[1]}"
    wait
    history_now >"$work/history"
    expected=""
    for i in $(seq 1 10); do
      expected+="history: $i+1 = $((i + 1)).
history: $i*3 = $((i * 3)).
"
    done
    [ "$(cat "$work/history")" = "${expected%$'\n'}" ] || fail "history: $(cat "$work/history")"
    radio=$(printf 'show\n' | "$driver" --state-dir "$state" | grep '^radio:')
    [ "$radio" = "radio: R" ] || fail "the last angle mode written should win, got $radio"
    echo "PASS: two calculators on one folder"
    ;;
  settings)
    # After every change, a new start (while both still run) must show the last change of M and
    # of the angle mode, whichever calculator made each.
    check_settings() {
      local shown wanted
      shown=$(printf 'show\n' | "$driver" --state-dir "$state" 2>"$work/check.err")
      [ -s "$work/check.err" ] && fail "a start complained: $(cat "$work/check.err")"
      for wanted in "$last_m" "$last_angle"; do
        grep -qxF "$wanted" <<<"$shown" ||
          fail "seed $seed,$steps: a new start should show \"$wanted\"; it shows $(grep -E '^(m|radio):' <<<"$shown" | tr '\n' ' ')"
      done
    }
    for seed in 1 2 3 4; do
      rm -rf "$state"
      RANDOM=$seed
      start first
      start second 2>/dev/null
      # Each calculator's own angle mode, which it alone changes: every click changes it.
      declare -A angle=([first]=R [second]=R)
      last_m="m: 0" last_angle="radio: R" steps=""
      for step in $(seq 1 16); do
        if ((RANDOM % 2)); then name=first; else name=second; fi
        if ((RANDOM % 2)); then
          value=$((seed * 100 + step))
          expect $name "$(printf 'type %s\nenter\nwait 60\nclick MS\nshow' $value)" "m: $value"
          last_m="m: $value"
          steps+=" $name M=$value"
        else
          if [ "${angle[$name]}" = R ]; then angle[$name]=G; else angle[$name]=R; fi
          expect $name "$(printf 'click %s\nshow' "${angle[$name]}")" "radio: ${angle[$name]}"
          last_angle="radio: ${angle[$name]}"
          steps+=" $name ${angle[$name]}"
        fi
        check_settings
      done
      printf 'close\n' >&"${first[1]}"
      printf 'close\n' >&"${second[1]}"
      wait
      check_settings
    done
    echo "PASS: the last change of each setting survived every step of 4 random orders"
    ;;
  *)
    fail "unknown case $case"
    ;;
esac

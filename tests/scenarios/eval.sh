#!/usr/bin/env bash
# juvcalc-script -e: one formula evaluated as the entry field evaluates it, its result printed as
# the entry field then holds it; "Error." is one line on standard error and exit 1; a misused
# option is exit 2. Nothing is kept: the run leaves an empty HOME empty.
#   eval.sh DRIVER
set -uo pipefail
driver=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# Arguments (one per "|"), then the standard output and the exit code expected.
cases=(
  '-e|2^0.5*1000         1414.21356237309 0'
  '--eval|sin(30)        -0.988031624092862 0'
  '--degrees|-e|sin(30)  0.5 0'
  '--eval=1e-5           0.00001 0'
  '-e|-5                 -5 0'
  '-e|max(1,5)           5 0'
  '-e|1/0                - 1'
  '-e|10^20              - 1'
  '-e|sqrt(              - 1'
  '-e                    - 2'
  '--degrees             - 2'
  '-e|1|-e|2             - 2'
  '-e|1|script           - 2'
  '-e|1|--state-dir|dir  - 2'
  '-e|12*3+5!            156 0'
)
for case in "${cases[@]}"; do
  read -r arguments expected code <<<"$case"
  IFS='|' read -r -a args <<<"$arguments"
  mkdir -p "$work/home"
  HOME=$work/home XDG_CONFIG_HOME=$work/home XDG_STATE_HOME=$work/home XDG_DATA_HOME=$work/home \
    "$driver" "${args[@]}" >"$work/out" 2>"$work/err"
  status=$?
  out=$(cat "$work/out")
  [ "$expected" = - ] && expected=
  problem=
  if [ "$status" != "$code" ]; then
    problem="exit code $status, not $code"
  elif [ "$out" != "$expected" ]; then
    problem="printed \"$out\", not \"$expected\""
  elif [ "$code" = 0 ] && [ -s "$work/err" ]; then
    problem="wrote to standard error: $(cat "$work/err")"
  elif [ "$code" = 1 ] && [ "$(grep -c 'Error\.' "$work/err")$(wc -l <"$work/err")" != 11 ]; then
    problem="standard error is not one line saying Error.: $(cat "$work/err")"
  elif [ "$code" = 2 ] && ! grep -q '^Usage: juvcalc-script' "$work/err"; then
    problem="no usage on standard error"
  elif [ -n "$(ls -A "$work/home")" ]; then
    problem="wrote $(ls -A "$work/home") into HOME"
  fi
  if [ -n "$problem" ]; then
    echo "FAIL: juvcalc-script ${args[*]}: $problem" >&2
    failed=1
  fi
done
# A formula holding a control character is refused, exit 2, with one line naming it: typed, a
# line break would act as Enter. A message quotes at most 40 bytes of the formula.
long=$(printf '1+%.0s' $(seq 50000))x
refused=(
  $'100\n-1'  'the formula holds the control character \n at byte 4: "100\n-1"'
  $'1\t+1'    'the formula holds the control character \t at byte 2: "1\t+1"'
  $'\e[2J1'   'the formula holds the control character \x1b at byte 1: "\x1b[2J1"'
  "$long"$'\r' 'the formula holds the control character \r at byte 100002: "1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+"...'
)
for ((i = 0; i < ${#refused[@]}; i += 2)); do
  "$driver" -e "${refused[i]}" >"$work/out" 2>"$work/err"
  status=$?
  expected="juvcalc-script: -e: ${refused[i + 1]}"
  if [ "$status" != 2 ] || [ -s "$work/out" ] || [ "$(cat "$work/err")" != "$expected" ] ||
    [ "$(wc -l <"$work/err")" != 1 ]; then
    echo "FAIL: -e $(printf '%q' "${refused[i]:0:50}"): exit $status, $(head -c 200 "$work/err")" >&2
    failed=1
  fi
done
# Error. on a long formula quotes an excerpt of it.
"$driver" -e "$long" >"$work/out" 2>"$work/err"
expected='juvcalc-script: "1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+"... gives Error.'
if [ "$(cat "$work/err")" != "$expected" ]; then
  echo "FAIL: -e on 100 kB: $(head -c 200 "$work/err")" >&2
  failed=1
fi

[ "$failed" = 0 ] && echo "PASS: $((${#cases[@]} + ${#refused[@]} / 2 + 1)) cases"
exit "$failed"

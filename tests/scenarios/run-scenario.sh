#!/usr/bin/env bash
# Runs one scenario through the script driver and compares what it prints with the scenario's
# .expected file (standard output, then the exit status on a last line "exit: N").
#   run-scenario.sh DRIVER... SCENARIO.script
set -uo pipefail
script="${@: -1}"
driver=("${@:1:$#-1}")
expected="${script%.script}.expected"

actual=$("${driver[@]}" "$script" 2>/tmp/juvcalc-scenario-stderr.$$)
status=$?
stderr=$(cat /tmp/juvcalc-scenario-stderr.$$)
rm -f /tmp/juvcalc-scenario-stderr.$$
actual+=$'\n'"exit: $status"

if ! diff -u --label expected --label actual "$expected" <(printf '%s\n' "$actual"); then
  [ -n "$stderr" ] && printf 'standard error:\n%s\n' "$stderr"
  exit 1
fi

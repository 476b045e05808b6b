#!/usr/bin/env bash
# juvcalc-script holds a formula of 400,001 characters: 1+1+...+1 (200,001 ones) typed one key
# at a time, entered and evaluated, then 200,000 parentheses around 1, deeper than the formula
# language nests, which ends in "Error. ". The test's time limit (set in CTest) is the check that
# the cost stays linear, also in the sanitizer build.
#   long-formula.sh DRIVER
set -euo pipefail
driver=$1
ones=$(printf '1+%.0s' $(seq 200000))1
nested=$(printf '(%.0s' $(seq 200000))1$(printf ')%.0s' $(seq 200000))
[ ${#ones} -eq 400001 ] && [ ${#nested} -eq 400001 ] || { echo "wrong lengths" >&2; exit 1; }
actual=$(printf 'type %s\nenter\nwait 200\nshow\ntype %s\nenter\nwait 200\nshow\n' "$ones" "$nested" |
  "$driver" | grep -E '^(display|entry):')
expected=$'display: 200\'001.\nentry: 200001\ndisplay: Error. \nentry: Error. '
if [ "$actual" != "$expected" ]; then
  printf 'expected:\n%s\nactual:\n%s\n' "$expected" "$actual" >&2
  exit 1
fi

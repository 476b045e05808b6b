#!/usr/bin/env bash
# Checks the scenario harness itself: on each deliberately wrong transcript in harness/ it must
# fail, and name the wrong lines, so a passing scenario means the driver printed what it states.
#   check-harness.sh DRIVER...
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
driver=("$@")
failures=0

# expect_failure FIXTURE LINE...: run-scenario.sh fails on FIXTURE and prints every LINE.
expect_failure() {
  local fixture=$1
  shift
  local output
  if output=$(bash "$here/run-scenario.sh" "${driver[@]}" "$here/harness/$fixture" 2>&1); then
    echo "FAIL: $fixture passed"
    failures=$((failures + 1))
    return
  fi
  local line
  for line in "$@"; do
    if ! grep -Fxq -- "$line" <<< "$output"; then
      echo "FAIL: $fixture: no line \"$line\" in:"
      printf '%s\n' "$output"
      failures=$((failures + 1))
      return
    fi
  done
  echo "ok: $fixture"
}

expect_failure wrong-output.scenario '-> display: 8.' '+> display: 7.'
expect_failure unstated-output.scenario '+> display: 5.' '+> entry: 5' '+> radio: R'
expect_failure wrong-exit.scenario '-=> exit 2' '+=> exit 0'
expect_failure wrong-error.scenario \
  '-2> juvcalc-script: line 2: unknown command "press"' \
  '+2> juvcalc-script: line 3: unknown command "press"'
expect_failure no-exit.scenario "$here/harness/no-exit.scenario:2: no \"=> exit N\" line"

[ "$failures" = 0 ]

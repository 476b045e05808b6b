#!/usr/bin/env bash
# juvcalc-script holds a formula of 400,001 characters: 1+1+...+1 (200,001 ones) typed one key
# at a time, entered and evaluated, then 200,000 parentheses around 1, deeper than the formula
# language nests, which ends in "Error. ".
#
# The cost stays linear in the formula's length: for each of the two shapes, the instructions
# valgrind counts for 2n repetitions (less those of the formula "1" alone) are under 3 times
# those for n; linear work doubles, quadratic work quadruples. Valgrind cannot run a sanitizer
# build, which checks the results only.
#   long-formula.sh DRIVER
set -euo pipefail
driver=$1

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

ones() { printf '1+%.0s' $(seq "$1") && printf 1; }
nested() { printf '(%.0s' $(seq "$1") && printf 1 && printf ')%.0s' $(seq "$1"); }
steps() { printf 'type %s\nenter\nwait 200\nshow\n' "$1"; }

[ "$(ones 200000 | wc -c)" -eq 400001 ] && [ "$(nested 200000 | wc -c)" -eq 400001 ] ||
  fail "wrong lengths"
actual=$({ steps "$(ones 200000)" && steps "$(nested 200000)"; } | "$driver" |
  grep -E '^(display|entry):')
expected=$'display: 200\'001.\nentry: 200001\ndisplay: Error. \nentry: Error. '
[ "$actual" = "$expected" ] || fail "$(printf 'expected:\n%s\nactual:\n%s' "$expected" "$actual")"

# grep reads the whole symbol table (with -q, readelf's broken pipe would fail the pipeline).
if readelf -sW "$driver" | grep ' __asan_init' >/dev/null; then
  echo "PASS: results (a sanitizer build: the cost is counted in the plain build)"
  exit 0
fi
command -v valgrind >/dev/null || fail "valgrind is needed to count the instructions"

# The instructions the driver runs for typing formula $1, entering it and showing the result.
instructions() {
  local out count
  out=$(steps "$1" | valgrind --tool=callgrind --callgrind-out-file=/dev/null "$driver" 2>&1 >/dev/null)
  count=$(sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p' <<<"$out")
  [ -n "$count" ] || fail "valgrind counted nothing: $out"
  echo "$count"
}

n=50000
base=$(instructions 1)
for shape in ones nested; do
  single=$(instructions "$($shape $n)")
  double=$(instructions "$($shape $((2 * n)))")
  ratio=$(awk -v b="$base" -v s="$single" -v d="$double" 'BEGIN { printf "%.2f", (d - b) / (s - b) }')
  echo "$shape: $((single - base)) instructions at n = $n, $((double - base)) at 2n: $ratio times"
  awk -v r="$ratio" 'BEGIN { exit !(r < 3) }' || fail "$shape: the work grows $ratio times for twice the length"
done
echo "PASS: results, and the cost is linear"

#!/usr/bin/env bash
# A start reads the kept history in work proportional to the file's length, whatever its lines
# say: a history of n entries followed by n deletes of ids it never held, and one whose n entries
# are all deleted, oldest first. For each shape, the instructions valgrind counts for a start on
# the file of 4n entries (less those of a start on no history) are under 8 times those for n:
# linear work quadruples, quadratic work grows sixteenfold. Valgrind cannot run a sanitizer
# build, which checks what the start reads back only.
#   history-load.sh DRIVER
set -euo pipefail
driver=$1
work=$(mktemp -d /tmp/juvcalc-history-load.XXXXXX)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A state folder whose history has shape $1 at $2 entries; prints its path.
folder() {
  local dir="$work/$1-$2"
  mkdir -p "$dir"
  awk -v shape="$1" -v n="$2" 'BEGIN {
    print "juvcalc-history 1"
    for (i = 0; i < n; i++) printf "entry\tp-%d\t%d+1\t%d.\n", i, i, i + 1
    for (i = 0; i < n; i++)
      if (shape == "unmatched") printf "delete\tgone-%d\n", i
      else if (shape == "oldest-first") printf "delete\tp-%d\n", i
  }' >"$dir/history"
  echo "$dir"
}

# What a start on each shape reads back: the newest thousand entries, or none.
n=2000
shown=$(printf 'history\n' | "$driver" --state-dir "$(folder unmatched $n)")
[ "$(wc -l <<<"$shown")" -eq 1000 ] && [ "$(tail -1 <<<"$shown")" = "history: 1999+1 = 2000." ] ||
  fail "unmatched deletes: read back $(wc -l <<<"$shown") entries, the last $(tail -1 <<<"$shown")"
shown=$(printf 'history\n' | "$driver" --state-dir "$(folder oldest-first $n)")
[ -z "$shown" ] || fail "every entry deleted: read back $(wc -l <<<"$shown") entries"
rm -rf "${work:?}"/*

if readelf -sW "$driver" | grep ' __asan_init' >/dev/null; then
  echo "PASS: what is read back (a sanitizer build: the cost is counted in the plain build)"
  exit 0
fi
command -v valgrind >/dev/null || fail "valgrind is needed to count the instructions"

# The instructions of a start on state folder $1 that prints the history and ends.
instructions() {
  local out count
  out=$(printf 'history\n' |
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$driver" --state-dir "$1" 2>&1 >/dev/null)
  count=$(sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p' <<<"$out")
  [ -n "$count" ] || fail "valgrind counted nothing: $out"
  echo "$count"
}

mkdir "$work/none"
base=$(instructions "$work/none")
for shape in unmatched oldest-first; do
  single=$(instructions "$(folder $shape $n)")
  quadruple=$(instructions "$(folder $shape $((4 * n)))")
  ratio=$(awk -v b="$base" -v s="$single" -v q="$quadruple" 'BEGIN { printf "%.2f", (q - b) / (s - b) }')
  echo "$shape: $((single - base)) instructions at n = $n, $((quadruple - base)) at 4n: $ratio times"
  awk -v r="$ratio" 'BEGIN { exit !(r < 8) }' ||
    fail "$shape: the work grows $ratio times for four times the length"
done
echo "PASS: what is read back, and the cost is linear"

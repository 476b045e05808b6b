#!/usr/bin/env bash
# Every history entry's LEFT, typed into a fresh calculator's entry field, gives its RESULT again:
# a session of hard cases (negative zeros, a long typed X before x!) and random sessions of keys
# and formulas, then each entry they made typed back in. A typed formula's result is rounded to a
# multiple of 10^-15 before it is shown and a key's result is not, so the two may differ in the
# fifteenth digit; such a pair is counted apart, and every other difference fails.
#   history-roundtrip.sh DRIVER [SESSIONS]
set -uo pipefail
driver=$1
sessions=${2:-25}
work=$(mktemp -d /tmp/juvcalc-roundtrip.XXXXXX)
trap 'rm -rf "$work"' EXIT

# Sessions from a fixed seed, so a failure can be run again.
RANDOM=7
keys=(0 1 2 3 4 5 6 7 8 9 00 000 , + - x / D O = C "<=" YX /-/ Sqrt x^2 x! MS MR M+ M-)
formulas=("1/3" "2^0.5" "sqrt(2)*10^3" "0.1+0.2" "99999*99999" "1e10/7" "-5+2" "7 div 2" "pi" "1/0"
  "-3!" "2.5!")
checked=0
failed=0
rounded=0
zeros=0

# Whether two displayed numbers differ by at most one unit in the last digit the display shows:
# the fifteenth significant one, and at most the fifteenth decimal.
near() {
  awk -v a="$1" -v b="$2" 'BEGIN {
    gsub(/\047/, "", a); gsub(/\047/, "", b); sub(/,/, ".", a); sub(/,/, ".", b)
    if (a !~ /^-?[0-9.]+$/ || b !~ /^-?[0-9.]+$/) exit 1
    d = a - b; if (d < 0) d = -d
    m = a < 0 ? -a : a; n = b < 0 ? -b : b; if (n > m) m = n
    exit !(d <= 1.01 * (m < 1 ? 1e-15 : 10 ^ (int(log(m) / log(10)) - 14)))
  }'
}
# Runs the script in $work/script, then types each entry it made back in.
check_entries() {
  echo history >>"$work/script"
  "$driver" "$work/script" | sed -n 's/^history: //p' >"$work/entries"
  while IFS= read -r entry; do
    left=${entry% = *}
    result=${entry##* = }
    shown=$(printf 'type %s\nenter\nwait 120\nshow\n' "$left" | "$driver" | sed -n 's/^display: //p')
    shown=${shown%"${shown##*[! ]}"}
    checked=$((checked + 1))
    [[ $left =~ -0($|[^0-9.e]) ]] && zeros=$((zeros + 1))
    if [ "$shown" != "$result" ] && near "$shown" "$result"; then
      rounded=$((rounded + 1))
    elif [ "$shown" != "$result" ]; then
      echo "FAIL: typing \"$left\" shows \"$shown\", its entry says \"$result\""
      failed=$((failed + 1))
    fi
  done <"$work/entries"
}

# A negative zero as X and as a result, before every key that writes X and after operators; and
# x! of a typed X with more digits than its value's text keeps, which cuts to 2 where 3 would.
printf 'click %s\n' 0 /-/ x! 0 /-/ Sqrt 0 /-/ x^2 C 0 /-/ + 0 /-/ = C 0 /-/ D 5 = \
  C 5 x 0 /-/ = C 0 x 1 /-/ = x! C 0 x 1 /-/ = + 2 = \
  C 2 , 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 x! >"$work/script"
check_entries
for s in $(seq 1 "$sessions"); do
  : >"$work/script"
  for _ in $(seq 1 30); do
    if (( RANDOM % 10 == 0 )); then
      printf 'type %s\nenter\nwait 120\n' "${formulas[RANDOM % ${#formulas[@]}]}" >>"$work/script"
    else
      printf 'click %s\nwait 60\n' "${keys[RANDOM % ${#keys[@]}]}" >>"$work/script"
    fi
  done
  check_entries
done
echo "history-roundtrip: $checked entries typed back ($zeros with a negative zero)," \
  "$rounded in the fifteenth digit, $failed differ"
[ "$checked" -ge 100 ] || { echo "FAIL: too few entries to mean anything"; exit 1; }
[ "$zeros" -ge 8 ] || { echo "FAIL: too few negative zeros typed back"; exit 1; }
[ "$failed" -eq 0 ]

#!/usr/bin/env bash
# The manual pages are free of mandoc's complaints (errors, warnings and style alike), and the
# example of juvcalc-script(1) prints what the page says it prints.
#   check-manpages.sh DRIVER PAGE...
set -uo pipefail
driver=$1
shift
failed=0

for page in "$@"; do
  if ! report=$(mandoc -T lint "$page" 2>&1) || [ -n "$report" ]; then
    printf 'check-manpages: mandoc -T lint %s:\n%s\n' "$page" "${report:-exit code not 0}" >&2
    failed=1
  fi
  grep -q '^\.SH EXAMPLES' "$page" || continue
  # The example block: "$ cat FILE", the script, "$ juvcalc-script FILE", what it prints.
  example=$(awk '/^\.SH EXAMPLES/ { on = 1 } on && /^\.EX/ { ex = 1; next }
                 ex && /^\.EE/ { exit } ex { gsub(/\\-/, "-"); print }' "$page")
  script=$(sed -n '/^\$ cat /,/^\$ juvcalc-script /p' <<<"$example" | sed '1d;$d')
  expected=$(sed -n '/^\$ juvcalc-script /,$p' <<<"$example" | sed '1d')
  if [ -z "$script" ] || [ -z "$expected" ]; then
    echo "check-manpages: $page: no example script and output found" >&2
    failed=1
    continue
  fi
  # The page cannot show the trailing blank of an empty panel's line.
  actual=$(printf '%s\n' "$script" | "$driver" | sed 's/ *$//')
  if [ "$actual" != "$expected" ]; then
    echo "check-manpages: $page: the example prints something else:" >&2
    diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual") >&2
    failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "check-manpages: $# pages passed"
exit "$failed"

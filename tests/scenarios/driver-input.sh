#!/usr/bin/env bash
# juvcalc-script on input no script holds: a line without end, lines past the 4 MiB limit, a
# FILE that cannot be read, control characters and huge words in a bad line. Each ends with
# exit 2 and one short message, its control characters escaped; a line at the limit is read.
#   driver-input.sh DRIVER
set -uo pipefail
driver=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
limit=4194304

# check NAME CODE MESSAGE FILE: the driver run on FILE exits CODE and writes MESSAGE (nothing
# when empty), one line, on standard error.
check() {
  local name=$1 code=$2 message=$3 file=$4 status
  "$driver" "$file" >"$work/out" 2>"$work/err"
  status=$?
  local expected=
  [ -n "$message" ] && expected=$message$'\n'
  if [ "$status" != "$code" ]; then
    echo "FAIL: $name: exit code $status, not $code" >&2
    failed=1
  elif ! cmp -s "$work/err" <(printf '%s' "$expected"); then
    echo "FAIL: $name: standard error is $(head -c 300 "$work/err" | cat -v)" >&2
    echo "      not $message" >&2
    failed=1
  fi
}

# A line of $1 bytes "# xxx...", a comment.
comment() { printf '# ' && head -c $(($1 - 2)) /dev/zero | tr '\0' x; }

mkdir "$work/folder"
head -c 64M /dev/zero >"$work/zeros"
{ comment $limit && printf '\nshow\n'; } >"$work/at-limit"
{ printf 'click 7\n' && comment $((limit + 1)) && printf '\nshow\n'; } >"$work/past-limit"
printf 'click 7\nunknown\x1b[2J\x00\x7fcommand\n' >"$work/control"
{ printf 'click ' && head -c 100000 /dev/zero | tr '\0' 7 && printf '\n'; } >"$work/long-name"
printf 'key Ctrl+%s\r\n' "$(printf '×%.0s' $(seq 20))" >"$work/cut-character"

check "a folder as FILE" 2 "juvcalc-script: line 1: the script cannot be read: Is a directory" \
  "$work/folder"
check "a failed read" 2 "juvcalc-script: line 1: the script cannot be read: Input/output error" \
  /proc/self/mem
check "64 MiB without a line break" 2 "juvcalc-script: line 1: the line is longer than $limit bytes" \
  "$work/zeros"
check "a line at the limit" 0 "" "$work/at-limit"
check "a line past the limit" 2 "juvcalc-script: line 2: the line is longer than $limit bytes" \
  "$work/past-limit"
check "control characters" 2 \
  'juvcalc-script: line 2: unknown command "unknown\x1b[2J\x00\x7fcommand"' "$work/control"
check "a 100 kB control name" 2 \
  "juvcalc-script: line 1: no control named \"$(printf '7%.0s' $(seq 40))\"..." "$work/long-name"
# 40 bytes would end inside the 18th "×" (2 bytes each, after "Ctrl+"); the excerpt stops
# before it. The "\r" of a CRLF line end is no part of the line.
check "an excerpt ends between characters" 2 \
  "juvcalc-script: line 1: no key named \"Ctrl+$(printf '×%.0s' $(seq 17))\"..." \
  "$work/cut-character"

# What was run before the long line stays done, and nothing after it runs.
"$driver" "$work/at-limit" | grep -qx 'display: 0\.' || {
  echo "FAIL: the script did not go on after a line at the limit" >&2
  failed=1
}
[ -z "$("$driver" "$work/past-limit" 2>/dev/null)" ] || {
  echo "FAIL: a line ran after the line past the limit" >&2
  failed=1
}

[ "$failed" = 0 ] && echo "PASS"
exit "$failed"

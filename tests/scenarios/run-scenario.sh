#!/usr/bin/env bash
# Runs one scenario transcript through the script driver and checks what the driver prints.
#
#   run-scenario.sh DRIVER... NAME.scenario
#
# A transcript reads as a session at the driver: each command is followed by what it prints.
#   > TEXT        a line the driver writes on standard output at this point (">" alone: an
#                 empty line). Trailing spaces are part of TEXT: the panels print them.
#   2> TEXT       a line the driver writes on standard error (its report of a bad line).
#   => exit N     the driver ends here with exit status N; exactly one such line, and no output
#                 line after it. Commands below it are never run, which a transcript may show.
# Every other line (commands, "#" comments, blank lines) goes to the driver as it is. No driver
# command starts with ">", "2>" or "=", so no command line can be taken for an expectation.
#
# The driver is fed the whole transcript with each expectation line turned into a "#" comment
# rather than left out, so the script it reads has the same lines in the same places: a line
# number it reports on standard error is the transcript's own line number, and the "2>" line
# right below a bad command names that command's line.
set -uo pipefail
if [ $# -lt 2 ]; then
  echo "usage: run-scenario.sh DRIVER... NAME.scenario" >&2
  exit 2
fi
transcript="${@: -1}"
driver=("${@:1:$#-1}")

work=$(mktemp -d /tmp/juvcalc-scenario.XXXXXX)
trap 'rm -rf "$work"' EXIT

malformed() {
  echo "$transcript:$1: $2" >&2
  exit 2
}

# Split the transcript: the script for the driver, and the expected run in the same notation as
# the transcript's expectation lines, so a mismatch is reported as the lines to fix.
exit_line=0
number=0
: > "$work/script"
: > "$work/expected-out"
: > "$work/expected-err"
while IFS= read -r line || [ -n "$line" ]; do
  number=$((number + 1))
  case $line in
    '>' | '> '* | '2>' | '2> '*)
      [ "$exit_line" = 0 ] || malformed "$number" "output after the exit status (line $exit_line)"
      if [ "${line:0:1}" = '>' ]; then
        printf '%s\n' "$line" >> "$work/expected-out"
      else
        printf '%s\n' "$line" >> "$work/expected-err"
      fi
      echo '#' >> "$work/script"
      ;;
    '=>'*)
      [[ $line =~ ^'=> exit '[0-9]+$ ]] || malformed "$number" "expected \"=> exit N\": $line"
      [ "$exit_line" = 0 ] || malformed "$number" "a second exit status (first on line $exit_line)"
      exit_line=$number
      expected_exit=$line
      echo '#' >> "$work/script"
      ;;
    '>'* | '2>'*)
      malformed "$number" "an expectation needs a space after its marker: $line"
      ;;
    *)
      printf '%s\n' "$line" >> "$work/script"
      ;;
  esac
done < "$transcript"
[ "$exit_line" != 0 ] || malformed "$number" "no \"=> exit N\" line"

"${driver[@]}" "$work/script" > "$work/out" 2> "$work/err"
status=$?

{
  # "> " and ">" both stand for an empty line; the report uses the short form.
  sed 's/^> $/>/; s/^2> $/2>/' "$work/expected-out" "$work/expected-err"
  printf '%s\n' "$expected_exit"
} > "$work/expected"
{
  sed 's/^/> /; s/^> $/>/' "$work/out"
  sed 's/^/2> /; s/^2> $/2>/' "$work/err"
  printf '=> exit %s\n' "$status"
} > "$work/actual"

diff -u --label "$transcript (expected)" --label "actual" "$work/expected" "$work/actual"

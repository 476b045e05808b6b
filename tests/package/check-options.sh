#!/usr/bin/env bash
# A program answers the command-line conventions: --help prints the usage on standard output and
# exits 0, --version prints "NAME VERSION" and exits 0, an unknown option prints the usage on
# standard error and exits 2; juvcalc's --scale refuses a value that is not from 1 to 4. Run without a display, as the options must be answered before one
# is opened.
#   check-options.sh NAME VERSION PROGRAM
set -uo pipefail
name=$1
version=$2
program=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# run ARGS...: sets status; the output is in $work/out and $work/err.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$@" >"$work/out" 2>"$work/err" </dev/null
  status=$?
}
fail() {
  echo "check-options: $name $*" >&2
  failed=1
}
usage_line="Usage: $name "

run --help
[ "$status" -eq 0 ] || fail "--help: exit code $status, not 0"
head -1 "$work/out" | grep -q "^$usage_line" || fail "--help: no usage on standard output"
grep -q -- "--version" "$work/out" || fail "--help: the usage does not list --version"
[ -s "$work/err" ] && fail "--help: wrote to standard error: $(cat "$work/err")"

run --version
[ "$status" -eq 0 ] || fail "--version: exit code $status, not 0"
[ "$(cat "$work/out")" = "$name $version" ] ||
  fail "--version: printed \"$(cat "$work/out")\", not \"$name $version\""
[ -s "$work/err" ] && fail "--version: wrote to standard error: $(cat "$work/err")"

for bad in --bogus -x --help=yes --versio; do
  run "$bad"
  [ "$status" -eq 2 ] || fail "$bad: exit code $status, not 2"
  grep -q "^$usage_line" "$work/err" || fail "$bad: no usage on standard error"
  grep -qF -- "$bad" "$work/err" || fail "$bad: the message does not name the option"
  [ -s "$work/out" ] && fail "$bad: wrote to standard output: $(cat "$work/out")"
done

# juvcalc's one option with a value: a bad or missing one is named in a clear message, exit 2.
if [ "$name" = juvcalc ]; then
  run --help
  grep -q -- "--scale F" "$work/out" || fail "--help: the usage does not list --scale F"
  for bad in "--scale two" "--scale 0.5" "--scale 4.5" "--scale -1" "--scale=" "--scale=3x" \
    "/i --scale"; do
    # shellcheck disable=SC2086
    run $bad
    [ "$status" -eq 2 ] || fail "$bad: exit code $status, not 2"
    grep -q "^$name: --scale .*number from 1 to 4" "$work/err" ||
      fail "$bad: no clear message: $(head -1 "$work/err")"
    [ -s "$work/out" ] && fail "$bad: wrote to standard output: $(cat "$work/out")"
  done
  # A good value needs the display that a bad one is refused without.
  run --scale 1.5
  [ "$status" -eq 1 ] && grep -qi "display" "$work/err" ||
    fail "--scale 1.5: not taken (exit code $status: $(head -1 "$work/err"))"
fi

[ "$failed" -eq 0 ] && echo "check-options: $name passed"
exit "$failed"

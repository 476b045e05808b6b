#!/usr/bin/env bash
# The guides name what a screen reader finds; the program is where the names stand, so the
# guides are held against what it prints:
#  - (the developer's guide's names table is written from `accessible` itself by make
#    regenerate, and checked by package.generated);
#  - every name in the user's guide's key table (the table headed `| Key | Name | Shortcut |` in
#    its section "Accessibility", names separated by ", ", "the digit itself" for the digits) is
#    a name `accessible` prints;
#  - each shortcut the user's guide gives a key, in that table and in its keyboard section's
#    table of shortcuts, is the one juvcalc-script's `shortcut` tells. (Both tables, and
#    juvcalc(1)'s list, are written from the rows by `make regenerate`; this holds the rows
#    against the running program.)
#   check-names-table.sh JUVCALC_SCRIPT GUIDE_MD
set -euo pipefail
script=$1
guide=$2
failures=0

problem() {
  echo "check-names-table: $*"
  failures=$((failures + 1))
}

# "ROLE|NAME" of every control shown, the calculator's window, then both windows.
output=$(printf 'accessible\nkey Ctrl+H\naccessible\n' | "$script") ||
  { echo "check-names-table: $script failed: $output"; exit 1; }
line='^accessible: \([a-z ]*\) "\([^"]*\)" \[[^]]*\]'
shown=$(sed -n "s/$line.*\$/\\1|\\2/p" <<<"$output" | LC_ALL=C sort -u)
unread=$(grep '^accessible: ' <<<"$output" | grep -v "$line" || true)
[ -z "$unread" ] || problem "juvcalc-script printed lines this check cannot read: $unread"

# The user's guide's key table in its section "Accessibility": Key, Name and Shortcut cells,
# separated by tabs, one row a line.
keytable=$(awk '
  /^## / { section = ($0 == "## Accessibility") }
  section && /^\|/ {
    split($0, cell, "|")
    for (i in cell) gsub(/^[ \t]+|[ \t]+$/, "", cell[i])
    if (cell[2] == "Key" && cell[3] == "Name" && cell[4] == "Shortcut") { table = 1; next }
    if (table && cell[3] !~ /^-+$/) print cell[2] "\t" cell[3] "\t" cell[4]
    next
  }
  { table = 0 }' "$guide")
# Its Name cells.
names=$(cut -f2 <<<"$keytable" | sed 's/, /\n/g')
[ "$(wc -l <<<"$names")" -ge 10 ] || problem "$guide has no key table in its section Accessibility"
shown_names=$(cut -d'|' -f2 <<<"$shown")
while IFS= read -r name; do
  if [ -z "$name" ]; then
    continue
  elif [ "$name" = "the digit itself" ]; then
    for digit in 0 1 2 3 4 5 6 7 8 9; do
      grep -qxF -- "$digit" <<<"$shown_names" ||
        problem "the user's guide names the digit $digit, which juvcalc-script does not show"
    done
  elif ! grep -qxF -- "$name" <<<"$shown_names"; then
    problem "the user's guide names \"$name\", which juvcalc-script does not show"
  fi
done <<<"$names"

# The user's guide's Shortcut cells: each key's shortcut, in the order of the key cell's captions,
# is the one juvcalc-script tells; a key without one there has none.
pairs=$(awk -F'\t' '
  $1 !~ / to / {
    n = 0; keys = $1
    while (match(keys, /`[^`]*`/)) {
      caption[++n] = substr(keys, RSTART + 1, RLENGTH - 2); keys = substr(keys, RSTART + RLENGTH)
    }
    m = split($3, shortcut, ", ")
    for (i = 1; i <= n; i++) print caption[i] "\t" (m ? shortcut[i] : "")
    if (m && m != n) print "(" $1 ")\t(" m " shortcuts for " n " keys)"
  }' <<<"$keytable")
[ "$(wc -l <<<"$pairs")" -ge 20 ] || problem "$guide's key table gives too few keys"
# And its keyboard section's table of shortcuts (`| Shortcut | Presses |`): each row's key, the
# first caption in its Presses cell, has that shortcut.
presses=$(awk '
  /^\|/ {
    split($0, cell, "|")
    for (i in cell) gsub(/^[ \t]+|[ \t]+$/, "", cell[i])
    if (cell[2] == "Shortcut" && cell[3] == "Presses") { table = 1; next }
    if (table && cell[2] !~ /^-+$/ && match(cell[3], /`[^`]*`/))
      print substr(cell[3], RSTART + 1, RLENGTH - 2) "\t" cell[2]
    next
  }
  { table = 0 }' "$guide")
[ "$(wc -l <<<"$presses")" -ge 5 ] || problem "$guide has no table of the keys' shortcuts"
pairs+=$'\n'$presses
told=$(cut -f1 <<<"$pairs" | sed 's/^/shortcut /' | "$script" | sed 's/^shortcut: *//')
while IFS=$'\t' read -r caption expected && IFS= read -r actual <&3; do
  [ "$expected" = "$actual" ] ||
    problem "the documentation gives $caption the shortcut \"$expected\", juvcalc-script \"$actual\""
done <<<"$pairs" 3<<<"$told"

[ "$failures" = 0 ] || exit 1
echo "check-names-table: $(wc -l <<<"$names") names of the key table, as juvcalc-script shows them"

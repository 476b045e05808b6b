#!/usr/bin/env bash
# Runs every example of the user's guide through the script driver, so the guide cannot drift
# from the program.
#   guide-examples.sh GUIDE DRIVER...
#
# An example is a row of a Markdown table whose header starts with "You type" or "You press".
# Its first cell is a list of `items`: in a "You type" table each item is a formula, typed into
# the entry field and ended with Enter; in a "You press" table each item is a key to click,
# except an item followed by the word Enter, which is typed. The columns "The display shows",
# "The entry field shows", "Y shows" and "M shows" each hold one `text` that the calculator must
# show afterwards, "The history ends with" the newest history entry, "The tooltip says" the entry
# field's description (its note, as `describe EntryEdit` prints it); other columns are
# explanations. Each example runs in a fresh calculator, with
# half a second of the calculator's clock after every action, as a person would press keys.
set -euo pipefail
guide=$1
shift
driver=("$@")

# One line per example: line number, table kind, first cell, then "line-of-show=text" checks,
# separated by tabs.
examples=$(awk '
  function trim(s) { gsub(/^[ \t]+|[ \t]+$/, "", s); return s }
  function cells(line, out,   n, i, parts) {
    n = split(line, parts, "|")
    for (i = 2; i < n; ++i) out[i - 1] = trim(parts[i])
    return n - 2
  }
  /^\|/ {
    if (!inTable) {
      inTable = 1; kind = ""; delete checks
      ncols = cells($0, header)
      if (header[1] == "You type" || header[1] == "You press") kind = header[1]
      for (i = 2; i <= ncols; ++i) {
        if (header[i] == "The display shows") checks[i] = "display"
        else if (header[i] == "The entry field shows") checks[i] = "entry"
        else if (header[i] == "Y shows") checks[i] = "y"
        else if (header[i] == "M shows") checks[i] = "m"
        else if (header[i] == "The history ends with") checks[i] = "history"
        else if (header[i] == "The tooltip says") checks[i] = "describe"
      }
      next
    }
    if ($0 ~ /^\|[-| :]*$/ || kind == "") next
    n = cells($0, row)
    line = NR "\t" kind "\t" row[1]
    for (i in checks) {
      text = row[i]
      if (text !~ /^`[^`]*`$/) { print "guide-examples: line " NR ": column " i " is not one `text`" > "/dev/stderr"; bad = 1 }
      line = line "\t" checks[i] "=" substr(text, 2, length(text) - 2)
    }
    print line
    next
  }
  { inTable = 0 }
  END { exit bad }
' "$guide")

run=0
failed=0
formulas=0
while IFS=$'\t' read -r -a fields; do
  lineno=${fields[0]}
  kind=${fields[1]}
  rest=${fields[2]}
  script=""
  items=0
  # Each `item` in turn; what follows its closing backtick tells a typed item in a key table.
  while [[ $rest =~ ^[^\`]*\`([^\`]+)\`(.*)$ ]]; do
    item=${BASH_REMATCH[1]}
    rest=${BASH_REMATCH[2]}
    items=$((items + 1))
    if [ "$kind" = "You type" ] || [[ $rest =~ ^\ Enter ]]; then
      script+="type $item"$'\n'"enter"$'\n'
      formulas=$((formulas + 1))
    else
      script+="click $item"$'\n'
    fi
    script+="wait 500"$'\n'
  done
  if [ "$items" -eq 0 ]; then
    echo "guide-examples: line $lineno: no \`item\` in the first column" >&2
    failed=$((failed + 1))
    continue
  fi
  script+="show"$'\n'"history"$'\n'"describe EntryEdit"$'\n'
  run=$((run + 1))
  if ! shown=$(printf '%s' "$script" | "${driver[@]}" 2>&1); then
    printf 'guide-examples: line %s: the driver failed:\n%s\n' "$lineno" "$shown" >&2
    failed=$((failed + 1))
    continue
  fi
  for check in "${fields[@]:3}"; do
    want="${check%%=*}: ${check#*=}"
    if [ "${check%%=*}" = history ]; then
      newest=$(grep '^history: ' <<<"$shown" | tail -1)
      [ "$newest" = "$want" ] && continue
      printf 'guide-examples: line %s: expected the history to end with "%s", it shows:\n%s\n' \
        "$lineno" "$want" "$shown" >&2
      failed=$((failed + 1))
      continue 2
    fi
    if ! grep -qxF -- "$want" <<<"$shown"; then
      printf 'guide-examples: line %s: expected "%s", the calculator shows:\n%s\n' \
        "$lineno" "$want" "$shown" >&2
      failed=$((failed + 1))
      continue 2
    fi
  done
done <<<"$examples"

# A guide whose tables the parser no longer recognises must not pass for a checked one.
if [ "$run" -lt 100 ] || [ "$formulas" -lt 100 ]; then
  echo "guide-examples: only $run examples with $formulas formulas found in $guide" >&2
  exit 1
fi
echo "guide-examples: $run examples, $formulas formulas, $failed failed"
[ "$failed" -eq 0 ]

#!/usr/bin/env bash
# The formula language's names are rows of one table (src/elements/formula/FormulaNames.cpp);
# the user's guide lists them for users and the formula fuzzer's dictionary for the fuzzer. Each
# name of the table must stand in both, a constant as `name`, a function as `name(`, so a new
# row cannot be forgotten there.
#   check-formula-names.sh ROOT
set -uo pipefail
root=$1
table="$root/src/elements/formula/FormulaNames.cpp"
guide="$root/docs/guide.md"
dict="$root/fuzz/formula.dict"
names=$(sed -n 's/.*\.Name = "\([a-z]*\)".*/\1/p' "$table")
count=0
missing=0
for name in $names; do
  count=$((count + 1))
  if ! grep -qE "\`$name(\(|\`)" "$guide"; then
    echo "docs/guide.md does not list the formula name $name"
    missing=$((missing + 1))
  fi
  if ! grep -qF "\"$name\"" "$dict"; then
    echo "fuzz/formula.dict lacks the formula name $name"
    missing=$((missing + 1))
  fi
done
echo "check-formula-names: $count names, $missing missing"
[ "$count" -ge 30 ] && [ "$missing" -eq 0 ]

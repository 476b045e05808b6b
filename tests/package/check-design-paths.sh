#!/usr/bin/env bash
# The developer's guide names files and code; each must exist, so the guide cannot drift from
# the tree: every `path` that starts with a top folder of the project, and every
# `TClass::Member` (the member must be declared in src/).
#   check-design-paths.sh ROOT
set -uo pipefail
root=$1
guide="$root/docs/design.md"
missing=0
checked=0
while IFS= read -r token; do
  case $token in
    *NAME* | *Name.h* | *'{'* ) continue ;;  # placeholders, not paths
  esac
  checked=$((checked + 1))
  # shellcheck disable=SC2086 # a glob such as tests/desktop/*.sh must match something
  if ! compgen -G "$root/$token" >/dev/null; then
    echo "docs/design.md names $token, which does not exist"
    missing=$((missing + 1))
  fi
done < <(grep -o '`[^`]*`' "$guide" | tr -d '`' | grep -E '^(src|tests|docs|examples|fuzz|bench|data|cmake|scripts|packaging)/' | sort -u)
while IFS= read -r member; do
  checked=$((checked + 1))
  if ! grep -rqw -- "${member##*::}" "$root/src"; then
    echo "docs/design.md names $member, which src/ does not declare"
    missing=$((missing + 1))
  fi
done < <(grep -oE '`T[A-Za-z]+::[A-Za-z]+`' "$guide" | tr -d '`' | sort -u)
echo "check-design-paths: $checked names checked, $missing missing"
[ "$checked" -ge 20 ] && [ "$missing" -eq 0 ]

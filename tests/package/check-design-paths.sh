#!/usr/bin/env bash
# The developer's guide names files and code; each must exist, so the guide cannot drift from
# the tree: every `path` that starts with a top folder of the project, and every
# `TClass::Member` (the member must be declared in that class's or enum's body in src/).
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
# The body of class $1 as src/ declares it: from its "class T..." line to the "};" that closes it.
class_body() {
  local file
  while IFS= read -r file; do
    awk -v name="$1" '
      !inside && $0 ~ "^ *(enum class|class|struct) " name "( final)?( :|( \\{)|$)" {
        inside = 1; match($0, /^ */); indent = RLENGTH
      }
      inside { print }
      inside && $0 ~ /^ *};/ { match($0, /^ */); if (RLENGTH == indent) exit }
    ' "$file"
  done < <(grep -rlE "^ *(enum class|class|struct) $1( final)?( :| \\{|$)" "$root/src")
}
while IFS= read -r member; do
  checked=$((checked + 1))
  body=$(class_body "${member%%::*}")
  if ! grep -qw -- "${member##*::}" <<<"$body"; then
    echo "docs/design.md names $member, which its class in src/ does not declare"
    missing=$((missing + 1))
  fi
done < <(grep -oE '`T[A-Za-z]+::[A-Za-z]+`' "$guide" | tr -d '`' | sort -u)
echo "check-design-paths: $checked names checked, $missing missing"
[ "$checked" -ge 20 ] && [ "$missing" -eq 0 ]

#!/usr/bin/env bash
# The guide as a web page, as the build makes it and as an install puts it: a whole page that
# fetches nothing from the network, every heading of the Markdown in it (same text, same level,
# same order), and every local link working where the page stands: a "#..." link names an id of
# the page, any other names a file beside it (and an id in that file, if it has one).
#   check-guide-html.sh GUIDE.md BUILD_DIR CMAKE
set -uo pipefail
guide=$1
build=$2
cmake=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "check-guide-html: $*" >&2
  failed=1
}

# The entities cmark-gfm writes in text.
unescape() { sed -e 's/&lt;/</g; s/&gt;/>/g; s/&quot;/"/g; s/&#39;/'"'"'/g; s/&amp;/\&/g'; }

# The Markdown's headings as "LEVEL TEXT", code blocks skipped, inline code marks and closing
# hashes dropped.
awk '
  /^ *(```|~~~)/ { fenced = !fenced; next }
  fenced { next }
  /^#+[ \t]/ {
    level = match($0, /[ \t]/) - 1
    if (level > 6) next
    text = substr($0, level + 2)
    sub(/[ \t]+#+[ \t]*$/, "", text)
    sub(/[ \t]+$/, "", text)
    gsub(/`/, "", text)
    print level " " text
  }
' "$guide" >"$work/expected"
[ -s "$work/expected" ] || fail "no headings in $guide"

check_page() {
  local page=$1 folder
  folder=$(dirname "$page")
  [ -f "$page" ] || {
    fail "there is no $page"
    return
  }
  head -1 "$page" | grep -qx '<!DOCTYPE html>' || fail "$page: no <!DOCTYPE html> first"
  grep -q '<meta charset="utf-8">' "$page" || fail "$page: no utf-8 charset"
  grep -q '<title>[^<]' "$page" || fail "$page: no title"
  grep -q '</html>' "$page" || fail "$page: not a whole page"
  ! grep -q 'raw HTML omitted' "$page" || fail "$page: raw HTML of the guide was dropped"

  grep -oE '<h[1-6]( [^>]*)?>.*</h[1-6]>' "$page" |
    sed -E 's|^<h([1-6])[^>]*>(.*)</h[1-6]>$|\1 \2|; s/<[^>]*>//g' | unescape >"$work/got"
  cmp -s "$work/expected" "$work/got" || {
    fail "$page: the headings differ from the guide's (< guide, > page):"
    diff "$work/expected" "$work/got" | grep '^[<>]' >&2
  }
  # Every id once.
  grep -oE ' id="[^"]*"' "$page" | sort | uniq -d | while read -r twice; do
    fail "$page: $twice is given twice"
  done

  local links=0 link file id
  while read -r link; do
    links=$((links + 1))
    case $link in
      http://* | https://* | mailto:*) continue ;;
      '#'*) file=$page id=${link#\#} ;;
      *'#'*) file=$folder/${link%%#*} id=${link#*#} ;;
      *) file=$folder/$link id="" ;;
    esac
    [ -n "$link" ] || { fail "$page: an empty link"; continue; }
    [ -f "$file" ] || { fail "$page: \"$link\" names no file beside the page"; continue; }
    [ -z "$id" ] || grep -qF " id=\"$id\"" "$file" || fail "$page: \"$link\" names no id"
  done < <(grep -oE '(href|src)="[^"]*"' "$page" | sed -E 's/^[a-z]+="(.*)"$/\1/')
  [ "$links" -gt 0 ] || fail "$page: no links at all"
  # Nothing the page shows or styles itself with comes from elsewhere.
  ! grep -qE '<(img|script|link|iframe)[^>]*(src|href)="(https?:)?//' "$page" ||
    fail "$page: fetches something from the network"
}

# As built: where a calculator run from the build finds it.
check_page "$build/docs/guide.html"
# As installed: beside the screenshot in the package's documentation folder.
"$cmake" --install "$build" --prefix "$work/usr" >/dev/null || fail "cmake --install failed"
check_page "$work/usr/share/doc/juvcalc/guide.html"

[ "$failed" -eq 0 ] && echo "check-guide-html: passed"
exit "$failed"

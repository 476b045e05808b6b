#!/bin/sh
# The user's guide as a web page: cmark-gfm's HTML of the Markdown (with its table extension) in
# a whole page of its own, to read offline in any browser. Every heading gets the id that GitHub
# gives it (lower case, punctuation dropped, blanks as hyphens, "-1", "-2", ... after repeats),
# so the guide's own "#..." links work in the page as they do on the project's site. The title
# is the guide's first heading.
#   guide-html.sh CMARK_GFM GUIDE.md OUT.html
set -eu
cmark=$1
guide=$2
out=$3

"$cmark" --extension table --validate-utf8 "$guide" >"$out.body"
LC_ALL=C awk '
  function slug(text, s) {
    s = tolower(text)
    gsub(/<[^>]*>/, "", s)
    gsub(/&[a-z0-9#]+;/, "", s)
    gsub(/[^a-z0-9 _-]/, "", s)
    gsub(/ /, "-", s)
    if (s in seen) s = s "-" seen[s]++
    else seen[s] = 1
    return s
  }
  /^<h[1-6]>.*<\/h[1-6]>$/ {
    level = substr($0, 3, 1)
    text = substr($0, 5, length($0) - 9)
    if (title == "" && level == 1) {
      title = text
      gsub(/<[^>]*>/, "", title)
    }
    $0 = "<h" level " id=\"" slug(text) "\">" text "</h" level ">"
  }
  { body = body $0 "\n" }
  END {
    print "<!DOCTYPE html>"
    print "<html lang=\"en\">"
    print "<head>"
    print "<meta charset=\"utf-8\">"
    print "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
    print "<title>" title "</title>"
    print "<style>"
    print "body { max-width: 46em; margin: 0 auto; padding: 1em 1.5em; font-family: sans-serif;"
    print "       line-height: 1.5; color: #1a1a1a; background: #fff; }"
    print "h1, h2, h3 { line-height: 1.2; margin-top: 1.6em; }"
    print "img { max-width: 100%; height: auto; }"
    print "code, pre { font-family: monospace; background: #f2f2f2; border-radius: 3px; }"
    print "code { padding: 0 0.2em; }"
    print "pre { padding: 0.6em 0.8em; overflow-x: auto; }"
    print "pre code { padding: 0; }"
    print "table { border-collapse: collapse; margin: 1em 0; }"
    print "th, td { border: 1px solid #bbb; padding: 0.25em 0.6em; text-align: left;"
    print "         vertical-align: top; }"
    print "th { background: #eee; }"
    print "</style>"
    print "</head>"
    print "<body>"
    printf "%s", body
    print "</body>"
    print "</html>"
  }
' "$out.body" >"$out.tmp"
rm -f "$out.body"
mv "$out.tmp" "$out"

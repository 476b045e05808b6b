#!/usr/bin/env bash
# The Windows download that `make windows-package` built: one folder holding juvcalc.exe,
# juvcalc-script.exe, the guide and the license as text with Windows line ends, the guide as a
# web page with the screenshot it shows; each program
# carries a version resource with the project's version, its product name and its description.
#   check-zip.sh BUILD_DIR
set -uo pipefail
build=$(cd "$1" && pwd) || exit 1
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "check-zip: $*" >&2
  failed=1
}

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
folder="juvcalc-$version-win32"
zip="$build/$folder.zip"
[ -n "$version" ] && [ -f "$zip" ] || {
  echo "check-zip: no $folder.zip in $build (make windows-package)" >&2
  exit 1
}

(cd "$work" && cmake -E tar xf "$zip") || fail "cannot unpack $zip"
listing=$(cd "$work" && find . -type f | sed 's|^\./||' | sort)
expected=$(printf '%s\n' "$folder/LICENSE.txt" "$folder/guide.txt" "$folder/guide.html" \
  "$folder/screenshot.png" "$folder/juvcalc-script.exe" "$folder/juvcalc.exe" | sort)
[ "$listing" = "$expected" ] || fail "the zip holds"$'\n'"$listing"$'\n'"not"$'\n'"$expected"

# The texts: the sources with a carriage return before every line feed.
for pair in "docs/guide.md guide.txt" "LICENSE LICENSE.txt"; do
  set -- $pair
  text="$work/$folder/$2"
  [ -f "$text" ] || continue
  lines=$(wc -l <"$text")
  crlf=$(grep -c $'\r$' "$text")
  [ "$lines" -gt 0 ] && [ "$crlf" -eq "$lines" ] || fail "$2: $crlf of $lines lines end in CR LF"
  cmp -s <(tr -d '\r' <"$text") "$source/$1" || fail "$2 is not $1"
done

# The version resource: the fixed part (after its signature FEEF04BD, the structure version,
# then the file version as major << 16 | minor and patch << 16 | build) and the texts.
major=${version%%.*}
rest=${version#*.}
minor=${rest%%.*}
patch=0
[ "$rest" != "$minor" ] && patch=${rest#*.}
le32() { printf '%02x%02x%02x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24)); }
want_fixed="$(le32 $((major << 16 | minor)))$(le32 $((patch << 16)))"
for program in juvcalc:"JUV Calc desktop calculator" juvcalc-script:"JUV Calc script driver"; do
  exe="$work/$folder/${program%%:*}.exe"
  [ -f "$exe" ] || continue
  signature=$(LC_ALL=C grep -obUaP '\xbd\x04\xef\xfe' "$exe" | head -1 | cut -d: -f1)
  [ -n "$signature" ] || {
    fail "${program%%:*}.exe has no version resource"
    continue
  }
  fixed=$(od -An -v -tx1 -j $((signature + 8)) -N 8 "$exe" | tr -d ' \n')
  [ "$fixed" = "$want_fixed" ] || fail "${program%%:*}.exe: file version $fixed, not $want_fixed"
  # The texts are UTF-16 key and value pairs; strings prints them one per line.
  strings -el "$exe" >"$work/strings"
  for pair in "FileVersion|$version" "ProductVersion|$version" "ProductName|JUV Calc" \
    "FileDescription|${program#*:}" "OriginalFilename|${program%%:*}.exe"; do
    grep -A1 -xF "${pair%%|*}" "$work/strings" | tail -1 | grep -qxF "${pair#*|}" ||
      fail "${program%%:*}.exe: ${pair%%|*} is not \"${pair#*|}\""
  done
done

[ "$failed" -eq 0 ] && echo "check-zip: $folder.zip passed"
exit "$failed"

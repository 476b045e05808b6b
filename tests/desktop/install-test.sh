#!/usr/bin/env bash
# `cmake --install` puts the program, its desktop entry and its icon where a desktop finds them.
#   install-test.sh CMAKE BUILD_DIR
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$1" --install "$2" --prefix "$prefix" >/dev/null
for file in bin/juvcalc share/applications/org.juvcalc.JuvCalc.desktop \
            share/icons/hicolor/scalable/apps/juvcalc.svg share/icons/hicolor/48x48/apps/juvcalc.png; do
  [ -e "$prefix/$file" ] || { echo "install-test: $file was not installed" >&2; exit 1; }
done
[ -x "$prefix/bin/juvcalc" ] || { echo "install-test: bin/juvcalc is not executable" >&2; exit 1; }
desktop-file-validate "$prefix/share/applications/org.juvcalc.JuvCalc.desktop"
[ "$(identify -format '%wx%h' "$prefix/share/icons/hicolor/48x48/apps/juvcalc.png")" = 48x48 ] ||
  { echo "install-test: the hicolor 48x48 icon is not 48 x 48" >&2; exit 1; }
echo "install-test: passed"

#!/usr/bin/env bash
# The Debian package that `make package` built: its name and control fields, its files, the
# shared libraries its desktop program links, lintian on the source and binary packages (an error
# or a warning fails; every tag is listed), and the programs run from the package unpacked into a
# scratch folder (no system install): --version, and a scenario through juvcalc-script.
#   check-deb.sh BUILD_DIR
set -uo pipefail
build=$(cd "$1" && pwd) || exit 1
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "check-deb: $*" >&2
  failed=1
}

version=$(sed -n 's/^project(JuvCalc VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
app_id=org.juvcalc.JuvCalc
arch=$(dpkg --print-architecture)
deb="$build/juvcalc_${version}_${arch}.deb"
[ -n "$version" ] && [ -f "$deb" ] || {
  echo "check-deb: no package juvcalc_${version}_${arch}.deb in $build (make package)" >&2
  exit 1
}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = juvcalc ] || fail "Package is \"$(field Package)\""
[ "$(field Version)" = "$version" ] || fail "Version is \"$(field Version)\", not $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is \"$(field Architecture)\""
[ "$(field Section)" = math ] || fail "Section is \"$(field Section)\", not math"
# Worked out from the programs: the C library, the shared FLTK and C++ library the desktop
# program links (so that their security updates reach it), and the accessibility bridge.
for library in libc6 libfltk1.3 libstdc++6 libatk-bridge2.0-0; do
  field Depends | grep -qw "$library" || fail "Depends lacks $library: $(field Depends)"
done
field Recommends | grep -qw xdg-utils ||
  fail "Recommends lacks xdg-utils (F1 opens the guide with it)"
[ "$(field Description | wc -l)" -ge 5 ] || fail "the description has no long part"

dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' >"$work/files"
for file in /usr/bin/juvcalc /usr/bin/juvcalc-script \
  /usr/share/man/man1/juvcalc.1.gz /usr/share/man/man1/juvcalc-script.1.gz \
  "/usr/share/applications/$app_id.desktop" "/usr/share/metainfo/$app_id.metainfo.xml" \
  /usr/share/icons/hicolor/scalable/apps/juvcalc.svg \
  /usr/share/icons/hicolor/48x48/apps/juvcalc.png \
  /usr/share/doc/juvcalc/copyright /usr/share/doc/juvcalc/changelog.gz \
  /usr/share/doc/juvcalc/guide.md.gz /usr/share/doc/juvcalc/guide.html \
  /usr/share/doc/juvcalc/screenshot.png; do
  grep -qxF "$file" "$work/files" || fail "the package lacks $file"
done

# The .changes holds the source package, the .deb and its debug symbols. Errors and warnings
# fail; every tag is printed, so the remaining infos and pedantic notes can be read in the log.
changes="$build/juvcalc_${version}_${arch}.changes"
[ -f "$changes" ] || fail "no juvcalc_${version}_${arch}.changes in $build"
lintian --fail-on error,warning --display-info --pedantic --tag-display-limit 0 "$changes" \
  >"$work/lintian" 2>&1 || fail "lintian reports errors or warnings"
if [ -s "$work/lintian" ]; then
  echo "check-deb: lintian says:"
  sed 's/^/  /' "$work/lintian"
fi

# The package unpacked into a scratch folder, as dpkg would install it.
root="$work/root"
dpkg-deb -x "$deb" "$root"
got=$("$root/usr/bin/juvcalc-script" --version)
[ "$got" = "juvcalc-script $version" ] || fail "juvcalc-script --version printed \"$got\""
got=$(env -u DISPLAY "$root/usr/bin/juvcalc" --version)
[ "$got" = "juvcalc $version" ] || fail "juvcalc --version printed \"$got\""
# The package's copy of the license says what LICENSE says (only the license's text is indented
# there, and " ." stands for an empty line).
sed -n -e 's/^ \.$//p' -e t -e 's/^ //p' "$root/usr/share/doc/juvcalc/copyright" >"$work/license"
sed -n '/^Permission is hereby granted/,$p' "$source/LICENSE" | diff -u - "$work/license" ||
  fail "the copyright file's license differs from LICENSE"
# The desktop program runs on Debian's FLTK and C++ library, not copies of its own.
needed=$(readelf -d "$root/usr/bin/juvcalc" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
for library in libfltk.so.1.3 libstdc++.so.6; do
  grep -qxF "$library" <<<"$needed" || fail "juvcalc does not link $library: ${needed//$'\n'/ }"
done
bash "$source/tests/scenarios/run-scenario.sh" "$root/usr/bin/juvcalc-script" \
  "$source/tests/scenarios/operators.scenario" || fail "the unpacked juvcalc-script fails a scenario"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
  fail "the metadata's release is not $version"
appstreamcli validate-tree --no-net "$root" >"$work/appstream" 2>&1 ||
  fail "appstreamcli validate-tree: $(cat "$work/appstream")"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop" ||
  fail "desktop-file-validate complains"
for page in "$root"/usr/share/man/man1/*.1.gz; do
  report=$(mandoc -T lint "$page" 2>&1) && [ -z "$report" ] || fail "mandoc -T lint: $report"
done

[ "$failed" -eq 0 ] && echo "check-deb: $(basename "$deb") passed"
exit "$failed"

#!/usr/bin/env bash
# The Windows installer of a Windows build folder, made with wixl (msitools) from juvcalc.wxs:
#   make-msi.sh BUILD_DIR [VERSION OUTPUT]
# builds the folder's programs and documents, installs them into a staging folder as the zip gets
# them, and packs exactly those files. The version is the project's, and the package lands in
# BUILD_DIR as juvcalc-<version>.msi (juvcalc-<version>-x64.msi from a 64-bit build). VERSION and
# OUTPUT give another version and file: the Wine test makes an older package of the same files.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:?usage: make-msi.sh BUILD_DIR [VERSION OUTPUT]}" && pwd)
cache="$build/CMakeCache.txt"
[ -f "$cache" ] || {
  echo "make-msi: $build is not a configured build folder (make windows)" >&2
  exit 1
}

version=${2:-$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$cache")}
[ -n "$version" ] || {
  echo "make-msi: no project version in $cache" >&2
  exit 1
}

work="$build/msi"
rm -rf "$work"
mkdir -p "$work/files"
cmake --build "$build" -j"${JOBS:-2}" > /dev/null
cmake --install "$build" --prefix "$work/files" --strip > /dev/null

# The package has one folder. A file installed into a subfolder would need a folder of its own
# in juvcalc.wxs, and must not go missing from the installer unnoticed.
if [ -n "$(find "$work/files" -mindepth 1 -not -type f -print -quit)" ]; then
  echo "make-msi: the install has subfolders; juvcalc.wxs installs one folder:" >&2
  (cd "$work/files" && find . -mindepth 1 -not -type f) >&2
  exit 1
fi
for program in juvcalc.exe juvcalc-script.exe; do
  [ -f "$work/files/$program" ] || {
    echo "make-msi: the install holds no $program" >&2
    exit 1
  }
done
# The package is for the machine the programs are for.
machine=$(file -b "$work/files/juvcalc.exe")
case $machine in
  PE32+*x86-64*) arch=x64 win64=yes suffix=-x64 ;;
  PE32\ *Intel*386*) arch=x86 win64=no suffix= ;;
  *)
    echo "make-msi: juvcalc.exe is for no machine the package knows: $machine" >&2
    exit 1
    ;;
esac
{
  echo '<?xml version="1.0" encoding="utf-8"?>'
  echo '<Include>'
  for file in "$work/files"/*; do
    name=$(basename "$file")
    echo "  <File Id=\"File_${name//[^A-Za-z0-9_.]/_}\" Name=\"$name\" Source=\"files/$name\"/>"
  done
  echo '</Include>'
} > "$work/files.wxi"

output=$(realpath -m "${3:-$build/juvcalc-$version$suffix.msi}")

# wixl takes the files' paths relative to the folder it runs in, and drops what it does not
# support with a warning but still succeeds: a warning is a failure.
cd "$work"
if ! log=$(wixl -a "$arch" -D Version="$version" -D Win64="$win64" \
  -D Icon="$(realpath --relative-to=. "$root/src/app/juvcalc.ico")" -I . -o "$output" \
  "$here/juvcalc.wxs" 2>&1) ||
  grep -qi warning <<< "$log"; then
  printf '%s\n' "$log" >&2
  echo "make-msi: wixl failed" >&2
  rm -f "$output"
  exit 1
fi
echo "make-msi: $output"

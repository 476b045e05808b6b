#!/usr/bin/env bash
# The Windows installer (packaging/windows/make-msi.sh) under Wine, in a fresh prefix:
#  1. without Wine (msitools): the package of each Windows build holds exactly the files the
#     build installs, for its architecture, with the project's version, a per-user install that
#     asks for no administrator rights, and the same UpgradeCode;
#  2. an older package of the same files installs, and the current one replaces it: one entry in
#     the list of installed programs, with the new version and the publisher;
#  3. the files in %LOCALAPPDATA%\Programs\JuvCalc, the Start-menu shortcut to juvcalc.exe with
#     the program's icon, and the installed juvcalc-script.exe running scenarios as on Linux;
#  4. the older package refused over the newer one, which stays;
#  5. the uninstall leaves no file, folder, shortcut or registry entry of the program behind (the
#     user's state folder %LOCALAPPDATA%\JuvCalc excepted).
#
#   tests/wine/installer-test.sh [BUILD_DIR]      (default build-win32, as `make windows` leaves it)
#
# As tests/wine/run.sh, on a machine that cannot execute 32-bit code the Wine part runs the
# package of the 64-bit build (build-win32-x64) under 64-bit Wine.
set -uo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build-win32}" && pwd) || exit 1
failures=0
passes=0

pass() { echo "PASS: $*"; passes=$((passes + 1)); }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() {  # DESCRIPTION COMMAND...: passes if the command succeeds
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "installer-test: $build is not configured (make windows)"; exit 1; }
upgrade_code='{24D5AC0A-C25A-45EC-9017-E3D0ADD2DBE6}'
older=0.0.1
work=$(mktemp -d /tmp/juvcalc-msi.XXXXXX)
trap 'rm -rf "$work"' EXIT

# --- Which Wine, which build --------------------------------------------------------------------
export WINEDEBUG=-all
# No desktop files from the shortcut, no downloads of Mono or Gecko.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
if /usr/lib/wine/wine --version > /dev/null 2>&1; then
  export WINEARCH=win32
  wine=(/usr/lib/wine/wine)
  wineserver=/usr/lib/wine/wineserver
  run_build=$build
  unset WINELOADER WINESERVER
else
  echo "installer-test: this machine cannot execute 32-bit programs; installing the package of"
  echo "installer-test: the 64-bit build of the same sources under 64-bit Wine instead."
  run_build=$root/build-win32-x64
  cmake -S "$root" -B "$run_build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DJUV_TESTS=OFF -DJUV_BENCH=OFF > /dev/null || exit 1
  export WINEARCH=win64 WINELOADER=/usr/lib/wine/wine64 WINESERVER=/usr/lib/wine/wineserver64
  wine=(/usr/lib/wine/wine64)
  wineserver=/usr/lib/wine/wineserver64
fi

# --- The packages -------------------------------------------------------------------------------
# make-msi.sh PACKAGE_BUILD [VERSION OUTPUT], keeping the files it installed for the checks.
make_msi() {
  "$root/packaging/windows/make-msi.sh" "$@" > "$work/make-msi.log" 2>&1 ||
    { cat "$work/make-msi.log"; echo "installer-test: make-msi.sh $* failed"; exit 1; }
}
packages=("$build")
[ "$run_build" != "$build" ] && packages+=("$run_build")
# The older one first: stripping stamps the programs anew, and the checks compare the installed
# files with the ones the current package was made of.
make_msi "$run_build" "$older" "$work/older.msi"
for package_build in "${packages[@]}"; do
  make_msi "$package_build"
done
staged=$run_build/msi/files
suffix=
[ "$run_build" != "$build" ] && suffix=-x64
current=$run_build/juvcalc-$version$suffix.msi

# --- 1. The packages as msitools read them ------------------------------------------------------
# property MSI NAME: a row of the Property table.
property() { msiinfo export "$1" Property | tr -d '\r' | awk -F'\t' -v p="$2" '$1 == p {print $2}'; }
for package_build in "${packages[@]}"; do
  if file -b "$package_build/msi/files/juvcalc.exe" | grep -q '^PE32+'; then
    msi=$package_build/juvcalc-$version-x64.msi platform=x64 win64=256
  else
    msi=$package_build/juvcalc-$version.msi platform=Intel win64=0
  fi
  name=$(basename "$msi")
  [ -f "$msi" ] || { fail "$name was built"; continue; }
  summary=$(msiinfo suminfo "$msi")
  check "$name is for $platform" grep -qx "Template: $platform;1033" <<< "$summary"
  # The word count's bit 3: no elevated privileges needed; bit 1: files in the package.
  words=$(sed -n 's/^Source: \([0-9]*\).*/\1/p' <<< "$summary")
  check "$name installs without administrator rights" test $((words & 10)) = 10
  check "$name has the version $version" test "$(property "$msi" ProductVersion)" = "$version"
  check "$name has the fixed UpgradeCode" test "$(property "$msi" UpgradeCode)" = "$upgrade_code"
  check "$name installs for the user alone" test -z "$(property "$msi" ALLUSERS)"
  # File table: the names column; the install's own listing to compare with.
  files=$(msiinfo export "$msi" File | tr -d '\r' | tail -n +4 | cut -f3 | sort)
  installed=$(cd "$package_build/msi/files" && ls | sort)
  check "$name holds the files the build installs" test "$files" = "$installed"
  for needed in juvcalc.exe juvcalc-script.exe guide.txt LICENSE.txt; do
    check "$name holds $needed" grep -qxF "$needed" <<< "$files"
  done
  attributes=$(msiinfo export "$msi" Component | tr -d '\r' | tail -n +4 | cut -f4)
  check "$name's components are all ${platform}" \
    test -z "$(awk -v w="$win64" 'int($1 / 256) % 2 != w / 256' <<< "$attributes")"
done
check "the older package has the version $older" \
  test "$(property "$work/older.msi" ProductVersion)" = "$older"
check "the older package has the same UpgradeCode" \
  test "$(property "$work/older.msi" UpgradeCode)" = "$upgrade_code"

# --- A fresh prefix -----------------------------------------------------------------------------
# HOME and the XDG folders inside it too: whatever Wine makes of a shortcut stays there.
export WINEPREFIX=$work/prefix HOME=$work/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
export XDG_STATE_HOME=$HOME/.local/state XDG_RUNTIME_DIR=$HOME/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cleanup() {
  "$wineserver" -k 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT
"${wine[@]}" wineboot.exe -i > /dev/null 2>&1 || { echo "installer-test: wineboot failed"; exit 1; }
"$wineserver" -p
win() { "${wine[@]}" "$@" 2> /dev/null | tr -d '\r'; }
msiexec() {  # ARGUMENTS...: its exit status, cut to 8 bits by Wine
  "${wine[@]}" msiexec "$@" > /dev/null 2>&1
}

local_dir=$(win cmd /c echo %LOCALAPPDATA%)
to_unix() { "${wine[@]}" winepath -u "$1" 2> /dev/null; }
install_dir=$(to_unix "$local_dir\\Programs\\JuvCalc")
start_menu=$(to_unix "$(win cmd /c echo %APPDATA%)\\Microsoft\\Windows\\Start Menu\\Programs")
[ -n "$install_dir" ] && [ -n "$start_menu" ] ||
  { echo "installer-test: cannot find the user's folders in the prefix"; exit 1; }
(cd "$WINEPREFIX/drive_c" && find . | sort) > "$work/tree-before"

# entries: one line per visible entry of the list of installed programs named "JUV Calc", the
# user's and the machine's: KEY<TAB>DisplayVersion<TAB>Publisher. An entry with SystemComponent
# set is not shown in the list.
entries() {
  for hive in HKCU HKLM; do
    win reg query "$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" /s
  done | awk '
    function flush() { if (name == "JUV Calc" && !hidden) print key "\t" version "\t" publisher }
    /^HKEY_/ { flush(); key = $0; name = version = publisher = ""; hidden = 0; next }
    { field = $1; sub(/^ *[^ ]+ +REG_[A-Z_]+ +/, ""); value = $0 }
    field == "DisplayName" { name = value }
    field == "DisplayVersion" { version = value }
    field == "Publisher" { publisher = value }
    field == "SystemComponent" && value == "0x1" { hidden = 1 }
    END { flush() }'
}
product_code() { property "$1" ProductCode; }
registered() {  # PRODUCT_CODE: whether Windows Installer knows the product
  win reg query "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$1" > /dev/null ||
    win reg query "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$1" > /dev/null
}

# --- 2. Install the older package, then upgrade -------------------------------------------------
msiexec /i "$(win winepath -w "$work/older.msi")" /qn
status=$?
check "the older package installs (exit $status)" test "$status" = 0
listed=$(entries)
check "after it, one entry listed, $older" test "$(cut -f2 <<< "$listed")" = "$older"

msiexec /i "$(win winepath -w "$current")" /qn
status=$?
check "the current package installs over it (exit $status)" test "$status" = 0
listed=$(entries)
if [ "$(wc -l <<< "$listed")" = 1 ] && [ -n "$listed" ]; then
  pass "after the upgrade, one entry listed"
else
  fail "after the upgrade, one entry listed:"$'\n'"$listed"
fi
IFS=$'\t' read -r key shown_version publisher <<< "$(head -1 <<< "$listed")"
check "the entry has the version $version (got \"$shown_version\")" test "$shown_version" = "$version"
check "the entry has the publisher (got \"$publisher\")" test "$publisher" = "The JUV Calc authors"
check "the entry is the user's" test "${key%%\\*}" = HKEY_CURRENT_USER
if registered "$(product_code "$work/older.msi")"; then
  fail "the older product is gone"
else
  pass "the older product is gone"
fi

# --- 3. What is installed -----------------------------------------------------------------------
same_files() {
  [ "$(cd "$install_dir" 2> /dev/null && ls | sort)" = "$(cd "$staged" && ls | sort)" ] || return 1
  for file in "$staged"/*; do cmp -s "$file" "$install_dir/$(basename "$file")" || return 1; done
}
check "the build's files are in %LOCALAPPDATA%\\Programs\\JuvCalc" same_files
shortcut="$start_menu/JUV Calc.lnk"
check "a Start-menu shortcut \"JUV Calc\"" test -f "$shortcut"
# A shell link holds its target's path and its icon's path as text: the ANSI local path, and the
# icon location in UTF-16 after its length (which strings may take for a letter).
links=$( (strings -a "$shortcut"; strings -a -el "$shortcut") 2> /dev/null)
check "the shortcut starts the installed juvcalc.exe" \
  grep -qiF "$local_dir\\Programs\\JuvCalc\\juvcalc.exe" <<< "$links"
icon=$(grep -io '[A-Z]:\\.*\.ico$' <<< "$links" | head -1)
check "the shortcut has the program's icon" \
  cmp -s "$(to_unix "${icon:-none}")" "$root/src/app/juvcalc.ico"

# Windows writes text with CR LF line ends; the transcripts have LF.
driver=(bash "$root/tests/wine/crlf.sh" "${wine[@]}" "$install_dir/juvcalc-script.exe")
for name in formulas memory close; do
  if output=$(bash "$root/tests/scenarios/run-scenario.sh" "${driver[@]}" \
    "$root/tests/scenarios/$name.scenario" 2>&1); then
    pass "the installed juvcalc-script.exe runs scenario $name"
  else
    fail "the installed juvcalc-script.exe runs scenario $name"
    printf '%s\n' "$output"
  fi
done

# --- 4. No downgrade ----------------------------------------------------------------------------
msiexec /i "$(win winepath -w "$work/older.msi")" /qn
status=$?
check "the older package is refused over the current one (exit $status)" test "$status" != 0
check "the entry still has the version $version" test "$(entries | cut -f2)" = "$version"
check "the current files stay" same_files

# --- 5. Uninstall -------------------------------------------------------------------------------
msiexec /x "$(win winepath -w "$current")" /qn
status=$?
check "the uninstall succeeds (exit $status)" test "$status" = 0
check "no entry listed after the uninstall" test -z "$(entries)"
check "no shortcut left" test ! -e "$shortcut"
check "no program folder left" test ! -e "$install_dir"
# Windows Installer's own folders stay, empty, as every Windows system has them.
(cd "$WINEPREFIX/drive_c" && find . | sort) |
  grep -v -e "^\./users/[^/]*/AppData/Local/JuvCalc\(/\|$\)" \
    -e '^\./users/[^/]*/AppData/Roaming/Microsoft/Installer$' -e '^\./windows/Installer$' \
    > "$work/tree-after"
if cmp -s "$work/tree-before" "$work/tree-after"; then
  pass "every file and folder the install made is gone"
else
  fail "every file and folder the install made is gone:"
  diff "$work/tree-before" "$work/tree-after"
fi
# The registry, as Wine saves it when the server ends: nothing of the program, neither its names
# nor its product and upgrade codes, also in the packed form Windows Installer files them under.
"$wineserver" -k
"$wineserver" -w
packed() {  # {GUID}: the GUID as Windows Installer's keys spell it
  local hex=${1//[\{\}-]/}
  local out=
  out+=$(rev <<< "${hex:0:8}")$(rev <<< "${hex:8:4}")$(rev <<< "${hex:12:4}")
  for i in 16 18 20 22 24 26 28 30; do out+=${hex:i+1:1}${hex:i:1}; done
  echo "$out"
}
left=()
for code in "$(product_code "$current")" "$(product_code "$work/older.msi")" "$upgrade_code"; do
  left+=("${code:1:36}" "$(packed "$code")")
done
found=$(grep -ioF -e 'JuvCalc' -e 'JUV Calc' "${left[@]/#/-e}" "$WINEPREFIX"/*.reg | sort -u)
check "no registry entry left${found:+: $found}" test -z "$found"

echo "installer: $passes passed, $failures failed"
[ "$failures" = 0 ]

#!/usr/bin/env bash
# The layers of the code, bottom to top: a file includes only its own layer and the layers below
# it (the developer's guide, "Layers"). CMake cannot stop an include that runs back up, since
# every layer's library exports src/ as its include folder, so this check reads the includes.
#   check-layers.sh ROOT
set -uo pipefail
root=$1
# A folder under src/ and the folders under src/ its files may include from (besides its own).
allowed() {
  case $1 in
    core) echo "" ;;
    toolkit) echo "core" ;;
    toolkit/headless | toolkit/fltk | toolkit/win32) echo "core toolkit" ;;
    shell) echo "core toolkit" ;;
    elements/visual) echo "core toolkit shell" ;;
    elements/logic) echo "core toolkit" ;;
    elements/strings | elements/formula) echo "core" ;;
    containers) echo "core toolkit shell elements" ;;
    calculator) echo "core toolkit shell elements containers" ;;
    calculator/blocks) echo "core toolkit shell elements containers calculator" ;;
    state | state/posix | state/win32) echo "state" ;;
    app) echo "*" ;;
    *) echo "?" ;;
  esac
}
bad=0
files=0
while IFS= read -r file; do
  files=$((files + 1))
  rel=${file#"$root/src/"}
  folder=$(dirname "$rel")
  ok=$(allowed "$folder")
  if [ "$ok" = "?" ]; then
    echo "src/$rel: its folder has no place in the layers"
    bad=$((bad + 1))
    continue
  fi
  [ "$ok" = "*" ] && continue
  while IFS= read -r included; do
    dir=$(dirname "$included")
    [ "$dir" = "$folder" ] && continue
    fine=false
    for layer in $ok; do
      case $dir in "$layer" | "$layer"/*) fine=true ;; esac
    done
    # A layer's own subfolders (a state's system part) are its own; a backend is its own
    # alone: nothing but the programs picks one.
    case $dir in "$folder"/*) fine=true ;; esac
    case $dir in toolkit/headless* | toolkit/fltk* | toolkit/win32*) fine=false ;; esac
    if ! $fine; then
      echo "src/$rel includes $included, a layer above it"
      bad=$((bad + 1))
    fi
  done < <(sed -n 's/^#include "\([^"]*\/[^"]*\)".*/\1/p' "$file")
done < <(find "$root/src" -name '*.h' -o -name '*.cpp' | sort)
echo "check-layers: $files files, $bad includes out of their layer"
[ "$files" -gt 100 ] && [ "$bad" -eq 0 ]

#!/usr/bin/env bash
# Runs the script driver on a fresh, empty state folder that goes when it ends:
#   with-state-dir.sh DRIVER SCRIPT
work=$(mktemp -d /tmp/juvcalc-state-dir.XXXXXX)
trap 'rm -rf "$work"' EXIT
"$1" --state-dir "$work/state" "$2"

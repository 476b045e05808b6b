#!/usr/bin/env bash
# Runs a Windows console program and turns the CR LF line ends of its standard output and standard
# error into LF, keeping its exit status. Standard error goes through a file so that it is complete
# when this script ends.
err=$(mktemp /tmp/juvcalc-crlf.XXXXXX)
"$@" 2> "$err" | tr -d '\r'
status=${PIPESTATUS[0]}
tr -d '\r' < "$err" >&2
rm -f "$err"
exit "$status"

#!/usr/bin/env bash
# Runs a Windows console program and turns its CR LF line ends into LF, keeping its exit status.
"$@" | tr -d '\r'
exit "${PIPESTATUS[0]}"

#!/usr/bin/python3
"""Runs Debian's Orca as /usr/bin/orca does, with two changes a test needs: its --debug-file
written line by line (Orca buffers it in blocks, so a test could read nothing until it ends),
and a GLib timeout that wakes its loop now and then (an idle Orca never sees SIGTERM)."""
import builtins
import runpy
import sys

from gi.repository import GLib

log = sys.argv[sys.argv.index("--debug-file") + 1]
plain_open = builtins.open


def line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if file == log and "w" in mode:
        buffering = 1
    return plain_open(file, mode, buffering, *args, **kwargs)


builtins.open = line_buffered
GLib.timeout_add(200, lambda: True)
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")

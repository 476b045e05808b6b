#!/usr/bin/python3
"""The calculator as a screen reader sees it over AT-SPI (pyatspi), in a private D-Bus session.

    accessibility-test.py CASE JUVCALC JUVCALC_SCRIPT DESKTOP_TOOL

CASE tree: the application's tree holds the controls juvcalc-script's `accessible` lists, in the
same order, with the same roles, names, states and texts, the keys as the eye reads them, a
key described as its tooltip (juvcalc-script's `tooltip`) says; keys
pressed through the Action interface give the display's result and announce it; a formula set
through EditableText and Enter computes; "G" through its action becomes checked; closed, the
program ends with 0.
CASE off: with NO_AT_BRIDGE=1 the program never appears on the bus.

Every listener is registered before the program starts: the bridge sends only the events that
someone listens for.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

case, juvcalc, script, tool = sys.argv[1:5]
events = []


def fail(message):
    print(f"desktop.accessibility-{case}: {message}", file=sys.stderr)
    sys.exit(1)


def record(event):
    source = event.source
    data = event.any_data
    events.append({
        "type": event.type,
        "role": source.getRoleName() if source else "",
        "name": source.name if source else "",
        "detail1": event.detail1,
        "data": data if isinstance(data, str) else "",
    })


for kind in ("object:state-changed", "object:text-changed", "object:children-changed",
             "object:property-change:accessible-name", "object:announcement",
             "window:activate"):
    pyatspi.Registry.registerEventListener(record, kind)


def pump(seconds, until=lambda: False):
    """Runs the session's events for up to `seconds`, or until `until()` holds."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        time.sleep(0.02)
    return until()


def run_script(commands):
    """What juvcalc-script prints for the commands, as a list of lines."""
    done = subprocess.run([script], input="".join(c + "\n" for c in commands), text=True,
                          capture_output=True, check=True)
    return done.stdout.splitlines()


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


STATES = ["enabled", "showing", "focusable", "focused", "checkable", "checked", "editable"]


def text_of(node):
    if "Text" in pyatspi.utils.listInterfaces(node):
        return node.queryText().getText(0, -1)
    if node.getRoleName() == "list":
        for item in node:
            if item.getState().contains(pyatspi.STATE_SELECTED):
                return item.name
    return ""


def line_of(node):
    """The node as juvcalc-script's `accessible` prints a control."""
    states = node.getState()
    names = [s for s in STATES if states.contains(getattr(pyatspi, "STATE_" + s.upper()))]
    line = f'accessible: {node.getRoleName()} "{node.name}" [{",".join(names)}]'
    text = text_of(node)
    return line + (" " + text if text else "")


def tree_lines(app):
    lines = []

    def walk(node):
        # The result notification is the bridge's own, not a control.
        if node.getRoleName() == "notification":
            return
        lines.append(line_of(node))
        if node.getRoleName() != "list":
            for child in node:
                walk(child)

    for frame in app:
        walk(frame)
    return lines


def find(app, role, control):
    """The object of that role standing where juvcalc-script says the control (a caption or a
    role name, as its `where` takes them) is: the test knows no control's accessible name."""
    where = [l for l in run_script([f"where {control}"]) if l.startswith("where: ")][0]
    bounds = tuple(int(v) for v in where.split()[1:])

    def here(node):
        if node.getRoleName() != role:
            return False
        return tuple(node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)) == bounds
    found = pyatspi.findDescendant(app, here)
    if found is None:
        seen = [(n.name, tuple(n.queryComponent().getExtents(pyatspi.WINDOW_COORDS)))
                for n in pyatspi.findAllDescendants(app, lambda n: n.getRoleName() == role)]
        fail(f"no {role} where {control} is, at {bounds}; there are {seen}")
    return found


def wait_for(description, until, seconds=60):
    """Waits for `until()` to hold; giving up only after a minute, it reports a hang, not a slow
    machine."""
    if not pump(seconds, until):
        fail(f"{description} in {seconds} s; events: {events[-20:]}")


calc = subprocess.Popen([juvcalc, "--no-state"], stdout=subprocess.DEVNULL)
try:
    app = None

    def found():
        global app
        app = application(calc.pid)
        return app is not None and app.childCount > 0

    if case == "off":
        # Once the window is on the screen, give the program the time a start with the bridge
        # would take to appear on the bus.
        try:
            subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^JUV Calc "],
                           capture_output=True, check=True, timeout=60)
        except subprocess.TimeoutExpired:
            fail("no window in 60 s")
        pump(3)
        if application(calc.pid) is not None:
            fail("the program is on the accessibility bus with NO_AT_BRIDGE=1")
        if calc.poll() is not None:
            fail(f"the program ended with {calc.returncode}")
        print("desktop.accessibility-off: passed")
        sys.exit(0)

    wait_for("the program did not appear on the accessibility bus", found)
    if app.toolkitName != "JUV Calc FLTK":
        fail(f"toolkit name {app.toolkitName!r}")

    # The same controls, order, roles, names, states and texts as the model's own listing.
    expected = [l for l in run_script(["accessible"]) if l.startswith("accessible: ")]
    got = tree_lines(app)
    if got != expected:
        import difflib
        fail("the tree differs from juvcalc-script's:\n" +
             "\n".join(difflib.unified_diff(expected, got, "juvcalc-script", "AT-SPI",
                                            lineterm="")))
    # Read in the tree's order, the digits come 1 to 9, then 0, and the memory keys from MC down
    # to M+; each object's index in its parent is where its parent lists it.
    def place(node):
        """The indices from the application down to the node."""
        indices = []
        while node.getRoleName() != "application":
            index = node.getIndexInParent()
            if node.parent[index] != node:
                fail(f"{line_of(node)} says it is child {index} of its parent, which lists "
                     f"{line_of(node.parent[index])} there")
            indices.insert(0, index)
            node = node.parent
        return indices
    for keys in (["1", "2", "3", "4", "5", "6", "7", "8", "9", "0"],
                 ["MC", "MS", "MR", "M-", "M+"]):
        places = [place(find(app, "push button", key)) for key in keys]
        if places != sorted(places):
            fail(f"the tree does not read {', '.join(keys)} in that order: {places}")
    # A key's description is its tooltip, as juvcalc-script's `tooltip` gives it, and what the
    # key pressing it is ("Divide [/]"); C's tooltip is its own, its description like the others'.
    for role, control in (("push button", "KeyDivide"), ("push button", "KeyMS"),
                          ("push button", "KeySwap"), ("radio button", "RadioG")):
        tip = [l for l in run_script([f"tooltip {control}"])
               if l.startswith("tooltip: ")][0][len("tooltip: "):]
        node = find(app, role, control)
        if node.description != tip:
            fail(f"{line_of(node)} is described {node.description!r}, its tooltip is {tip!r}")
    clear = find(app, "push button", "KeyClear")
    if not clear.description.startswith(clear.name + " ["):
        fail(f"{line_of(clear)} is described {clear.description!r}")
    frame = app[0]
    if frame.getRoleName() != "frame" or not frame.getState().contains(pyatspi.STATE_ACTIVE):
        fail(f"the first child is not the active frame: {line_of(frame)}")
    x, y, w, h = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if (w, h) != (325, 309):
        fail(f"the frame's extents are {w}x{h}, not 325x309")
    # Each control lies inside the frame.
    for node in pyatspi.findAllDescendants(frame, lambda n: n.getRoleName() == "push button"):
        bx, by, bw, bh = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if bw <= 0 or bh <= 0 or bx < x or by < y or bx + bw > x + w or by + bh > y + h:
            fail(f'"{node.name}" at {bx},{by} {bw}x{bh} lies outside the frame')

    # 12 + 5 = through the keys' actions: the display reads the model's result, and it is
    # announced, as ATK's announcement and as a notification that appears.
    display = find(app, "label", "Display")
    events.clear()
    for caption in ["1", "2", "+", "5", "="]:
        button = find(app, "push button", caption)
        action = button.queryAction()
        if action.getName(0) != "click":
            fail(f'the action of "{button.name}" is {action.getName(0)!r}')
        action.doAction(0)
        pump(0.1)
    shown = [l for l in run_script(["click 1", "click 2", "click +", "click 5", "click =", "show"])
             if l.startswith("display: ")][0][len("display: "):]
    wait_for(f"the display did not read {shown!r}",
             lambda: display.queryText().getText(0, -1) == shown)
    result = shown.strip()
    wait_for(f"no announcement of {result!r}",
             lambda: any(e["type"] == "object:announcement" and e["data"] == result
                         for e in events))
    wait_for(f"no notification of {result!r} appeared",
             lambda: any(e["type"] == "object:state-changed:showing" and e["detail1"] == 1
                         and e["role"] == "notification" and e["name"] == result
                         for e in events))
    wait_for("the display's new text was not reported",
             lambda: any(e["type"].startswith("object:text-changed:insert")
                         and e["name"] == display.name for e in events))
    # Each result is news, the same one too.
    events.clear()
    find(app, "push button", "=").queryAction().doAction(0)
    wait_for("a second = was not announced",
             lambda: any(e["type"] == "object:announcement" for e in events))

    # A formula set through EditableText, then Enter from the keyboard.
    formula = "6*7"
    entry = find(app, "entry", "EntryEdit")
    events.clear()
    entry.queryEditableText().setTextContents(formula)
    wait_for("the entry field did not take the formula",
             lambda: entry.queryText().getText(0, -1) == formula)
    wait_for("the entry field's new text was not reported",
             lambda: any(e["type"].startswith("object:text-changed:insert")
                         and e["role"] == "entry" for e in events))
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^JUV Calc "],
                            capture_output=True, text=True).stdout.split()
    if not window:
        fail("no window of the program")
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=True)
    subprocess.run(["xdotool", "key", "--window", window[0], "Return"], check=True)
    shown = [l for l in run_script([f"type {formula}", "enter", "wait 200", "show"])
             if l.startswith("display: ")][0][len("display: "):]
    wait_for(f"the display did not read {shown!r} after Enter",
             lambda: display.queryText().getText(0, -1) == shown)

    # The angle mode through the radio button's action.
    degrees = find(app, "radio button", "G")
    radians = find(app, "radio button", "R")
    events.clear()
    degrees.queryAction().doAction(0)
    wait_for("Degrees did not become checked",
             lambda: degrees.getState().contains(pyatspi.STATE_CHECKED))
    if radians.getState().contains(pyatspi.STATE_CHECKED):
        fail("Radians is still checked")
    wait_for("no checked change of Degrees was reported",
             lambda: any(e["type"] == "object:state-changed:checked" and e["name"] == degrees.name
                         and e["detail1"] == 1 for e in events))

    # Closed as the user closes it, with the bridge connected.
    subprocess.run([tool, "close", window[0]], check=True)
    try:
        code = calc.wait(60)
    except subprocess.TimeoutExpired:
        fail("the program did not end in 60 s after its window closed")
    if code != 0:
        fail(f"exit code {code} after closing the window")
finally:
    if calc.poll() is None:
        calc.terminate()
        try:
            calc.wait(10)
        except subprocess.TimeoutExpired:
            calc.kill()

#!/usr/bin/python3
"""The button program's bars moved by the mouse as a user moves them (real pointer events
through the X server), found from outside through the accessibility tree: the toolbar dragged
by its gripper out of the frame (it floats) and onto the frame's left edge (it docks there,
upright); the template library bar closed with its caption's close button and opened again
from the View menu; the program left through File > Exit and started again on the same
profile, where both bars are back where they were.

Usage: dbus-run-session -- /usr/bin/python3 docking_gui_test.py PATH/TO/btnforge [SHOTS_DIR]
"""
import configparser
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../common/ui/testing"))
from atspi_support import (by_id, check, end_session, exit_with_report, start_bus, start_program, states,  # noqa: E402
                           wait_for, wait_for_app)

VIEW_TEMPLATE_LIBRARY = "MainMenu/32772"
EXIT = "MainMenu/57665"


def extents(obj):
    obj.clear_cache()
    e = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def drag(start, end, steps=30):
    """Presses the first button at start, moves in steps to end, releases there."""
    mouse = pyatspi.Registry.generateMouseEvent
    mouse(start[0], start[1], pyatspi.MOUSE_ABS)
    time.sleep(0.2)
    mouse(start[0], start[1], pyatspi.MOUSE_B1P)
    time.sleep(0.2)
    for i in range(1, steps + 1):
        mouse(start[0] + (end[0] - start[0]) * i // steps, start[1] + (end[1] - start[1]) * i // steps, pyatspi.MOUSE_ABS)
        time.sleep(0.03)
    # A few slow moves at the end: the docking shows where a pane will dock only while the
    # pointer moves slowly.
    for dx in (1, 0, 1, 0):
        time.sleep(0.1)
        mouse(end[0] + dx, end[1], pyatspi.MOUSE_ABS)
    time.sleep(0.3)
    mouse(end[0], end[1], pyatspi.MOUSE_B1R)
    time.sleep(0.3)


def click(x, y):
    mouse = pyatspi.Registry.generateMouseEvent
    mouse(x, y, pyatspi.MOUSE_ABS)
    time.sleep(0.2)
    mouse(x, y, pyatspi.MOUSE_B1C)


def shot(folder, name):
    if folder:
        subprocess.call(["/usr/bin/import", "-window", "root", os.path.join(folder, name + ".png")])


def gripper(toolbar):
    """The toolbar's gripper: left of its buttons when it lies, above them when it stands."""
    x, y, w, h = extents(toolbar)
    return (x - 4, y + h // 2) if w >= h else (x + w // 2, y - 4)


def start(program, work, profile):
    process = start_program(program, work, {"WG_PROFILE": profile})
    app = wait_for_app("btnforge", process, work)
    ids = None
    if app is not None:
        ids = wait_for(lambda: (lambda m: m if "MainFrame/ToolBar" in m and "TemplateBar" in m else None)(by_id(app)), step=0.25)
    return process, app, ids


def frame_rect(ids):
    return extents(ids["MainFrame"])


def main():
    program = sys.argv[1]
    shots = sys.argv[2] if len(sys.argv) > 2 else None
    work = tempfile.mkdtemp(prefix="bf_dock_")
    start_bus()
    process = None
    try:
        profile = os.path.join(work, "profile.ini")
        with open(profile, "w") as f:
            # Off the screen's left edge, so that the pointer can go past the frame's left edge.
            f.write("[DefWnd]\nx=100\ny=0\ncx=1100\ncy=760\nzoom=0\n")
        process, app, ids = start(program, work, profile)
        if not ids:
            check(False, "the toolbar and the template bar by id")
            return
        time.sleep(0.5)
        fx, fy, fw, fh = frame_rect(ids)
        toolbar, bar = ids["MainFrame/ToolBar"], ids["TemplateBar"]
        tx, ty, tw, th = extents(toolbar)
        check(tw > th and ty < fy + 80, "the toolbar lies at the top at first (%r)" % ((tx, ty, tw, th),))
        bx, by, bw, bh = extents(bar)
        check(abs(bx + bw - (fx + fw)) <= 8 and 490 <= bw <= 510, "the template bar 500 wide at the right (%r)" % ((bx, by, bw, bh),))
        shot(shots, "1-start")

        # Out of the frame's top into the view's middle: the toolbar floats there.
        drag(gripper(toolbar), (fx + 300, fy + 400))
        floating = wait_for(lambda: (lambda e: e if e[1] > fy + 250 else None)(extents(toolbar)), step=0.2)
        check(floating is not None, "the toolbar floats where it was dropped (%r)" % (extents(toolbar),))
        shot(shots, "2-floating")
        # Its buttons still reach the frame: Increased Size clicked on the floating toolbar.
        zoom = ids.get("ToolBar/32773")
        if zoom is not None:
            zx, zy, zw, zh = extents(zoom)
            click(zx + zw // 2, zy + zh // 2)
            check(wait_for(lambda: states(ids["MainMenu/32773"]).contains(pyatspi.STATE_CHECKED), step=0.2),
                  "a click on the floating toolbar's Increased Size reaches the frame")

        # By its gripper just past the frame's left edge: docked there, standing upright.
        drag(gripper(toolbar), (fx - 10, fy + 300))
        left = wait_for(lambda: (lambda e: e if e[3] > e[2] and fx <= e[0] < fx + 40 else None)(extents(toolbar)), step=0.2)
        check(left is not None, "the toolbar docked upright on the left (%r)" % (extents(toolbar),))
        shot(shots, "3-left")
        tool = ids.get("ToolBar/57600")
        check(tool is not None and tool.name == "New Project", "the toolbar's buttons keep their ids")

        # The caption's close button (right end of the caption above the bar) closes the bar.
        bx, by, bw, bh = extents(bar)
        click(bx + bw - 8, by - 10)
        closed = wait_for(lambda: not states(bar).contains(pyatspi.STATE_SHOWING), step=0.2)
        check(closed, "the template bar closed from its caption")
        item = ids.get(VIEW_TEMPLATE_LIBRARY)
        check(item is not None and wait_for(lambda: not states(item).contains(pyatspi.STATE_CHECKED), step=0.2),
              "View > Template Library unchecked once the bar is closed")
        shot(shots, "4-closed")
        if item is not None:
            item.queryAction().doAction(0)
        check(wait_for(lambda: states(bar).contains(pyatspi.STATE_SHOWING), step=0.2), "View > Template Library opens it again")
        check(item is not None and wait_for(lambda: states(item).contains(pyatspi.STATE_CHECKED), step=0.2),
              "and checks the menu item")
        before = (extents(toolbar), extents(bar))
        shot(shots, "5-reopened")

        # Left as a user leaves: File > Exit; the arrangement is in the profile.
        ids[EXIT].queryAction().doAction(0)
        ended = wait_for(lambda: process.poll() is not None, step=0.2)
        check(ended, "File > Exit ends the program")
        saved = configparser.RawConfigParser()
        saved.read(profile)
        layout = saved.get("BarStates", "Layout", fallback="")
        check("name=ToolBar;" in layout and "name=TemplateLibrary;" in layout, "the layout under BarStates (%r)" % layout)
        process = None

        process, app, ids = start(program, work, profile)
        if not ids:
            check(False, "the restarted program's bars by id")
            return
        toolbar, bar = ids["MainFrame/ToolBar"], ids["TemplateBar"]
        after = wait_for(lambda: (lambda a: a if a == before else None)((extents(toolbar), extents(bar))), step=0.25)
        check(after is not None, "after a restart the bars are where they were (%r, now %r)" %
              (before, (extents(toolbar), extents(bar))))
        check(states(bar).contains(pyatspi.STATE_SHOWING), "the template bar shown after the restart")
        shot(shots, "6-restarted")
    finally:
        end_session(process, work)


if __name__ == "__main__":
    main()
    exit_with_report()

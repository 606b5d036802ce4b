#!/usr/bin/python3
"""The navbar program's pages as a user meets them, in one run of the real program driven with
real keys, clicks and wheel turns through the X server and read through the accessibility tree:
- a layer named "a/b<c>&d" (Edit > Duplicate Layer..., typed) shows as typed in its tab;
- with the window at 1024 x 700 the Button Maker page is taller than its place: the wheel over
  a list scrolls the page and leaves every list's value, and the page scrolls until On Top is
  on the screen inside the window;
- at the smallest size the window allows, every page scrolls with the wheel (turned over its
  middle, wherever lists and edits lie) until its last control is inside the window;
- the toolkit prints no warning on the way.

Usage: ctest -R bs_forms_outside_gui_test (in the build folder)
"""
import os
import re
import sys
import tempfile

import pyatspi

from common.ui.testing.atspi_support import (by_id, centre, check, end_session, exit_with_report, expect, extents,
                                             find, screen, showing, start_bus, wait_for)
from common.ui.testing import outside_steps as steps
from common.ui.testing.patience import PATIENCE
from common.ui.testing import x_input
from product_ids import barsmith as cmd
from common.ui.testing.window_controls import barsmith as ctl

LAYER_NAME = "a/b<c>&d"
# The pages: Window menu item, form
PAGES = [(cmd.ID_WND_SHAPE, "ShapeForm"), (cmd.ID_WND_BUTTON, "BtnForm"), (cmd.ID_WND_TEXT, "TextForm"),
         (cmd.ID_WND_MOVER, "MoForm"), (cmd.ID_WND_BAR, "NavBarForm"), (cmd.ID_WND_NAVIMG, "NavImgForm")]
SMALLEST = (600, 400)  # the main window's minimum size


def main_window(process):
    return next((w for w, name in x_input.windows_of(process.pid) if name.startswith("Tarnwick Bar Composer")), None)


def resize(process, app, width, height):
    """Sizes the main window as a window manager does, until the tree shows it at that size."""
    def act():
        window = main_window(process)
        if window is not None:
            window.configure(width=width, height=height)
            x_input._d().sync()

    def sized():
        frame = by_id(app).get("MainDlg")
        return frame is not None and extents(frame)[2:] == (width, height)
    check(steps.until(act, sized), "the main window takes %d x %d" % (width, height))


def inside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return w > 0 and h > 0 and x >= ox and y >= oy and x + w <= ox + ow and y + h <= oy + oh


def on_screen(app, form, acc_id):
    """True when the control is showing inside its form's place and inside the window."""
    ids = by_id(app)
    obj, box, frame = ids.get(acc_id), ids.get(form), ids.get("MainDlg")
    return (obj is not None and box is not None and frame is not None and showing(obj)
            and inside(extents(obj), extents(box)) and inside(extents(obj), extents(frame)))


def places(app, form, acc_id):
    """Where the control, its form and the window are, for a failure's message."""
    ids = by_id(app)
    return ", ".join("%s at %s" % (k, extents(ids[k]) if k in ids else None) for k in (acc_id, form, "MainDlg"))


def show_page(app, code, form):
    return steps.choose(app, "Window", code, lambda: (lambda o: o is not None and showing(o))(by_id(app).get(form)))


def lists_of(app, form):
    """The values of the form's lists, by id."""
    found = {}
    for k, o in by_id(app).items():
        if k.startswith(form + "/") and o.getRole() == pyatspi.ROLE_COMBO_BOX:
            o.clear_cache()
            found[k] = o.description
    return found


def wheel_over(app, acc_id, notches):
    obj = by_id(app).get(acc_id)
    if obj is not None and showing(obj):
        x_input.wheel(*centre(obj), notches)


def name_a_layer(process, app):
    """Edit > Duplicate Layer..., the name typed with real keys, OK: the new tab shows the name."""
    if not steps.choose(app, "Edit", cmd.ID_LAYER_DUP, lambda: steps.find_id(app, ctl.LAYER_NAME, 0)):
        return
    edit = steps.find_id(app, ctl.LAYER_NAME)
    check(steps.type_into(edit, LAYER_NAME), "the layer name is typed (%r)" % steps.text_of(edit))
    check(steps.click_until(app, ctl.LAYER_NAME_OK, lambda: steps.find_id(app, "LayerName", 0) is None),
          "the Layer Name dialog takes the name and closes")
    want = "Layer: " + LAYER_NAME

    def tab():
        strip = by_id(app).get(ctl.BUTTON_LAYERS)
        return strip and find(strip, lambda o: o.getRole() == pyatspi.ROLE_PAGE_TAB and o.name == want)
    names = []
    found = wait_for(tab, PATIENCE, 0.25)
    if not found:
        strip = by_id(app).get(ctl.BUTTON_LAYERS)
        names = [strip.getChildAtIndex(i).name for i in range(strip.childCount)] if strip else []
    check(found, "the new layer's tab reads %r (tabs: %r)" % (want, names))


def scroll_button_maker(app, shots):
    """At 1024 x 700: the wheel over a list scrolls the page, no list changes, On Top comes."""
    form, page, target = "BtnForm", "BtnForm/page", "BtnForm/ontop"
    expect(lambda: on_screen(app, form, target), False, "at 1024 x 700 On Top is below the Button Maker page's place")
    if shots:
        screen(os.path.join(shots, "button_maker_1024x700.png"))
    before = lists_of(app, form)
    top = extents(by_id(app)[page])[1]
    moved = steps.until(lambda: wheel_over(app, "BtnForm/ftype", 1), lambda: extents(by_id(app)[page])[1] < top)
    check(moved, "the wheel over the Filter Type list scrolls the page")
    check(lists_of(app, form) == before, "the wheel over a list leaves its value (%r, was %r)"
          % (lists_of(app, form), before))
    reached = steps.until(lambda: wheel_over(app, "BtnForm/ftype", 10), lambda: on_screen(app, form, target))
    check(reached, "the wheel scrolls the page until On Top is inside the window (%s)" % places(app, form, target))
    check(lists_of(app, form) == before, "no list changed while the page scrolled")
    if shots:
        screen(os.path.join(shots, "button_maker_1024x700_scrolled.png"))


def scroll_every_page(app):
    """At the smallest size: the wheel over the middle of each page brings its last control."""
    for code, form in PAGES:
        if not show_page(app, code, form):
            continue
        def shown_controls():
            ids = by_id(app)
            return {k: extents(o) for k, o in ids.items() if k.startswith(form + "/") and k != form + "/page" and showing(o)}
        controls = wait_for(shown_controls, PATIENCE, 0.25)
        check(controls, "the %s page shows its controls" % form)
        if not controls:
            continue
        last = max(controls, key=lambda k: sum(controls[k][1::2]))

        def turn():
            box = by_id(app).get(form)
            if box is not None:
                x, y, w, h = extents(box)
                x_input.wheel(x + w // 2, y + h // 2, 30)  # more than any page needs
        reached = steps.until(turn, lambda: on_screen(app, form, last))
        check(reached, "at %d x %d the %s page scrolls to its last control %s (%s)"
              % (SMALLEST + (form, last, places(app, form, last))))


def main():
    program = sys.argv[1]
    shots = sys.argv[2] if len(sys.argv) > 2 else None
    work = tempfile.mkdtemp(prefix="bs_forms_")
    start_bus()
    process = None
    try:
        process, app = steps.start_navbar(program, work)
        if app is None or not steps.leave_library(process, app, apply=True):
            return
        if not show_page(app, cmd.ID_WND_BUTTON, "BtnForm"):
            return
        name_a_layer(process, app)
        resize(process, app, 1024, 700)
        scroll_button_maker(app, shots)
        resize(process, app, *SMALLEST)
        scroll_every_page(app)
        check(process.poll() is None, "the program still runs")
        with open(os.path.join(work, "program.log")) as f:
            warnings = [line for line in f if re.search(r"Gtk-(WARNING|CRITICAL)", line)]
        check(not warnings, "the toolkit printed no warning (%r)" % warnings[:3])
    finally:
        end_session(process, work)


if __name__ == "__main__":
    main()
    exit_with_report()

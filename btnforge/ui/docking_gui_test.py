#!/usr/bin/python3
"""The button program's bars moved by the mouse as a user moves them, on a desktop with a
window manager (openbox, started on the test's display): real pointer events through the X
server, the program read from outside through the accessibility tree, the windows' stacking
read from the window manager's list on the root window.

At start Quick Colors stands above the frame. The toolbar dragged by its gripper into the view
floats, above the frame, and its buttons still work. Dragged back by its caption over the top
edge of the frame a hint shows along that edge and the toolbar docks there; floated again and
dragged over the left edge it docks there, upright. The template library bar closes from its
caption and opens from the View menu. View > Toolbar hides the floating toolbar and shows it
again where it was. After File > Exit and a restart the floating toolbar is back in its place,
above the frame; a floating place saved off the screen is moved into view at the next start,
clear of the frame's title and menu bars.
The frame opens where the profile placed it. On a new profile it starts maximised, and the
window manager's restore (a double click on its title bar) gives it three quarters of the
screen, centred, which File > Exit keeps in the profile.

Usage: ctest -R bf_docking_gui_test (in the build folder)
"""
import configparser
import os
import re
import sys
import tempfile

import pyatspi
from Xlib import X, display

from common.ui.testing.atspi_support import (by_id, check, end_session, exit_with_report, expect, extents, screen,
                                             showing, start_bus, start_program, states, wait_for, wait_for_app,
                                             wait_for_value)
from common.ui.testing import outside_steps as steps
from common.ui.testing import x_input
from product_ids import btnforge as cmd

FRAME_TITLE = "Untitled - Vantor Button"
FLOATING_TITLE = "Toolbar"  # the floating toolbar's own window
QUICK_COLORS_TITLE = "Quick Colors"
SCREEN_W, SCREEN_H = 1280, 1024


def in_place(box, place):
    """The box stands where `place` was, at its size: the window manager may put an undecorated
    window it maps again one pixel beside the place asked for."""
    return box[2:] == place[2:] and abs(box[0] - place[0]) <= 1 and abs(box[1] - place[1]) <= 1


def stacking():
    """The managed windows' ids from the bottom of the stack to its top, as openbox lists them."""
    d = display.Display()
    root = d.screen().root
    prop = root.get_full_property(d.intern_atom("_NET_CLIENT_LIST_STACKING"), X.AnyPropertyType)
    return list(prop.value) if prop is not None else []


def above_frame(process, title):
    """True when the program's window titled `title` is stacked above its main frame."""
    frame = steps.window_titled(process, FRAME_TITLE)
    window = steps.window_titled(process, title)
    order = stacking()
    if frame is None or window is None or frame.id not in order or window.id not in order:
        return False
    return order.index(window.id) > order.index(frame.id)


def floating(process):
    """True while the toolbar floats in its own window on the screen."""
    return steps.window_titled(process, FLOATING_TITLE) is not None


def gripper(toolbar):
    """The toolbar's gripper: left of its buttons when it lies, above them when it stands."""
    x, y, w, h = extents(toolbar)
    return (x - 4, y + h // 2) if w >= h else (x + w // 2, y - 4)


def caption(toolbar):
    """A point on the floating toolbar's caption, above its buttons."""
    x, y, w, h = extents(toolbar)
    return x + 60, y - 10


def along(side, corner, box, slack):
    """True when `box` lies along the docking area's top or left edge (the area's top-left
    corner given): on that edge within `slack` pixels, and longer along it than across."""
    x, y, w, h = box
    if side == "top":
        return abs(y - corner[1]) <= slack and w > h
    return abs(x - corner[0]) <= slack and h > w


def on_screen(box):
    x, y, w, h = box
    return x >= 0 and y >= 0 and x + w <= SCREEN_W and y + h <= SCREEN_H


class Session:
    """One run of the program on the test's profile, its objects found by accessible id."""

    def __init__(self, program, work, profile):
        self.process = start_program(program, work, {"WG_PROFILE": profile})
        self.app = wait_for_app("btnforge", self.process, work)
        self.ids = None
        if self.app is not None:
            self.ids = wait_for(lambda: (lambda m: m if "MainFrame/ToolBar" in m and "TemplateBar" in m else None)(
                by_id(self.app)), step=0.25)
        check(self.ids is not None, "the toolbar and the template bar by id")

    def obj(self, acc_id):
        return self.ids.get(acc_id) or by_id(self.app).get(acc_id)

    def toolbar(self):
        return self.obj("MainFrame/ToolBar")

    def area(self):
        """The top-left corner of the frame's docking area while no bar is docked at the top or
        the left: the view's."""
        vx, vy, _, _ = extents(self.obj("MainFrame/View"))
        return vx, vy

    def hint(self):
        """The dock hint's box while it shows, else None."""
        h = by_id(self.app).get("MainFrame/DockHint")
        return extents(h) if h is not None and showing(h) else None

    def float_toolbar(self):
        """Drags the docked toolbar by its gripper into the middle of the view: it floats."""
        def act():
            if not floating(self.process):
                vx, vy = self.area()
                x_input.drag(gripper(self.toolbar()), (vx + 300, vy + 350))
        return steps.until(act, lambda: floating(self.process) and showing(self.toolbar()))

    def dock_by_caption(self, target, docked, expect_hint, look):
        """Drags the floating toolbar by its caption to `target`; while the button is held there
        the hint must show as expect_hint(box) wants, and look() sees it. Until docked() holds.
        Returns (hint seen, docked)."""
        hints = []

        def held():
            seen = wait_for(lambda: (lambda h: h if h and expect_hint(h) else None)(self.hint()), steps.FIRST_REPEAT)
            if seen:
                look()
            return seen

        def act():
            if floating(self.process):
                hints.append(x_input.drag(caption(self.toolbar()), target(), held=held))
        done = steps.until(act, docked)
        return any(hints), done

    def exit(self):
        done = steps.choose(self.app, "File", cmd.AppExit, effect=lambda: self.process.poll() is not None)
        check(done, "File > Exit ends the program")
        self.process = None


def main():
    program = sys.argv[1]
    shots = sys.argv[2] if len(sys.argv) > 2 else None
    work = tempfile.mkdtemp(prefix="bf_dock_")

    def shot(name):
        if shots:
            screen(os.path.join(shots, name + ".png"))

    start_bus()
    wm = steps.start_window_manager(work)
    run = None
    try:
        profile = os.path.join(work, "profile.ini")
        with open(profile, "w") as f:
            f.write("[DefWnd]\nx=100\ny=40\ncx=1100\ncy=760\nzoom=0\n")
        run = Session(program, work, profile)
        if run.ids is None:
            return
        process = run.process

        # The frame, its window manager's frame included, where the profile placed it.
        def frame_box():
            window = steps.window_titled(process, FRAME_TITLE)
            return steps.outer_box(window) if window is not None else None
        placed = wait_for(lambda: frame_box() == (100, 40, 1100, 760))
        check(placed, "the frame at the profile's place and size (%r)" % (frame_box(),))

        # Quick Colors opens above the frame, as the other tool windows do.
        check(wait_for(lambda: above_frame(process, QUICK_COLORS_TITLE)),
              "Quick Colors above the frame at start (stacking %r)" % stacking())
        expect(lambda: showing(run.obj("QuickColorsDlg")), True, "Quick Colors shows at start")
        shot("1-start-quick-colors")

        def at_the_top(seen):
            (_, fy, _, _), (tx, ty, tw, th) = seen
            return tw > th and ty < fy + 80
        lying, (_, (tx, ty, tw, th)) = wait_for_value(lambda: (extents(run.obj("MainFrame")), extents(run.toolbar())),
                                                      at_the_top)
        check(lying, "the toolbar lies at the top at first (%r)" % ((tx, ty, tw, th),))

        def at_the_right(seen):
            (fx, _, fw, _), (bx, _, bw, _) = seen
            return abs(bx + bw - (fx + fw)) <= 8 and 490 <= bw <= 510
        expect(lambda: (extents(run.obj("MainFrame")), extents(run.obj("TemplateBar"))), at_the_right,
               "the template bar 500 wide at the right (frame, template bar)")

        def flat_at_its_size():
            return wait_for(lambda: extents(run.toolbar())[2:] == (tw, th))

        # By its gripper into the view: the toolbar floats, above the frame, lying at its size.
        check(run.float_toolbar(), "the toolbar floats where it was dropped (%r)" % (extents(run.toolbar()),))
        check(flat_at_its_size(), "the floating toolbar lies at its size (%r)" % (extents(run.toolbar()),))
        check(wait_for(lambda: above_frame(process, FLOATING_TITLE)), "the floating toolbar above the frame")
        shot("2-floating")
        # Its buttons still reach the frame.
        zoomed = steps.click_until(run.app, f"ToolBar/{cmd.ViewIncreasedSize}",
                                   lambda: states(run.obj(f"MainMenu/{cmd.ViewIncreasedSize}")).contains(pyatspi.STATE_CHECKED))
        check(zoomed, "a click on the floating toolbar's Increased Size reaches the frame")

        # By its caption over the top edge of the frame, then (floated again) over the left edge:
        # while held there a hint shows along that edge, and dropped it docks on that side, lying
        # at the top, standing upright on the left.
        for number, side, drop in ((3, "top", (200, 10)), (5, "left", (10, 200))):
            if side != "top":
                check(run.float_toolbar(), "the toolbar floats again")
            vx, vy = run.area()
            seen, done = run.dock_by_caption(
                lambda: (vx + drop[0], vy + drop[1]),
                lambda: not floating(process) and along(side, (vx, vy), extents(run.toolbar()), 20),
                lambda h: along(side, (vx, vy), h, 2) and min(h[2], h[3]) < 80,
                lambda: shot("%d-hint-%s" % (number, side)))
            check(seen, "a hint along the %s edge while the toolbar is held there" % side)
            check(done, "the toolbar docked on the %s (%r)" % (side, extents(run.toolbar())))
            shot("%d-docked-%s" % (number + 1, side))
        check(run.obj(f"ToolBar/{cmd.FileNew}") is not None and run.obj(f"ToolBar/{cmd.FileNew}").name == "New Project",
              "the toolbar's buttons keep their ids")

        # The template bar's caption close button (right end of the caption above the bar).
        bar = run.obj("TemplateBar")
        library_item = run.obj(f"MainMenu/{cmd.ViewTemplateLibrary}")

        def close_box():
            bx, by, bw, bh = extents(bar)
            x_input.click(bx + bw - 8, by - 10)
        check(steps.until(close_box, lambda: not showing(bar)), "the template bar closed from its caption")
        check(wait_for(lambda: not states(library_item).contains(pyatspi.STATE_CHECKED)),
              "View > Template Library unchecked once the bar is closed")
        shot("7-library-closed")
        steps.choose(run.app, "View", cmd.ViewTemplateLibrary, effect=lambda: showing(bar))
        check(wait_for(lambda: states(library_item).contains(pyatspi.STATE_CHECKED)),
              "View > Template Library opens the bar and checks its item")
        shot("8-library-reopened")

        # View > Toolbar on a floating toolbar hides it and shows it again where it was.
        check(run.float_toolbar(), "the upright toolbar floats again")
        check(flat_at_its_size(), "floating, the upright toolbar lies at its size again (%r)" % (extents(run.toolbar()),))
        place = extents(run.toolbar())
        toolbar_item = run.obj(f"MainMenu/{cmd.ViewToolbar}")
        hidden = steps.choose(run.app, "View", cmd.ViewToolbar, effect=lambda: not floating(process))
        check(hidden, "View > Toolbar closes the floating toolbar's window")
        expect(lambda: showing(run.toolbar()), False, "View > Toolbar hides the floating toolbar")
        check(wait_for(lambda: not states(toolbar_item).contains(pyatspi.STATE_CHECKED)),
              "View > Toolbar unchecked while the toolbar is hidden")
        shot("9-floating-hidden")
        shown = steps.choose(run.app, "View", cmd.ViewToolbar, effect=lambda: floating(process))
        check(shown and wait_for(lambda: showing(run.toolbar()) and in_place(extents(run.toolbar()), place)),
              "View > Toolbar shows it again where it was (%r, was %r)" % (extents(run.toolbar()), place))
        check(wait_for(lambda: states(toolbar_item).contains(pyatspi.STATE_CHECKED)), "and checks its item")
        check(wait_for(lambda: above_frame(process, FLOATING_TITLE)), "the shown toolbar above the frame")
        shot("10-floating-shown-again")

        # Left floating: File > Exit keeps the arrangement in the profile.
        run.exit()
        saved = configparser.RawConfigParser()
        saved.read(profile)
        layout = saved.get("BarStates", "Layout", fallback="")
        check("name=ToolBar;" in layout and "name=TemplateLibrary;" in layout, "the layout under BarStates (%r)" % layout)
        check(saved.get("BarStates", "ToolBar", fallback="") == "1", "the toolbar saved as shown")

        # A restart: the floating toolbar in its place, above the frame, Quick Colors too.
        run = Session(program, work, profile)
        if run.ids is None:
            return
        process = run.process
        back = wait_for(lambda: floating(process) and showing(run.toolbar()) and in_place(extents(run.toolbar()), place))
        check(back, "after a restart the toolbar floats where it was, at its size (%r, was %r)" %
              (extents(run.toolbar()), place))
        check(wait_for(lambda: above_frame(process, FLOATING_TITLE)),
              "the restored floating toolbar above the frame (stacking %r)" % stacking())
        check(wait_for(lambda: above_frame(process, QUICK_COLORS_TITLE)), "Quick Colors above the frame after a restart")
        expect(lambda: showing(run.obj("TemplateBar")), True, "the template bar shown after the restart")
        shot("11-restarted")
        run.exit()

        # A floating place off the screen's top left corner comes back into view, clear of the
        # frame's title and menu bars (the frame stands at 100, 40).
        with open(profile) as f:
            text = f.read()
        text, count = re.subn(r"(name=ToolBar;[^|\n]*?floatx=)-?\d+(;floaty=)-?\d+", r"\g<1>-298\g<2>-500", text)
        check(count == 1, "the floating toolbar's place in the saved layout")
        with open(profile, "w") as f:
            f.write(text)
        run = Session(program, work, profile)
        if run.ids is None:
            return
        process = run.process
        into_view = wait_for(lambda: floating(process) and showing(run.toolbar()) and on_screen(extents(run.toolbar())))
        check(into_view, "a floating place off the screen is moved into view (%r)" % (extents(run.toolbar()),))
        def places():
            """The floating toolbar's outer box and where the menu bar ends."""
            window = steps.window_titled(process, FLOATING_TITLE)
            _, menu_y, _, menu_h = extents(run.obj("MainMenu/File"))
            return steps.outer_box(window) if window is not None else None, menu_y + menu_h

        def clear(seen):
            box, menus_end = seen
            return box is not None and (box[1] >= menus_end or box[0] + box[2] <= 100)
        expect(places, clear, "the floating toolbar moved into view leaves the title and menu bars free "
               "(its box, where the menus end)")
        shot("12-off-screen-moved-into-view")
        run.exit()

        # A new profile: maximised at start; restored by the window manager, three quarters of
        # the screen in the middle of it, kept in the profile by File > Exit.
        fresh = os.path.join(work, "fresh.ini")
        open(fresh, "w").close()
        run = Session(program, work, fresh)
        if run.ids is None:
            return
        process = run.process
        window = wait_for(lambda: steps.window_titled(process, FRAME_TITLE))
        check(window is not None and wait_for(lambda: steps.maximised(window)), "a new profile starts maximised")
        shot("13-new-profile-maximised")
        check(steps.unmaximise(process, FRAME_TITLE), "the window manager's restore leaves maximised")

        def usable(box):
            x, y, w, h = box
            return (abs(w - SCREEN_W * 3 // 4) <= 30 and abs(h - SCREEN_H * 3 // 4) <= 30
                    and abs(x + w // 2 - SCREEN_W // 2) <= 20 and abs(y + h // 2 - SCREEN_H // 2) <= 20)
        restored = wait_for(lambda: (lambda b: b if b and usable(b) else None)(frame_box()))
        check(restored, "out of maximised, three quarters of the screen, centred (%r)" % (frame_box(),))
        shot("14-new-profile-restored")
        run.exit()
        saved = configparser.RawConfigParser()
        saved.read(fresh)
        kept = tuple(saved.getint("DefWnd", key, fallback=-1) for key in ("x", "y", "cx", "cy"))
        check(restored and kept == restored and saved.get("DefWnd", "zoom", fallback="") == "0",
              "the profile keeps the restored place and size (%r, shown %r)" % (kept, restored))
    finally:
        end_session(run.process if run else None, work)
        steps.stop_window_manager(wm)


if __name__ == "__main__":
    main()
    exit_with_report()

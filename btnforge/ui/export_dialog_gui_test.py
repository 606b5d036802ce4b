#!/usr/bin/python3
"""Export Button Image through the system's save dialog, used as a person would: Ctrl+E on the
main frame (real keys through the X server) opens the dialog; the filter list is worked through
the accessibility tree. Choosing another filter gives the name that filter's extension while the
dialog is open, and Save writes that type; a name typed with another export extension is
written as the type its extension names.

Usage: ctest -R bf_export_dialog_gui_test (in the build folder)
"""
import os
import sys
import tempfile

import pyatspi

from common.ui.testing.atspi_support import (by_id, centre, check, end_session, exit_with_report, expect, find, screen,
                                             showing, start_bus, start_with_profile, wait_for)
from common.ui.testing import outside_steps as steps
from common.ui.testing.outside_steps import text_of
from common.ui.testing import x_input
from common.ui.testing.patience import PATIENCE

MAGIC = {"png": b"\x89PNG\r\n\x1a\n", "gif": b"GIF8", "jpg": b"\xff\xd8\xff"}


def kind_of(path):
    with open(path, "rb") as f:
        head = f.read(8)
    return next((k for k, m in MAGIC.items() if head.startswith(m)), None)


def written_kind(path):
    """The image type of the file at `path`, None while it is not written."""
    return kind_of(path) if os.path.exists(path) else None


def chooser(app):
    return find(app, lambda o: o.getRole() == pyatspi.ROLE_FILE_CHOOSER and showing(o))


def open_dialog(app, view):
    """Ctrl+E on the main frame (a click on its view gives it the keyboard), and the save dialog
    with its name field; (None, None) when it does not open."""
    def act():
        x_input.click(*centre(view))
        x_input.key("e", "ctrl")
    dialog = steps.until(act, lambda: chooser(app))
    check(dialog is not None, "Ctrl+E opens the save dialog")
    if dialog is None:
        return None, None
    # The shown editable field; the chooser's folder popovers hold hidden ones.
    name = wait_for(lambda: find(dialog, lambda o: o.getRole() == pyatspi.ROLE_TEXT and
                                 o.getState().contains(pyatspi.STATE_EDITABLE) and
                                 o.getState().contains(pyatspi.STATE_SHOWING)), PATIENCE, 0.25)
    check(name is not None, "the dialog's name field")
    return dialog, name


def choose_filter(dialog, label):
    """Chooses the filter named `label` in the dialog's filter list, as a click on its entry does."""
    combo = find(dialog, lambda o: o.getRole() == pyatspi.ROLE_COMBO_BOX and
                 find(o, lambda i: i.getRole() == pyatspi.ROLE_MENU_ITEM and i.name == label) is not None)
    check(combo is not None, "the filter list offers %r" % label)
    if combo is None:
        return False
    item = find(combo, lambda i: i.getRole() == pyatspi.ROLE_MENU_ITEM and i.name == label)
    item.queryAction().doAction(0)
    return True


def main():
    program = sys.argv[1]
    shots = sys.argv[2] if len(sys.argv) > 2 else None
    work = tempfile.mkdtemp(prefix="bf_export_")
    start_bus()
    app_process = None
    try:
        # The dialog opens in the scratch folder on the GIF filter.
        profile = "[DefWnd]\nx=0\ny=0\ncx=640\ncy=400\nzoom=0\n[VnbOpt]\nexp_f=%s/\nexp_t=2\n" % work
        app_process, app = start_with_profile(program, "btnforge", work, profile)
        if app is None:
            return
        ids = wait_for(lambda: (lambda m: m if "MainFrame/View" in m else None)(by_id(app)), step=0.25) or {}
        check("MainFrame/View" in ids, "the view by id")
        if "MainFrame/View" not in ids:
            return
        view = ids["MainFrame/View"]

        # The GIF filter's name; choosing PNG makes it Untitled.png, and Save writes a PNG.
        dialog, name = open_dialog(app, view)
        if name is None:
            return
        expect(lambda: text_of(name), "Untitled.gif", "the dialog opens on Untitled.gif")
        if choose_filter(dialog, "PNG (*.png)"):
            expect(lambda: text_of(name), "Untitled.png", "the PNG filter renames it Untitled.png")
        if shots:
            screen(os.path.join(shots, "export_png_filter.png"))
        steps.press_until(name, "Return", lambda: chooser(app) is None)
        png = os.path.join(work, "Untitled.png")
        expect(lambda: written_kind(png), "png", "Save wrote Untitled.png as a PNG", step=0.25)
        check(not os.path.exists(os.path.join(work, "Untitled.gif")), "no GIF written")

        # A name typed with .jpg, the PNG filter still chosen, writes a JPEG.
        dialog, name = open_dialog(app, view)
        if name is None:
            return
        expect(lambda: text_of(name), "Untitled.png", "the dialog reopens on the PNG filter")
        check(steps.type_into(name, "typed.jpg"), "the typed name stands (%r)" % text_of(name))
        steps.press_until(name, "Return", lambda: chooser(app) is None)
        jpg = os.path.join(work, "typed.jpg")
        expect(lambda: written_kind(jpg), "jpg", "the typed .jpg wrote a JPEG", step=0.25)

        # The typed type is remembered; back and forth between filters, the name follows each;
        # Cancel writes nothing.
        dialog, name = open_dialog(app, view)
        if name is None:
            return
        expect(lambda: text_of(name), "Untitled.jpg", "the dialog reopens on the JPEG filter")
        for label, want in (("GIF (*.gif)", "Untitled.gif"), ("TGA (*.tga)", "Untitled.tga"), ("PNG (*.png)", "Untitled.png")):
            if choose_filter(dialog, label):
                expect(lambda: text_of(name), want, "the %s filter gives %s" % (label, want))
        steps.press_until(name, "Escape", lambda: chooser(app) is None)
        check(sorted(f for f in os.listdir(work) if f.startswith(("Untitled", "typed"))) == ["Untitled.png", "typed.jpg"],
              "Cancel wrote nothing: %r" % sorted(os.listdir(work)))
    finally:
        end_session(app_process, work)


if __name__ == "__main__":
    main()
    exit_with_report()

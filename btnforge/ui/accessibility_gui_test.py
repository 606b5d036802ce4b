#!/usr/bin/python3
"""The button program read and driven from outside through the accessibility tree (AT-SPI),
as a screen reader or a GUI test tool would. Runs inside its own D-Bus session
(dbus-run-session) under an X server; starts the accessibility bus and registry, then the
program without its start-up splash, and finds the main frame's menu items and toolbar
buttons by their accessible ids.

Usage: ctest -R bf_accessibility_gui_test (in the build folder)
"""
import sys
import tempfile

import pyatspi

from common.ui.testing.atspi_support import (by_id, check, end_session, exit_with_report, start_bus, start_with_profile,
                                             states, wait_for)
from product_ids import btnforge as cmd
from common.ui.testing.window_controls import btnforge as ctl

TOOLBAR = [cmd.FileNew, cmd.FileOpen, cmd.FileSave, cmd.ExportButtonImage, cmd.EditUndo, cmd.EditRedo,
           cmd.EditCopyImage, cmd.ViewIncreasedSize, cmd.ViewActualSize, cmd.ViewTemplateLibrary, cmd.WindowText,
           cmd.WindowImage, cmd.WindowTexture, cmd.WindowLight, cmd.WindowMaterial, cmd.WindowShadow, cmd.WindowBorders,
           cmd.WindowShape, cmd.WindowDeformation, cmd.HelpHome, cmd.HelpTopic]


def main():
    program = sys.argv[1]
    work = tempfile.mkdtemp(prefix="bf_atspi_")
    start_bus()
    app_process = None
    try:
        # Below the windows of the in-process tests, which read the screen back.
        app_process, app = start_with_profile(program, "btnforge", work, "[DefWnd]\nx=0\ny=620\ncx=640\ncy=400\nzoom=0\n")
        if app is None:
            return
        ids = wait_for(lambda: (lambda m: m if f"ToolBar/{cmd.HelpTopic}" in m and "MainFrame/View" in m else None)(by_id(app)), step=0.25) or by_id(app)

        frame = ids.get("MainFrame")
        check(frame is not None and frame.getRole() == pyatspi.ROLE_FRAME, "main frame by id, as a frame")
        check(frame is not None and frame.name.endswith(" - Vantor Button"), "main frame named by its title")

        # Menu items: names, and states as the command owners say without opening a menu.
        cases = [  # id, name, enabled, checked (None: not a check item)
            (cmd.FileNew, "New Project", True, None),
            (cmd.ExportButtonImage, "Export Button Image...", True, None),
            (cmd.EditUndo, "Undo", False, None),           # a new document has nothing to undo
            (cmd.WindowImage, "Image...", True, False),       # a tool window, hidden at start
            (cmd.ViewQuickColors, "Quick Colors", True, True),    # the one tool window shown at start
            (cmd.ViewActualSize, "Actual Size", True, True),
            (cmd.ViewIncreasedSize, "Increased Size (Draft)", True, False),
            (cmd.ExportSettings, "Export Settings...", True, None),
            (cmd.BatchExport, "Navbar (Batch Export)...", True, None),
            (cmd.EditCopyImage, "Copy Image", True, None),
            (cmd.ColorLight2, "Light Source #2 Color...", True, None),  # light 2 is on in the new design
            (cmd.ColorText, "Text Color...", True, None),
            (cmd.WindowShadow, "Shadow...", True, False),
        ]
        for command, name, enabled, checked in cases:
            item = ids.get("MainMenu/%d" % command)
            check(item is not None, "menu item %d by id" % command)
            if item is None:
                continue
            s = states(item)
            check(item.name == name, "menu item %d named %r (got %r)" % (command, name, item.name))
            check(s.contains(pyatspi.STATE_ENABLED) == enabled, "menu item %d enabled=%s" % (command, enabled))
            if checked is not None:
                # Quick Colors shows (and its item is checked) once the frame is on the screen.
                check(wait_for(lambda: states(item).contains(pyatspi.STATE_CHECKED) == checked, step=0.1),
                      "menu item %d checked=%s" % (command, checked))
        check("MainMenu/File" in ids and "MainMenu/Help" in ids, "menu popups by id")
        # The template library bar: one page tab per shipped category, 21 named thumbnails.
        tabs = ids.get(ctl.TEMPLATE_TABS)
        check(tabs is not None and tabs.getRole() == pyatspi.ROLE_PAGE_TAB_LIST, "template tabs by id, as page tabs")
        if tabs is not None:
            names = [tabs.getChildAtIndex(i).name for i in range(tabs.childCount)
                     if tabs.getChildAtIndex(i).getRole() == pyatspi.ROLE_PAGE_TAB]
            check(len(names) >= 8 and "Vava 1" in names, "a page tab per category (got %r)" % names)
        cells = [ids.get("%s/%d" % (ctl.TEMPLATE_CELLS, n)) for n in range(1, 22)]
        check(all(c is not None and c.getRole() == pyatspi.ROLE_LIST_ITEM for c in cells), "21 thumbnails by id")
        check(cells[0] is not None and cells[0].name.startswith("Template 1 of "), "thumbnails named by number and category")
        # The Quick Colors window, shown at start, lists its sliders by id, name and role.
        for slider_id, name in ((ctl.HUE_SHIFT, "Hue Shift"), (ctl.SATURATION_SHIFT, "Saturation Shift"),
                                (ctl.LIGHTNESS_SHIFT, "Lightness Shift")):
            slider = wait_for(lambda: by_id(app).get(slider_id), step=0.25)
            check(slider is not None and slider.name == name and slider.getRole() == pyatspi.ROLE_SLIDER,
                  "Quick Colors slider %s by id, name and role" % slider_id)

        # Toolbar buttons: every one by id, with a name, the zoom buttons as toggles.
        for command in TOOLBAR:
            tool = ids.get("ToolBar/%d" % command)
            check(tool is not None and tool.name != "", "toolbar button %d by id, with a name" % command)
        for command, name in ((cmd.WindowShadow, "Shadow Options"), (cmd.WindowTexture, "Texture Options")):
            tool = ids.get("ToolBar/%d" % command)
            check(tool is not None and tool.name == name, "toolbar button %d named %r" % (command, name))
        zoom = ids.get(f"ToolBar/{cmd.ViewIncreasedSize}")
        check(zoom is not None and zoom.getRole() == pyatspi.ROLE_TOGGLE_BUTTON, "Increased Size is a toggle button")
        check(ids.get(f"ToolBar/{cmd.FileNew}") is not None and ids[f"ToolBar/{cmd.FileNew}"].name == "New Project", "New named")

        view = ids.get("MainFrame/View")
        check(view is not None and view.getRole() == pyatspi.ROLE_CANVAS, "the view by id, as a canvas")
        status = ids.get("MainFrame/StatusBar")
        check(status is not None and status.getRole() == pyatspi.ROLE_STATUS_BAR, "the status bar by id")
        check(status is not None and "Ok" in status.description, "the status bar's fields in its description")

        # Driven from outside: pressing Increased Size shows the four-times picture and
        # moves the menu's check mark.
        if zoom is not None and view is not None:
            before = wait_for(lambda: view.description)
            zoom.queryAction().doAction(0)
            moved = wait_for(lambda: states(ids[f"MainMenu/{cmd.ViewIncreasedSize}"]).contains(pyatspi.STATE_CHECKED))
            check(moved, "Increased Size checked in the menu after the button press")
            check(not states(ids[f"MainMenu/{cmd.ViewActualSize}"]).contains(pyatspi.STATE_CHECKED), "Actual Size unchecked")
            after = wait_for(lambda: view.description if view.description != before else None)
            try:
                w0, h0 = (int(v) for v in before.split(" x "))
                w1, h1 = (int(v) for v in (after or "0 x 0").split(" x "))
                check(w1 > 3 * w0 and h1 > 3 * h0, "the view's picture grows: %s to %s" % (before, after))
            except ValueError:
                check(False, "the view describes its picture size: %r, %r" % (before, after))

        # Light 2 switched off in the Lighting window greys its colour command, and only that.
        light_item = ids.get(f"MainMenu/{cmd.WindowLight}")
        if light_item is not None:
            light_item.queryAction().doAction(0)
            switch = wait_for(lambda: by_id(app).get(ctl.LIGHT_2_SWITCH), step=0.25)
            check(switch is not None, "the Lighting window's Light Source #2 switch by id")
            if switch is not None:
                switch.queryAction().doAction(0)
                greyed = wait_for(lambda: not states(ids[f"MainMenu/{cmd.ColorLight2}"]).contains(pyatspi.STATE_ENABLED), step=0.25)
                check(greyed, "Light Source #2 Color... greyed once light 2 is off")
                check(states(ids[f"MainMenu/{cmd.ColorLight1}"]).contains(pyatspi.STATE_ENABLED), "Light Source #1 Color... stays enabled")
                check(states(ids[f"MainMenu/{cmd.ColorText}"]).contains(pyatspi.STATE_ENABLED), "Text Color... stays enabled")

        # The Text window: its multi-line caption edit and its lists carry id, name and role on
        # the widget that takes the focus.
        text_item = ids.get(f"MainMenu/{cmd.WindowText}")
        if text_item is not None:
            text_item.queryAction().doAction(0)
            caption = wait_for(lambda: by_id(app).get(ctl.TEXT_CAPTION), step=0.25)
            check(caption is not None and caption.getRole() == pyatspi.ROLE_TEXT and caption.name == "Current Button"
                  and states(caption).contains(pyatspi.STATE_FOCUSABLE), "the caption edit's text view by id, name and role")
            check(caption is not None and caption.queryText().getText(0, -1) != "", "the caption's text is read from it")
            for list_id, name in ((ctl.TEXT_LABELS, "Navbar Buttons:"), (ctl.TEXT_FACES, "Font:")):
                listed = by_id(app).get(list_id)
                check(listed is not None and listed.getRole() == pyatspi.ROLE_LIST and listed.name == name
                      and states(listed).contains(pyatspi.STATE_FOCUSABLE),
                      "list %s by id, named %r, on the focusable list (got %r)" % (list_id, name, listed and listed.name))
            fonts = by_id(app).get(ctl.TEXT_FACES)
            check(fonts is not None and fonts.childCount > 0, "the font list's items are under it")
    finally:
        end_session(app_process, work)


if __name__ == "__main__":
    main()
    exit_with_report()

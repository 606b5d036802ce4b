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

from common.ui.testing.atspi_support import (by_id, check, description_of, end_session, exit_with_report, expect,
                                             name_of, start_bus, start_with_profile, states, wait_for, wait_for_value)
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
        expect(lambda: frame and name_of(frame), lambda name: name and name.endswith(" - Vantor Button"),
               "main frame named by its title")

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
            # The states as the command owners set them once the frame is on the screen (Quick
            # Colors shows, and its item is checked, then).
            def read():
                s = states(item)
                return (name_of(item), s.contains(pyatspi.STATE_ENABLED),
                        None if checked is None else s.contains(pyatspi.STATE_CHECKED))
            expect(read, (name, enabled, checked), "menu item %d named %r, enabled=%s, checked=%s"
                   % (command, name, enabled, checked))
        check("MainMenu/File" in ids and "MainMenu/Help" in ids, "menu popups by id")
        # The template library bar: one page tab per shipped category, 21 named thumbnails.
        tabs = ids.get(ctl.TEMPLATE_TABS)
        check(tabs is not None and tabs.getRole() == pyatspi.ROLE_PAGE_TAB_LIST, "template tabs by id, as page tabs")
        if tabs is not None:
            def tab_names():
                tabs.clear_cache()
                return [tabs.getChildAtIndex(i).name for i in range(tabs.childCount)
                        if tabs.getChildAtIndex(i).getRole() == pyatspi.ROLE_PAGE_TAB]
            expect(tab_names, lambda names: len(names) >= 8 and "Vava 1" in names, "a page tab per category", step=0.25)

        def thumbnails():
            found = by_id(app)
            cells = [found.get("%s/%d" % (ctl.TEMPLATE_CELLS, n)) for n in range(1, 22)]
            return [c.getRole() == pyatspi.ROLE_LIST_ITEM and name_of(c) if c is not None else None for c in cells]
        expect(thumbnails, lambda seen: all(seen) and seen[0].startswith("Template 1 of "),
               "21 thumbnails by id, named by number and category", step=0.25)
        # The Quick Colors window, shown at start, lists its sliders by id, name and role.
        for slider_id, name in ((ctl.HUE_SHIFT, "Hue Shift"), (ctl.SATURATION_SHIFT, "Saturation Shift"),
                                (ctl.LIGHTNESS_SHIFT, "Lightness Shift")):
            def slider():
                found = by_id(app).get(slider_id)
                return found and (name_of(found), found.getRole() == pyatspi.ROLE_SLIDER)
            expect(slider, (name, True), "Quick Colors slider %s by id, name and role (name, a slider)" % slider_id,
                   step=0.25)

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
        expect(lambda: status and description_of(status), lambda said: said and "Ok" in said,
               "the status bar's fields in its description")

        # Driven from outside: pressing Increased Size shows the four-times picture and
        # moves the menu's check mark.
        if zoom is not None and view is not None:
            def size(said):
                try:
                    w, h = (int(v) for v in said.split(" x "))
                    return w, h
                except (AttributeError, ValueError):
                    return None
            _, before = wait_for_value(lambda: description_of(view), size)
            check(size(before) is not None, "the view describes its picture size (%r)" % before)
            zoom.queryAction().doAction(0)
            expect(lambda: tuple(states(ids[f"MainMenu/{c}"]).contains(pyatspi.STATE_CHECKED)
                                 for c in (cmd.ViewIncreasedSize, cmd.ViewActualSize)), (True, False),
                   "Increased Size checked and Actual Size unchecked in the menu after the button press")
            if size(before) is not None:
                w0, h0 = size(before)
                expect(lambda: description_of(view), lambda said: size(said) and size(said)[0] > 3 * w0 and size(said)[1] > 3 * h0,
                       "the view's picture grows from %s" % before)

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
            def control(acc_id, role):
                """(name, of that role, focusable) of the control by id, None while it is not there."""
                found = by_id(app).get(acc_id)
                return found and (name_of(found), found.getRole() == role, states(found).contains(pyatspi.STATE_FOCUSABLE))
            expect(lambda: control(ctl.TEXT_CAPTION, pyatspi.ROLE_TEXT), ("Current Button", True, True),
                   "the caption edit's text view by id, name and role (name, text, focusable)", step=0.25)

            def caption_text():
                caption = by_id(app).get(ctl.TEXT_CAPTION)
                return caption and caption.queryText().getText(0, -1)
            expect(caption_text, lambda text: text, "the caption's text is read from it", step=0.25)
            for list_id, name in ((ctl.TEXT_LABELS, "Navbar Buttons:"), (ctl.TEXT_FACES, "Font:")):
                expect(lambda: control(list_id, pyatspi.ROLE_LIST), (name, True, True),
                       "list %s by id, named %r, on the focusable list (name, list, focusable)" % (list_id, name), step=0.25)

            def font_count():
                fonts = by_id(app).get(ctl.TEXT_FACES)
                return fonts and (fonts.clear_cache(), fonts.childCount)[1]
            expect(font_count, lambda count: count, "the font list's items are under it", step=0.25)
    finally:
        end_session(app_process, work)


if __name__ == "__main__":
    main()
    exit_with_report()

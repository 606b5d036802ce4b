#!/usr/bin/python3
"""The navbar program read and driven from outside through the accessibility tree (AT-SPI),
as a screen reader or a GUI test tool would. Runs inside its own D-Bus session
(dbus-run-session) under an X server; starts the accessibility bus and registry, then the
program as a new user (empty home and XDG folders) without its splash, takes a template from
the library it opens, and checks the main window's title, the page selector, the Window menu and
the layer commands, and that every control of every page carries an id, a name and a role.

Usage: dbus-run-session -- /usr/bin/python3 accessibility_gui_test.py PATH/TO/barsmith
"""
import os
import sys
import tempfile

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../common/ui/testing"))
from atspi_support import (by_id, check, end_session, exit_with_report, start_bus, start_program, states,  # noqa: E402
                           wait_for, wait_for_app)

ID_LAYER = (32775, 32776, 32777, 32778)  # Duplicate, Remove, Send To Front, Send To Bottom
ID_WND_TEXT, ID_WND_MOVER, ID_WND_BUTTON = 32788, 32789, 32792
FORMS = ("EditWindowSelector", "ShapeForm", "BtnForm", "TextForm", "MoForm", "NavBarForm", "NavImgForm")
NAMELESS_ROLES = (pyatspi.ROLE_INVALID, pyatspi.ROLE_UNKNOWN)


def name_of(obj):
    obj.clear_cache()
    return obj.name


def press(obj):
    obj.queryAction().doAction(0)


def main():
    program = sys.argv[1]
    work = tempfile.mkdtemp(prefix="bs_atspi_")
    start_bus()
    app_process = None
    try:
        home = os.path.join(work, "home")
        os.makedirs(home)
        app_process = start_program(program, work, {
            "HOME": home, "XDG_DATA_HOME": os.path.join(home, ".local/share"),
            "XDG_CONFIG_HOME": os.path.join(home, ".config"), "XDG_CACHE_HOME": os.path.join(home, ".cache")})
        app = wait_for_app(("barsmith", "Tarnwick Bar Composer"), app_process, work)
        if app is None:
            return

        # A new user gets the template library first; its button applies the chosen template.
        library = wait_for(lambda: by_id(app).get("TmpDlg"), step=0.25)
        check(library is not None and library.getRole() == pyatspi.ROLE_DIALOG, "the template library opens")
        apply = wait_for(lambda: by_id(app).get("TmpDlg/1059"), step=0.25)
        check(apply is not None and apply.name == "Cusomize Template,,,", "the library's button by id and name")
        if apply is not None:
            press(apply)
            gone = wait_for(lambda: not states(library).contains(pyatspi.STATE_SHOWING), step=0.25)
            check(gone, "the template library closes")

        ids = wait_for(lambda: (lambda m: m if "MainMenu/%d" % ID_WND_TEXT in m and "TextForm/page" in m else None)(by_id(app)),
                       step=0.25) or by_id(app)
        frame = ids.get("MainDlg")
        check(frame is not None and frame.getRole() == pyatspi.ROLE_FRAME, "main window by id, as a frame")
        check(frame is not None and name_of(frame) == "Tarnwick Bar Composer: Untitled Document",
              "main window named by its title (got %r)" % (frame and frame.name))
        header = ids.get("EditWindowSelector/ttl")
        check(header is not None and name_of(header) == "Current Edit Window: Text Options", "the selector's header")
        text_item = ids.get("MainMenu/%d" % ID_WND_TEXT)
        check(text_item is not None and states(text_item).contains(pyatspi.STATE_CHECKED), "Text Options checked")
        for code in ID_LAYER:
            item = ids.get("MainMenu/%d" % code)
            check(item is not None and not states(item).contains(pyatspi.STATE_ENABLED), "layer command %d disabled" % code)
        check(all("MainMenu/" + m in ids for m in ("File", "Edit", "Window", "Help")), "the menus by id")

        # Every control of every page (and the selector): an id of its form, a name, a role.
        for form in FORMS:
            page = ids.get(form + "/page")
            check(page is not None, "the %s page by id" % form)
            if page is None:
                continue
            for i in range(page.childCount):
                control = page.getChildAtIndex(i)
                if control is None:
                    continue
                acc_id = control.get_accessible_id()
                check(acc_id.startswith(form + "/"), "a control of %s has an id (role %s)" % (form, control.getRoleName()))
                check(control.name != "" and control.getRole() not in NAMELESS_ROLES,
                      "%s has a name and a role" % acc_id)

        # A multi-line edit's text view, which takes the focus and holds the text, carries the
        # label too.
        captions = ids.get("TextForm/btnt")
        view = captions.getChildAtIndex(0) if captions is not None and captions.childCount else None
        check(view is not None and view.getRole() == pyatspi.ROLE_TEXT and name_of(view) == captions.name,
              "the captions' text view is named %r (got %r)" % (captions and captions.name, view and view.name))
        check(view is not None and view.queryText().getText(0, -1) != "", "the captions are read from it")

        # Driven from outside: "Next >>" moves on, the Window menu goes to a layer page.
        press(ids["EditWindowSelector/next"])
        moved = wait_for(lambda: states(ids["MainMenu/%d" % ID_WND_MOVER]).contains(pyatspi.STATE_CHECKED))
        check(moved, "Next >> shows MouseOver, checked in the Window menu")
        check(wait_for(lambda: name_of(header) == "Current Edit Window: MouseOver"), "the header follows")
        press(ids["MainMenu/%d" % ID_WND_BUTTON])
        enabled = wait_for(lambda: all(states(ids["MainMenu/%d" % c]).contains(pyatspi.STATE_ENABLED) for c in ID_LAYER))
        check(enabled, "the layer commands are enabled on Button Maker")
        tabs = ids.get("MainDlg/1000")
        check(tabs is not None and states(tabs).contains(pyatspi.STATE_SHOWING), "the button layer tabs show")
        with open(os.path.join(work, "messages.log"), "a+") as f:
            f.seek(0)
            logged = f.read()
        check(logged == "", "a new user's start logs nothing (got %r)" % logged)
    finally:
        end_session(app_process, work)


if __name__ == "__main__":
    main()
    exit_with_report()

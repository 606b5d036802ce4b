#!/usr/bin/python3
"""The navbar program read and driven from outside through the accessibility tree (AT-SPI),
as a screen reader or a GUI test tool would. Runs inside its own D-Bus session
(dbus-run-session) under an X server; starts the accessibility bus and registry, then the
program as a new user (empty home and XDG folders) without its splash, takes a template from
the library it opens, and checks the main window's title, the page selector, the Window menu and
the layer commands, that every control of every page carries an id, a name and a role (the
multi-line edits and the template list on their focusable views), and that the web views show
readable documents: the main preview's page and the export dialog's summary.

Usage: ctest -R bs_accessibility_gui_test (in the build folder)
"""
import os
import sys
import tempfile

import pyatspi

from common.ui.testing.patience import PATIENCE, WEB_PATIENCE
from common.ui.testing.atspi_support import (by_id, check, end_session, exit_with_report, expect, name_of,
                                             new_user_env,
                                             start_bus, start_program, states, texts_under, wait_for, wait_for_app)
from common.ui.testing import outside_steps as steps
from product_ids import barsmith as cmd
from common.ui.testing.window_controls import barsmith as ctl

LAYER_COMMANDS = (cmd.ID_LAYER_DUP, cmd.ID_LAYER_REMOVE, cmd.ID_LAYER_FRONT, cmd.ID_LAYER_BOTTOM)
FORMS = ("EditWindowSelector", "ShapeForm", "BtnForm", "TextForm", "MoForm", "NavBarForm", "NavImgForm")
NAMELESS_ROLES = (pyatspi.ROLE_INVALID, pyatspi.ROLE_UNKNOWN)


def press(obj):
    obj.queryAction().doAction(0)


def main():
    program = sys.argv[1]
    work = tempfile.mkdtemp(prefix="bs_atspi_")
    start_bus()
    app_process = None
    try:
        app_process = start_program(program, work, dict(new_user_env(work), WG_MESSAGE_ANSWER="no"))
        app = wait_for_app(("barsmith", "Tarnwick Bar Composer"), app_process, work)
        if app is None:
            return

        # A new user gets the template library first; its button applies the chosen template.
        library = wait_for(lambda: by_id(app).get("TmpDlg"), step=0.25)
        check(library is not None and library.getRole() == pyatspi.ROLE_DIALOG, "the template library opens")
        def template_list():
            templates = by_id(app).get(ctl.TEMPLATES)
            if templates is None:
                return None
            templates.clear_cache()
            return (templates.getRole() == pyatspi.ROLE_LIST, templates.name,
                    states(templates).contains(pyatspi.STATE_FOCUSABLE), templates.childCount > 0)
        expect(template_list, (True, "Please choose a template:", True, True),
               "the template list by id, name and role, on the focusable list, with its templates (list, name, "
               "focusable, filled)", step=0.25)
        apply = wait_for(lambda: by_id(app).get(ctl.CUSTOMIZE), step=0.25)
        expect(lambda: apply and name_of(apply), "Cusomize Template,,,", "the library's button by id and name")
        if apply is not None and library is not None:
            press(apply)
            gone = wait_for(lambda: not states(library).contains(pyatspi.STATE_SHOWING), step=0.25)
            check(gone, "the template library closes")

        ids = wait_for(lambda: (lambda m: m if f"MainMenu/{cmd.ID_WND_TEXT}" in m and "TextForm/page" in m else None)(by_id(app)),
                       PATIENCE, 0.25) or by_id(app)
        frame = ids.get("MainDlg")
        check(frame is not None and frame.getRole() == pyatspi.ROLE_FRAME, "main window by id, as a frame")
        expect(lambda: frame and name_of(frame), "Tarnwick Bar Composer: Untitled Document", "main window named by its title")
        header = ids.get("EditWindowSelector/ttl")
        expect(lambda: header and name_of(header), "Current Edit Window: Text Options", "the selector's header")
        text_item = ids.get(f"MainMenu/{cmd.ID_WND_TEXT}")
        expect(lambda: text_item is not None and states(text_item).contains(pyatspi.STATE_CHECKED), True,
               "Text Options checked")
        for code in LAYER_COMMANDS:
            item = ids.get("MainMenu/%d" % code)
            expect(lambda: item is not None and states(item).contains(pyatspi.STATE_ENABLED), False,
                   "layer command %d disabled" % code)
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
                if control.getRole() == pyatspi.ROLE_SCROLL_PANE and control.childCount:
                    control = control.getChildAtIndex(0)  # the focusable view of a multi-line edit
                acc_id = control.get_accessible_id()
                check(acc_id.startswith(form + "/"), "a control of %s has an id (role %s)" % (form, control.getRoleName()))
                check(control.name != "" and control.getRole() not in NAMELESS_ROLES,
                      "%s has a name and a role" % acc_id)

        # A multi-line edit carries its id, name and role on the text view that takes the focus
        # and holds the text.
        for key, label in (("btnt", "Button Caption(s) (one item per line)"), ("btnu", "Button Link(s) (one URL per line)")):
            view = ids.get("TextForm/" + key)
            check(view is not None and view.getRole() == pyatspi.ROLE_TEXT and name_of(view) == label
                  and states(view).contains(pyatspi.STATE_FOCUSABLE),
                  "the %s edit's focusable text view by id, named %r (got %r)" % (key, label, view and view.name))
            expect(lambda: view and steps.text_of(view), lambda text: text, "the %s text is read from it" % key)

        # Driven from outside: "Next >>" moves on, the Window menu goes to a layer page.
        press(ids["EditWindowSelector/next"])
        moved = wait_for(lambda: states(ids[f"MainMenu/{cmd.ID_WND_MOVER}"]).contains(pyatspi.STATE_CHECKED))
        check(moved, "Next >> shows MouseOver, checked in the Window menu")
        expect(lambda: name_of(header), "Current Edit Window: MouseOver", "the header follows")
        press(ids[f"MainMenu/{cmd.ID_WND_BUTTON}"])
        enabled = wait_for(lambda: all(states(ids["MainMenu/%d" % c]).contains(pyatspi.STATE_ENABLED) for c in LAYER_COMMANDS))
        check(enabled, "the layer commands are enabled on Button Maker")
        tabs = ids.get(ctl.BUTTON_LAYERS)
        expect(lambda: tabs is not None and states(tabs).contains(pyatspi.STATE_SHOWING), True, "the button layer tabs show")
        with open(os.path.join(work, "messages.log"), "a+") as f:
            f.seek(0)
            logged = f.read()
        check(logged == "", "a new user's start logs nothing (got %r)" % logged)

        # The web views show documents outside readers read: the main preview's page, and the
        # export dialog's summary, which lists the bar's captions. The export is opened with real
        # clicks (a modal dialog), its question about saving first is answered No.
        preview = ids.get(ctl.PREVIEW)
        check(preview is not None and wait_for(lambda: "preview" in texts_under(preview), WEB_PATIENCE, 0.5),
              "the main preview's page is under its web view")
        caption = ids["TextForm/btnt"].queryText().getText(0, -1).replace("\r", "").split("\n")[0]
        check(steps.choose(app, "File", cmd.ID_FILE_EXPORT, lambda: steps.find_id(app, ctl.EXPORT_SAVE, 0)),
              "File > Export for the Web... opens the export dialog")
        save = steps.find_id(app, ctl.EXPORT_SAVE)
        if save is not None:
            press(save)
            # The summary's page comes from a web process of its own, which answers the tree only
            # once it has time for it; it is looked up afresh each time, as its view is made anew.
            def summary_texts():
                summary = by_id(app).get(ctl.EXPORT_SUMMARY)
                return texts_under(summary) if summary is not None else []
            expect(summary_texts, lambda texts: caption in texts,
                   "the summary page's caption %r is read under its web view" % caption, WEB_PATIENCE, 0.5)
    finally:
        end_session(app_process, work)


if __name__ == "__main__":
    main()
    exit_with_report()

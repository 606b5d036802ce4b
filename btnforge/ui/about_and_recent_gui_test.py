#!/usr/bin/python3
"""The button program used as a person would, under a window manager (openbox on the test's
display): real keys and clicks through the X server, the program read back from the
accessibility tree, its windows and the files it writes.

Help > About opens the About window; Escape closes it, and so does Enter in a second round, while
another key leaves it open. Save As Template, its dialog filled in with real keys, writes the
21 variants; the File menu's recent files are then the last four variant documents, newest
first, and File > Exit keeps them so in the profile.

Usage: ctest -R bf_about_and_recent_gui_test (in the build folder)
"""
import configparser
import os
import shutil
import sys
import tempfile
import time

from common.ui.testing.atspi_support import (by_id, check, end_session, exit_with_report, new_user_env, showing,
                                             start_bus, start_program, wait_for, wait_for_app)
from common.ui.testing import outside_steps as steps
from product_ids import btnforge as cmd

ABOUT_TITLE = "Vantor Button"  # the About window's own title; the frame's ends in " - Vantor Button"
TEMPLATE = "Recent Check %d" % os.getpid()  # a name no other run uses: the program folder is shared


def about_gone(process, app):
    about = by_id(app).get("About")
    return steps.window_titled(process, ABOUT_TITLE) is None and (about is None or not showing(about))


def about_closes_on_keys(process, app):
    for key in ("Escape", "Return"):
        opened = steps.choose(app, "Help", cmd.AppAbout,
                              effect=lambda: steps.window_titled(process, ABOUT_TITLE) is not None)
        check(opened, "Help > About opens the About window")
        if not opened:
            return
        if key == "Escape":
            # A key other than Escape and Enter leaves it open: shown by waiting a while.
            steps.key_in_window(process, ABOUT_TITLE, "a", lambda: True)
            time.sleep(1.0)
            check(steps.window_titled(process, ABOUT_TITLE) is not None, "the About window stays on 'a'")
        closed = steps.key_in_window(process, ABOUT_TITLE, key, lambda: about_gone(process, app))
        check(closed, "%s closes the About window" % key)
        if not closed:  # a click inside closes it, for the steps that follow
            steps.click_until(app, "About", lambda: about_gone(process, app))


def recent_names(app):
    """The names of the File menu's recent entries, in menu order (the menu open)."""
    items = [by_id(app).get("MainMenu/%d" % c) for c in (cmd.FileMru1, cmd.FileMru2, cmd.FileMru3, cmd.FileMru4)]
    return [i.name for i in items if i is not None and showing(i)]


def template_enters_recent_files(process, app, profile, folder):
    dialog_up = steps.choose(app, "File", cmd.SaveAsTemplate, effect=lambda: steps.find_id(app, "SaveTemplateDlg", 0.5))
    check(dialog_up, "File > Save As Template opens its dialog")
    if not dialog_up:
        return
    name = steps.find_id(app, "SaveTemplateDlg/1191")
    check(name is not None and steps.type_into(name, TEMPLATE), "the template name typed")
    # Enter presses the dialog's OK; it is pressed again only while the dialog still shows.
    closed = steps.press_until(name, "Return", lambda: not showing(name))
    check(closed, "Enter in the dialog takes the name")
    last = os.path.join(folder, "tmp21.vnb")
    check(wait_for(lambda: os.path.exists(last), step=0.25), "the variants are written (%s)" % last)
    variants = [os.path.join(folder, "tmp%d.vnb" % n) for n in (21, 20, 19, 18)]

    # The File menu lists them, newest first (the menu's accessible names drop the mnemonic).
    want = ["%d tmp%d.vnb" % (k + 1, n) for k, n in enumerate((21, 20, 19, 18))]

    def listed():
        return [s.replace("&", "").replace("_", "") for s in recent_names(app)] == want
    check(steps.click_until(app, "MainMenu/File", lambda: recent_names(app)), "the File menu opens")
    check(wait_for(listed), "the File menu's recent files are the last four variants (%r)" % recent_names(app))

    # File > Exit keeps them in the profile, newest first.
    ended = steps.choose(app, "File", cmd.AppExit, effect=lambda: process.poll() is not None)
    check(ended, "File > Exit ends the program")
    saved_profile = configparser.RawConfigParser()
    saved_profile.optionxform = str
    saved_profile.read(profile)
    kept = [saved_profile.get("Recent File List", "File%d" % k, fallback=None) for k in (1, 2, 3, 4)]
    check(kept == variants, "the profile's recent files are the last four variants, newest first (%r)" % kept)


def start(program, work):
    """The program as a new user on a profile of the test's, its frame placed and one earlier
    document in its recent files: (process, application or None, the profile's path)."""
    profile = os.path.join(work, "profile.ini")
    with open(profile, "w") as f:
        f.write("[DefWnd]\nx=100\ny=40\ncx=900\ncy=700\nzoom=0\n[Recent File List]\nFile1=%s/mine.vnb\n" % work)
    env = new_user_env(work)
    env["WG_PROFILE"] = profile
    process = start_program(program, work, env)
    return process, wait_for_app("btnforge", process, work), profile


def main():
    program = sys.argv[1]
    work = tempfile.mkdtemp(prefix="bf_about_recent_")
    folder = os.path.join(os.path.dirname(os.path.realpath(program)), "templates", "usr", "(USER) " + TEMPLATE)
    start_bus()
    wm = steps.start_window_manager(work)
    process = None
    try:
        process, app, profile = start(program, work)
        if app is None:
            return
        check(wait_for(lambda: steps.window_titled(process, "Untitled - Vantor Button")), "the frame shows")
        about_closes_on_keys(process, app)
        template_enters_recent_files(process, app, profile, folder)
        if process.poll() is not None:
            process = None
    finally:
        end_session(process, work)
        shutil.rmtree(folder, ignore_errors=True)
        steps.stop_window_manager(wm)


if __name__ == "__main__":
    main()
    exit_with_report()

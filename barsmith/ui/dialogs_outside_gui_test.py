#!/usr/bin/python3
"""The navbar program's dialogs and its project as a user meets them, through the running
program with real keys and clicks; the accessibility tree and the X server tell what is where.

First start, with a project file given as the desktop entry gives it: the file is open (its name
in the title, no template library). About opens in front of the main window with the keyboard,
comes back in front when the main window is raised and activated, and a key closes it. After an
export the export dialog closes by its "Close Window..." button, and by Escape with the summary
page clicked. One pasted caption: New Project, Load Project and Exit ask before discarding it
(answered No: the caption stays, the program runs). Saved: New Project, Load Project and Exit
ask nothing, and the loaded file holds the caption.

Second start, without a player and with a file that is no project: the player check opens in
front with the keyboard and Escape closes it; then the file's message, the template library as
at any start, and a new project.

Third start, under a window manager (openbox): the main window starts maximised, and the
window manager's restore (a double click on its title bar) leaves it centred on the screen.

Usage: dbus-run-session -- /usr/bin/python3 dialogs_outside_gui_test.py PATH/TO/barsmith
"""
import os
import shlex
import shutil
import sys
import tempfile

import pyatspi
from Xlib import X, display
from Xlib.error import XError

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "../../common/ui/testing"))
from atspi_support import (centre, check, end_session, exit_with_report, extents, find, screen, showing,  # noqa: E402
                           start_bus, wait_for)
import outside_steps as steps  # noqa: E402
from outside_steps import text_of  # noqa: E402
from patience import PATIENCE  # noqa: E402
import x_input  # noqa: E402

DESKTOP_ENTRY = os.path.join(HERE, "../../data/desktop/barsmith.desktop")
SHIPPED_PROJECT = os.path.join(HERE, "../../data/lib/Mint Flat.sbp")
ID_FILE_EXPORT, ID_FILE_NEW, ID_FILE_LOAD, ID_FILE_SAVE, ID_FILE_EXIT = 32795, 32771, 32787, 32772, 32774
ID_ABOUT = 32786
DISCARD = "Are you sure you whish to discard current project data?"
NOT_A_PROJECT = "File could not be opened by this version of the software"
DEFAULT_CAPTION = "Your Text"
PLAYER_CHECK = "Download Abobe Flash Player"

_display = None


def title(name):
    return "Tarnwick Bar Composer: " + name


def desktop_command(program, path):
    """What the desktop runs to open `path` with the program: the entry's Exec line."""
    with open(DESKTOP_ENTRY) as f:
        line = next(entry for entry in f if entry.startswith("Exec="))
    args = shlex.split(line[len("Exec="):])
    check("%f" in args, "the desktop entry passes the file to the program (%s)" % line.strip())
    return [program if a == "barsmith" else path if a == "%f" else a for a in args]


def messages(work):
    """The texts of the message boxes the program showed, in order."""
    try:
        with open(os.path.join(work, "messages.log"), encoding="utf-8") as f:
            return f.read().split("\n----\n")[:-1]
    except FileNotFoundError:
        return []


def questions(work):
    return messages(work).count(DISCARD)


def has_keyboard(window):
    """True when the X server's keyboard focus is on `window` or inside it."""
    global _display
    _display = _display or display.Display()
    try:
        focus = _display.get_input_focus().focus
        root = _display.screen().root.id
        while not isinstance(focus, int) and focus.id != root:
            if focus.id == window.id:
                return True
            focus = focus.query_tree().parent
    except XError:  # a window that went away
        pass
    return False


def in_front(process, window, below):
    """True when the program's `window` lies above its window `below` and has the keyboard."""
    ids = [w.id for w, _ in x_input.windows_of(process.pid)]  # bottom to top
    return window.id in ids and below.id in ids and ids.index(window.id) > ids.index(below.id) and has_keyboard(window)


def about_window(process):
    """The About box on the screen: the program's untitled 400 x 400 window."""
    for window, name in x_input.windows_of(process.pid):
        try:
            if name == "" and window.get_geometry().width == 400:
                return window
        except XError:  # a window that went away
            continue
    return None


def raise_and_activate(window):
    """What a window manager does on a click on a window: raise it and give it the keyboard."""
    window.configure(stack_mode=X.Above)
    x_input.focus(window)


def about_in_front_and_closed_by_a_key(process, app, main):
    if not steps.choose(app, "Help", ID_ABOUT, lambda: steps.find_id(app, "About", 0)):
        return
    about = wait_for(lambda: about_window(process), PATIENCE, 0.25)
    check(about is not None and wait_for(lambda: in_front(process, about, main), PATIENCE, 0.1),
          "About opens in front of the main window with the keyboard")
    if about is None:
        return
    keep = os.environ.get("WG_KEEP_SHOTS")
    if keep:
        x, y, w, h = extents(steps.find_id(app, "About"))
        screen(os.path.join(keep, "screen.png")).crop((x, y, x + w, y + h)).save(os.path.join(keep, "about.png"))
    check(steps.until(lambda: raise_and_activate(main), lambda: in_front(process, about, main)),
          "About comes back in front with the keyboard when the main window is raised and activated")
    check(steps.until(lambda: x_input.key("a"), lambda: steps.find_id(app, "About", 0) is None),
          "a key closes About")


def export_then_close(process, app, how):
    """Exports through the export dialog, then closes it by its button or by Escape."""
    if not steps.choose(app, "File", ID_FILE_EXPORT, lambda: steps.find_id(app, "ExportDlg/1108", 0)):
        return
    dialog = wait_for(lambda: steps.window_titled(process, "Export Button/Navbar to the Web"), PATIENCE, 0.25)
    check(dialog is not None and wait_for(lambda: has_keyboard(dialog), PATIENCE, 0.1),
          "the export dialog opens with the keyboard")

    def button_reads(text):
        button = steps.find_id(app, "ExportDlg/1108", 0)
        return button is not None and button.name == text
    # One press exports; the button then reads "Close Window..." (and a press would close).
    exported = steps.click_until(app, "ExportDlg/1108", lambda: button_reads("Close Window..."))
    check(exported, "the export runs and its button reads \"Close Window...\"")
    summary = steps.find_id(app, "ExportDlg/1113")
    check(summary is not None, "the export shows its summary")
    if not exported:
        return

    def closed():
        return steps.find_id(app, "ExportDlg", 0) is None
    if how == "button":
        done = steps.click_until(app, "ExportDlg/1108", closed)
    else:
        if summary is not None:
            x_input.click(*centre(summary))  # the summary page takes the keyboard
        done = steps.until(lambda: x_input.key("Escape"), closed)
    check(done, "after the export the dialog closes by %s" % how)


def chooser_showing(app):
    return find(app, lambda o: o.getRole() == pyatspi.ROLE_FILE_CHOOSER and showing(o)) is not None


def work_is_kept_until_saved(process, app, work, saved):
    caption = steps.find_id(app, "TextForm/btnt")
    check(caption is not None, "the caption edit shows")
    if caption is None:
        return
    pasted = text_of(caption) + "\nPasted"
    check(steps.set_text(caption, pasted), "a caption line is pasted")
    for name, code in (("New Project", ID_FILE_NEW), ("Load Project", ID_FILE_LOAD), ("Exit", ID_FILE_EXIT)):
        before = questions(work)
        check(steps.choose(app, "File", code, lambda: questions(work) > before),
              "%s asks before discarding one pasted caption" % name)
        check(text_of(caption) == pasted and process.poll() is None and not chooser_showing(app),
              "%s answered No keeps the caption and the program" % name)
    # Save Project: the overwrite question answered No leads to Save As.
    if steps.choose(app, "File", ID_FILE_SAVE, lambda: chooser_showing(app)):
        steps.file_chooser_enter(app, saved)
    check(wait_for(lambda: steps.window_titled(process, title("saved")), PATIENCE, 0.25), "the project is saved")
    before = questions(work)
    check(steps.choose(app, "File", ID_FILE_NEW, lambda: text_of(caption) == DEFAULT_CAPTION),
          "New Project after the save makes a new project")
    if steps.choose(app, "File", ID_FILE_LOAD, lambda: chooser_showing(app)):
        steps.file_chooser_enter(app, saved)
    check(wait_for(lambda: text_of(caption) == pasted, PATIENCE, 0.25), "the saved file holds the pasted caption")
    check(steps.choose(app, "File", ID_FILE_EXIT, lambda: process.poll() is not None), "Exit after the load ends the program")
    check(process.poll() == 0, "the program ends with exit code 0 (got %s)" % process.poll())
    check(questions(work) == before, "nothing asks after a save, a new project or a load")


def start_with_project(program):
    work = tempfile.mkdtemp(prefix="bs_dialogs_")
    process = None
    try:
        given = os.path.join(work, "My Bar.sbp")
        shutil.copy(SHIPPED_PROJECT, given)
        # Every question is answered No (the overwrite question too: Save Project saves as).
        process, app = steps.start_navbar(desktop_command(program, given), work, {"WG_MESSAGE_ANSWER": "no"})
        if app is None:
            return
        main = wait_for(lambda: steps.window_titled(process, title("My Bar")), PATIENCE, 0.25)
        check(main is not None, "the project given on the command line is open (title %r)" %
              [name for _, name in x_input.windows_of(process.pid)])
        check(steps.find_id(app, "TmpDlg", 0) is None and messages(work) == [],
              "no template library and no message at the start with a project")
        if main is None:
            return
        about_in_front_and_closed_by_a_key(process, app, main)
        export_then_close(process, app, "button")
        export_then_close(process, app, "Escape")
        work_is_kept_until_saved(process, app, work, os.path.join(work, "saved.sbp"))
    finally:
        end_session(process, work)


def start_with_no_project(program):
    work = tempfile.mkdtemp(prefix="bs_dialogs_")
    process = None
    try:
        given = os.path.join(work, "broken.sbp")
        with open(given, "wb") as f:
            f.write(b"not a navigation bar project\n")
        # No player beside the program: the player check's dialog comes first.
        process, app = steps.start_navbar(desktop_command(program, given), work,
                                          {"WG_PLAYER_DIR": os.path.join(work, "no-player")})
        if app is None:
            return
        main = wait_for(lambda: steps.window_titled(process, "Tarnwick Bar Composer"), PATIENCE, 0.25)
        check_dialog = wait_for(lambda: steps.window_titled(process, PLAYER_CHECK), PATIENCE, 0.25)
        check(main is not None and check_dialog is not None and
              wait_for(lambda: in_front(process, check_dialog, main), PATIENCE, 0.1),
              "the player check opens in front of the main window with the keyboard")
        check(steps.until(lambda: x_input.key("Escape"), lambda: steps.window_titled(process, PLAYER_CHECK) is None),
              "Escape closes the player check")
        check(wait_for(lambda: messages(work) == [NOT_A_PROJECT], PATIENCE, 0.25),
              "a file that is no project gets its message (%s)" % messages(work))
        if steps.leave_library(process, app, False):
            check(wait_for(lambda: steps.window_titled(process, title("Untitled Document")), PATIENCE, 0.25),
                  "after the message the program runs a new project")
            check(steps.choose(app, "File", ID_FILE_EXIT, lambda: process.poll() is not None)
                  and messages(work) == [NOT_A_PROJECT], "Exit ends the program without a question")
    finally:
        end_session(process, work)


def centred_out_of_maximised(program):
    work = tempfile.mkdtemp(prefix="bs_dialogs_")
    process = None
    wm = steps.start_window_manager(work)
    try:
        given = os.path.join(work, "My Bar.sbp")
        shutil.copy(SHIPPED_PROJECT, given)
        process, app = steps.start_navbar(desktop_command(program, given), work, {})
        if app is None or wm is None:
            return
        main_window = wait_for(lambda: steps.window_titled(process, title("My Bar")), PATIENCE, 0.25)
        check(main_window is not None and wait_for(lambda: steps.maximised(main_window), PATIENCE, 0.25),
              "under a window manager the main window starts maximised")
        if main_window is None:
            return
        check(steps.unmaximise(process, title("My Bar")), "the window manager's restore leaves maximised")

        def centred():
            box = steps.outer_box(main_window)
            extents_prop = main_window.get_full_property(display.Display().intern_atom("_NET_FRAME_EXTENTS"),
                                                         X.AnyPropertyType)
            left, right, top, bottom = list(extents_prop.value) if extents_prop is not None else (0, 0, 0, 0)
            if box is None:
                return None
            x, y, w, h = box
            screen_w, screen_h = display.Display().screen().width_in_pixels, display.Display().screen().height_in_pixels
            return box if (w < screen_w and abs(2 * x + w - screen_w) <= left + right and
                           abs(2 * y + h - screen_h) <= top + bottom) else None
        check(wait_for(centred, PATIENCE, 0.25), "out of maximised the main window stands centred on the screen (%r)" %
              (steps.outer_box(main_window),))
        check(steps.choose(app, "File", ID_FILE_EXIT, lambda: process.poll() is not None), "Exit ends the program")
    finally:
        end_session(process, work)
        steps.stop_window_manager(wm)


def main():
    program = sys.argv[1]
    start_bus()
    start_with_project(program)
    start_with_no_project(program)
    centred_out_of_maximised(program)


if __name__ == "__main__":
    main()
    exit_with_report()

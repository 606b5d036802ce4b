#!/usr/bin/python3
"""The navbar program's dialogs and its project as a user meets them, through the running
program with real keys and clicks; the accessibility tree and the X server tell what is where.

First start, with a project file given as the desktop entry gives it: the file is open (its name
in the title, no template library). About opens in front of the main window with the keyboard,
comes back in front when the main window is raised and activated, and a key closes it. After an
export the export dialog closes by its "Close Window..." button, and by Escape with the summary
page clicked. One pasted caption: New Project, Load Project and Exit ask before discarding it
(answered No: the caption stays, the program runs). Saved: New Project, Load Project and Exit
ask nothing, and the loaded file holds the caption. Before that, another template applied
through File > New From Template...: Exit and New Project ask (answered No: its look stays).

Second start, without a player and with a project file cut short: the player check opens in
front with the keyboard and Escape closes it; then the message that names the file and its
fault, the template library as at any start, and a new project. Load Project of a file that is
no project and of the file cut short gives each its message, and Exit asks nothing.

Third start, under a window manager (openbox): the main window starts maximised, and the
window manager's restore (a double click on its title bar) leaves it centred on the screen.

Fourth start, under the window manager and without a player: the player check opens centred
on the main window's box on the screen.

Usage: ctest -R bs_dialogs_outside_gui_test (in the build folder)
"""
import os
import shlex
import shutil
import sys
import tempfile

import pyatspi
from Xlib import X, display
from Xlib.error import XError

from common.ui.testing.atspi_support import (centre, check, end_session, exit_with_report, extents, find, screen, showing,
                                             start_bus, states, wait_for)
from common.ui.testing import outside_steps as steps
from common.ui.testing.outside_steps import text_of
from common.ui.testing.patience import PATIENCE
from common.ui.testing import x_input
from product_ids import barsmith as cmd
from common.ui.testing.window_controls import barsmith as ctl

HERE = os.path.dirname(os.path.abspath(__file__))
DESKTOP_ENTRY = os.path.join(HERE, "../../data/desktop/barsmith.desktop")
SHIPPED_PROJECT = os.path.join(HERE, "../../data/lib/Mint Flat.sbp")
DISCARD = "Are you sure you whish to discard current project data?"
NOT_A_PROJECT = "File could not be opened by this version of the software"
CUT_SHORT = "Command failed.\nFile could not be read, it is damaged or cut short:\n"  # + the path
# A template whose look differs from the shipped project's: its font size.
OTHER_TEMPLATE, OTHER_FONT_SIZE = "Steel Bevel", "10"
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
    if not steps.choose(app, "Help", cmd.ID_ABOUT, lambda: steps.find_id(app, "About", 0)):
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
    if not steps.choose(app, "File", cmd.ID_FILE_EXPORT, lambda: steps.find_id(app, ctl.EXPORT_SAVE, 0)):
        return
    dialog = wait_for(lambda: steps.window_titled(process, "Export Button/Navbar to the Web"), PATIENCE, 0.25)
    check(dialog is not None and wait_for(lambda: has_keyboard(dialog), PATIENCE, 0.1),
          "the export dialog opens with the keyboard")

    def button_reads(text):
        button = steps.find_id(app, ctl.EXPORT_SAVE, 0)
        return button is not None and button.name == text
    # One press exports; the button then reads "Close Window..." (and a press would close).
    exported = steps.click_until(app, ctl.EXPORT_SAVE, lambda: button_reads("Close Window..."))
    check(exported, "the export runs and its button reads \"Close Window...\"")
    summary = steps.find_id(app, ctl.EXPORT_SUMMARY)
    check(summary is not None, "the export shows its summary")
    if not exported:
        return

    def closed():
        return steps.find_id(app, "ExportDlg", 0) is None
    if how == "button":
        done = steps.click_until(app, ctl.EXPORT_SAVE, closed)
    else:
        def escape():
            page = steps.find_id(app, ctl.EXPORT_SUMMARY, 0)
            if page is not None:
                x_input.click(*centre(page))  # the summary page takes the keyboard
                x_input.key("Escape")
        done = steps.until(escape, closed)
    check(done, "after the export the dialog closes by %s" % how)


def chooser_showing(app):
    return find(app, lambda o: o.getRole() == pyatspi.ROLE_FILE_CHOOSER and showing(o)) is not None


def template_is_work(process, app, work):
    """File > New From Template..., another template chosen in the list and applied: the project
    takes its look, and Exit and New Project ask before discarding it (answered No: it stays)."""
    before = questions(work)
    if not steps.choose(app, "File", cmd.ID_FILE_FROM_TEMPLATE, lambda: steps.find_id(app, ctl.TEMPLATES, 0)):
        return
    check(questions(work) == before, "New From Template asks nothing about a project just opened")

    def item():
        templates = steps.find_id(app, ctl.TEMPLATES, 0)
        return templates and find(templates, lambda o: o.name == OTHER_TEMPLATE and showing(o))
    check(steps.click_until(app, item(), lambda: item() and states(item()).contains(pyatspi.STATE_SELECTED)),
          "%s is chosen in the template list" % OTHER_TEMPLATE)
    size = steps.find_id(app, "TextForm/size", 0, showing_only=False)
    check(steps.click_until(app, ctl.CUSTOMIZE, lambda: steps.find_id(app, "TmpDlg", 0) is None)
          and wait_for(lambda: size is not None and text_of(size) == OTHER_FONT_SIZE, PATIENCE, 0.25),
          "\"Cusomize Template,,,\" gives the project the template's look (font size %r)" % (size and text_of(size)))
    for name, code in (("Exit", cmd.ID_FILE_EXIT), ("New Project", cmd.ID_FILE_NEW)):
        before = questions(work)
        check(steps.choose(app, "File", code, lambda: questions(work) > before),
              "%s asks before discarding the template's look" % name)
        check(process.poll() is None and text_of(size) == OTHER_FONT_SIZE,
              "%s answered No keeps the template's look and the program" % name)


def work_is_kept_until_saved(process, app, work, saved):
    caption = steps.find_id(app, "TextForm/btnt")
    check(caption is not None, "the caption edit shows")
    if caption is None:
        return
    pasted = text_of(caption) + "\nPasted"
    check(steps.set_text(caption, pasted), "a caption line is pasted")
    for name, code in (("New Project", cmd.ID_FILE_NEW), ("Load Project", cmd.ID_FILE_LOAD), ("Exit", cmd.ID_FILE_EXIT)):
        before = questions(work)
        check(steps.choose(app, "File", code, lambda: questions(work) > before),
              "%s asks before discarding one pasted caption" % name)
        check(text_of(caption) == pasted and process.poll() is None and not chooser_showing(app),
              "%s answered No keeps the caption and the program" % name)
    # Save Project: the overwrite question answered No leads to Save As.
    if steps.choose(app, "File", cmd.ID_FILE_SAVE, lambda: chooser_showing(app)):
        steps.file_chooser_enter(app, saved)
    check(wait_for(lambda: steps.window_titled(process, title("saved")), PATIENCE, 0.25), "the project is saved")
    before = questions(work)
    check(steps.choose(app, "File", cmd.ID_FILE_NEW, lambda: text_of(caption) == DEFAULT_CAPTION),
          "New Project after the save makes a new project")
    if steps.choose(app, "File", cmd.ID_FILE_LOAD, lambda: chooser_showing(app)):
        steps.file_chooser_enter(app, saved)
    check(wait_for(lambda: text_of(caption) == pasted, PATIENCE, 0.25), "the saved file holds the pasted caption")
    check(steps.choose(app, "File", cmd.ID_FILE_EXIT, lambda: process.poll() is not None), "Exit after the load ends the program")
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
        template_is_work(process, app, work)
        work_is_kept_until_saved(process, app, work, os.path.join(work, "saved.sbp"))
    finally:
        end_session(process, work)


def load_refused(app, work, path, message):
    """Load Project of `path`: the program shows `message` and nothing more."""
    before = len(messages(work))
    if steps.choose(app, "File", cmd.ID_FILE_LOAD, lambda: chooser_showing(app)):
        steps.file_chooser_enter(app, path)
    check(wait_for(lambda: messages(work)[before:] == [message], PATIENCE, 0.25),
          "Load Project of %s shows its message (%s)" % (os.path.basename(path), messages(work)[before:]))


def start_with_no_project(program):
    work = tempfile.mkdtemp(prefix="bs_dialogs_")
    process = None
    try:
        # The given file is a project cut short; the one loaded later is no project at all.
        given = os.path.join(work, "cut.sbp")
        with open(SHIPPED_PROJECT, "rb") as f:
            cut = f.read(100)
        with open(given, "wb") as f:
            f.write(cut)
        foreign = os.path.join(work, "foreign.sbp")
        with open(foreign, "wb") as f:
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
        check(wait_for(lambda: messages(work) == [CUT_SHORT + given], PATIENCE, 0.25),
              "a file cut short is named with its fault (%s)" % messages(work))
        if steps.leave_library(process, app, False):
            check(wait_for(lambda: steps.window_titled(process, title("Untitled Document")), PATIENCE, 0.25),
                  "after the message the program runs a new project")
            load_refused(app, work, foreign, NOT_A_PROJECT)
            load_refused(app, work, given, CUT_SHORT + given)
            shown = len(messages(work))
            check(steps.choose(app, "File", cmd.ID_FILE_EXIT, lambda: process.poll() is not None)
                  and len(messages(work)) == shown, "Exit ends the program without a question")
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
        check(steps.choose(app, "File", cmd.ID_FILE_EXIT, lambda: process.poll() is not None), "Exit ends the program")
    finally:
        end_session(process, work)
        steps.stop_window_manager(wm)


def centre_of(box):
    x, y, w, h = box
    return (2 * x + w) / 2, (2 * y + h) / 2


def frame_extents(window):
    """The window manager's frame around `window`: (left, right, top, bottom)."""
    try:
        prop = window.get_full_property(display.Display().intern_atom("_NET_FRAME_EXTENTS"), X.AnyPropertyType)
    except XError:  # a window that went away
        return None
    return tuple(prop.value) if prop is not None else (0, 0, 0, 0)


def player_check_over_main_window(program):
    """The player check, the first dialog of a start without a player, opens over the main
    window: the centre of its box on the screen lies on the main window's, give or take the
    window manager's frame around the dialog (the toolkit centres the inside of the dialog on
    the inside of the main window)."""
    work = tempfile.mkdtemp(prefix="bs_dialogs_")
    process = None
    wm = steps.start_window_manager(work)
    try:
        process, app = steps.start_navbar(program, work, {"WG_PLAYER_DIR": os.path.join(work, "no-player")})
        if app is None or wm is None:
            return

        def boxes():
            main = steps.window_titled(process, "Tarnwick Bar Composer")
            dialog = steps.window_titled(process, PLAYER_CHECK)
            return (main and steps.outer_box(main)), (dialog and steps.outer_box(dialog))

        def centred():
            main, dialog = boxes()
            if not main or not dialog:
                return False
            frame = frame_extents(steps.window_titled(process, PLAYER_CHECK))
            if frame is None:
                return False
            left, right, top, bottom = frame
            (mx, my), (dx, dy) = centre_of(main), centre_of(dialog)
            return abs(mx - dx) <= max(2, left + right) and abs(my - dy) <= max(2, top + bottom)
        check(wait_for(centred, PATIENCE, 0.25),
              "the player check opens centred on the main window (main, dialog: %r)" % (boxes(),))
        check(steps.until(lambda: x_input.key("Escape"), lambda: steps.window_titled(process, PLAYER_CHECK) is None),
              "Escape closes the player check")
    finally:
        end_session(process, work)
        steps.stop_window_manager(wm)


def main():
    program = sys.argv[1]
    start_bus()
    start_with_project(program)
    start_with_no_project(program)
    centred_out_of_maximised(program)
    player_check_over_main_window(program)


if __name__ == "__main__":
    main()
    exit_with_report()

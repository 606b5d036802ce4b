"""Steps of the outside tests, shared by both programs: each sends its input (x_input), waits
for the effect it must have, read from the accessibility tree, the screen or the files, and
when the effect has not come after a while sends the input again, until the shared patience is
used up. The wait before each repeat doubles, so a slow machine gets a repeat only after the
program had time to answer the first. Every step looks its objects and windows up again when it
repeats, never acting on one found earlier that may have gone.

Which input each step uses:
- the pointer (x_input.click): menus, buttons, tabs, cells of a preview;
- keys (x_input.key, x_input.type_text) sent to the window that has the keyboard: the step
  gives the keyboard to the window or object first (the X focus, or the tree's grabFocus);
- the tree's own actions (setTextContents, doAction) where a user's typing is not what is
  tested: long texts, a file chooser's location."""
import os
import subprocess
import time

import pyatspi
from Xlib import X, display

from .atspi_support import (by_id, centre, check, find, new_user_env, showing, start_program, states, wait_for,
                           wait_for_app)
from .patience import PATIENCE
from . import x_input
from .window_controls import barsmith as ctl

FIRST_REPEAT = 2.0  # seconds an input is given before it is first sent again
WEB_PROCESSES = ("WebKitWebProces", "WebKitNetworkP")  # /proc comm names are cut to 15 chars


def until(act, effect, seconds=PATIENCE, step=0.1, what=None):
    """Calls act(), then waits for effect() to be true; calls act() again when it is not, waiting
    twice as long each time, until `seconds` are used up. The effect's last value. Each repeat
    is logged, for the output of a test that fails."""
    end = time.monotonic() + seconds
    wait = FIRST_REPEAT
    started = time.monotonic()
    while True:
        act()
        value = wait_for(effect, max(0.0, min(wait, end - time.monotonic())), step)
        if value or time.monotonic() >= end:
            return value
        print("  %.1f s: no effect yet, again: %s" % (time.monotonic() - started, what or getattr(act, "__name__", act)))
        wait *= 2


def find_id(app, acc_id, seconds=PATIENCE, showing_only=True):
    """The object with this accessible id once it is there (and on the screen, when asked)."""
    def probe():
        obj = by_id(app).get(acc_id)
        return obj if obj is not None and (not showing_only or showing(obj)) else None
    return wait_for(probe, seconds, 0.25)


def _target(app, target):
    return by_id(app).get(target) if isinstance(target, str) else target


def click_until(app, target, effect, seconds=PATIENCE):
    """Clicks the centre of `target` (an accessible id, or an object), as the tree places it at
    each click, until effect() holds."""
    def act():
        obj = _target(app, target)
        if obj is not None and showing(obj):
            x_input.click(*centre(obj))
    return until(act, effect, seconds)


def choose(app, menu, code, effect=None, seconds=PATIENCE):
    """Chooses MainMenu/<code> from the menu bar's MainMenu/<menu> with the pointer: the menu's
    title is clicked until the item shows, then the item until `effect` holds (by default, until
    the menu has closed). A menu that closed without its effect is opened again."""
    item_id = "MainMenu/%d" % code
    title_id = "MainMenu/" + menu

    def item_showing():
        item = by_id(app).get(item_id)
        return item if item is not None and showing(item) else None

    clicked = []

    def act():
        item = item_showing()
        if item is None:
            title = by_id(app).get(title_id)
            if title is not None and showing(title):
                x_input.click(*centre(title))
                item = wait_for(item_showing, FIRST_REPEAT, 0.1)
            else:
                print("  the menu title %s is not on the screen" % title_id)
        if item is not None:
            x_input.click(*centre(item))
            clicked.append(item)
        else:
            print("  the menu item %s does not show" % item_id)
    done = until(act, effect or (lambda: clicked and item_showing() is None), seconds, what="%s > %d" % (menu, code))
    check(done, "%s > %d has its effect" % (menu, code))
    return bool(done)


def window_titled(process, title):
    """The program's mapped top-level X window with this title now, or None."""
    return window_titled_pid(process.pid, title)


def window_titled_pid(pid, title):
    return next((w for w, name in x_input.windows_of(pid) if name == title), None)


def key_in_window(process, title, key, effect, *modifiers, seconds=PATIENCE):
    """Gives the program's window titled `title` the keyboard and presses `key` there, until
    effect() holds; the window is looked up afresh at each press."""
    def act():
        window = window_titled(process, title)
        if window is not None and x_input.focus(window):
            # A delivery aid, not a wait for an effect: the program takes in its focus change
            # before the key comes. The key's effect is what is waited for below, and a key
            # that came too early is pressed again.
            time.sleep(0.2)
            x_input.key(key, *modifiers)
    return until(act, effect, seconds)


def top_level(obj):
    """The window an object lies in (its ancestor just under the application)."""
    try:
        while obj.parent is not None and obj.parent.getRole() != pyatspi.ROLE_APPLICATION:
            obj = obj.parent
        return obj
    except Exception:  # an object that went away
        return None


def focus_object(obj):
    """Gives the keyboard to an object: its window gets the X server's focus, as a window
    manager gives it on a click, and the object its window's focus through the tree. False, and
    nothing given, when the object no longer shows or its window is no longer mapped (a window
    closing still lies in the tree a while): a key sent then would reach another window."""
    try:
        window = top_level(obj)
        if window is None or not showing(obj):
            return False
        x_window = window_titled_pid(obj.get_process_id(), window.name)
        if x_window is None or not x_input.focus(x_window):
            return False
        obj.queryComponent().grabFocus()
    except Exception:  # an object that went away
        return False
    focused = wait_for(lambda: states(obj).contains(pyatspi.STATE_FOCUSED), FIRST_REPEAT, 0.1)
    return bool(focused) and x_input.has_focus(x_window)


def press_until(obj, key, effect, *modifiers, seconds=PATIENCE):
    """Presses `key` with the keyboard on `obj` (given to it through the tree) until effect();
    a press is sent only while `obj` shows in its mapped window and has the keyboard."""
    def act():
        if focus_object(obj):
            x_input.key(key, *modifiers)
    return until(act, effect, seconds)


def text_of(obj):
    """The text an edit holds now, line breaks as LF."""
    try:
        obj.clear_cache()
        return obj.queryText().getText(0, -1).replace("\r\n", "\n")
    except Exception:  # an object that went away
        return None


def set_text(edit, text, seconds=PATIENCE):
    """Sets an edit's text through the tree until the edit holds it."""
    def act():
        try:
            edit.queryEditableText().setTextContents(text)
        except Exception:  # an object that went away, or not answering yet
            pass
    return until(act, lambda: text_of(edit) == text.replace("\r\n", "\n"), seconds)


def type_into(edit, text, seconds=PATIENCE):
    """Types `text` with real keys into an edit, over what it held, until it holds that text."""
    def act():
        if focus_object(edit):
            x_input.key("a", "ctrl")
            x_input.type_text(text)
    return until(act, lambda: text_of(edit) == text, seconds)


def file_chooser(app):
    """The program's file or folder chooser on the screen, or None."""
    return find(app, lambda o: o.getRole() == pyatspi.ROLE_FILE_CHOOSER and showing(o))


def file_chooser_entry(app):
    """The open chooser's entry for a location or a name, or None."""
    dialog = file_chooser(app)
    if dialog is None:
        return None
    return find(dialog, lambda o: o.getRole() == pyatspi.ROLE_TEXT and showing(o)
                and states(o).contains(pyatspi.STATE_EDITABLE))


def file_chooser_button(app, label):
    """The open chooser's push button named `label` ("Open", "Cancel") on the screen, or None. The
    buttons lie in the chooser's window, beside the chooser proper."""
    dialog = file_chooser(app)
    window = top_level(dialog) if dialog is not None else None
    if window is None:
        return None
    return find(window, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == label and showing(o))


def file_chooser_in(app, folder):
    """True when the open chooser's path bar has the folder named `folder` as its current one."""
    dialog = file_chooser(app)
    return dialog is not None and find(dialog, lambda o: o.getRole() == pyatspi.ROLE_TOGGLE_BUTTON and o.name == folder
                                       and showing(o) and states(o).contains(pyatspi.STATE_CHECKED)) is not None


def file_chooser_selected(app):
    """The texts of the cells of the rows selected in the open chooser's list of files (a row's
    name, its time of change, ...); empty when none is selected."""
    dialog = file_chooser(app)
    if dialog is None:
        return []
    found = []
    find(dialog, lambda o: o.getRole() == pyatspi.ROLE_TABLE_CELL and o.name and showing(o)
         and states(o).contains(pyatspi.STATE_SELECTED) and found.append(o.name))
    return found


def enabled(obj):
    """True when an object on the screen takes input now (not greyed)."""
    try:
        now = states(obj)
        return now.contains(pyatspi.STATE_SENSITIVE) and now.contains(pyatspi.STATE_ENABLED)
    except Exception:  # an object that went away
        return False


def file_chooser_enter(app, path, seconds=PATIENCE):
    """Enters `path` in the program's open file chooser: the chooser's location entry (opened
    with Ctrl+L when it does not show) is set through the tree, checked, and Return pressed there
    until the chooser has gone. False when it did not go."""
    def chooser():
        return file_chooser(app)

    def location():
        return file_chooser_entry(app)

    if not wait_for(chooser, seconds, 0.25):
        check(False, "the file chooser opens")
        return False

    def open_location():
        dialog = chooser()
        if dialog is None:
            return
        anything = find(dialog, lambda o: states(o).contains(pyatspi.STATE_FOCUSABLE) and showing(o))
        if anything is not None and focus_object(anything):
            x_input.key("l", "ctrl")
    entry = wait_for(location, FIRST_REPEAT, 0.25) or until(open_location, location, seconds)
    check(entry is not None, "the file chooser's location entry shows")
    if entry is None:
        return False
    typed = set_text(entry, path, seconds)
    check(typed, "the path is in the chooser's location entry (holds %r)" % text_of(entry))

    def enter():
        spot = location()
        if spot is not None and text_of(spot) == path and focus_object(spot):
            x_input.key("Return")
    gone = until(enter, lambda: chooser() is None, seconds)
    check(gone, "the file chooser takes the path and closes")
    return bool(gone)


def start_new_user(program, names, work, extra_env=None):
    """Starts the program as a new user in `work`; returns (process, application) with the
    application None after a failed check."""
    env = new_user_env(work)
    env.update(extra_env or {})
    process = start_program(program, work, env)
    return process, wait_for_app(names, process, work)


def web_processes(pid):
    """The web engine's processes the program started (pids), read from /proc."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                stat = f.read()
        except OSError:
            continue
        name = stat[stat.index("(") + 1:stat.rindex(")")]
        ppid = int(stat[stat.rindex(")") + 2:].split()[1])
        if ppid == pid and name.startswith(WEB_PROCESSES):
            found.append(int(entry))
    return found


def alive(pid):
    """True while the process runs (a zombie waiting for its parent counts as ended)."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            stat = f.read()
    except OSError:
        return False
    return stat[stat.rindex(")") + 2] != "Z"


# The navbar program's own start: its names on the bus, and the template library it opens for a
# new user.
NAVBAR = ("barsmith", "Tarnwick Bar Composer")
LIBRARY_TITLE = "Template Library: Open Template"


def start_navbar(program, work, extra_env=None):
    return start_new_user(program, NAVBAR, work, extra_env)


def leave_library(process, app, apply):
    """Leaves the navbar program's start-up template library with its button (apply) or with
    Escape; True when it closed."""
    library = find_id(app, "TmpDlg")
    check(library is not None, "the template library opens")
    if library is None:
        return False

    def closed():
        return not showing(library)
    if apply:
        done = click_until(app, ctl.CUSTOMIZE, closed)
    else:
        done = key_in_window(process, LIBRARY_TITLE, "Escape", closed)
    check(done, "the template library closes (%s)" % ("applied" if apply else "Escape"))
    return bool(done)


def start_window_manager(work):
    """Starts openbox on the test's display with its own settings only; returns the process once
    it owns the window-manager selection of the screen (WM_S0), None after a failed check."""
    log = open(os.path.join(work, "openbox.log"), "w")
    try:
        wm = subprocess.Popen(["openbox", "--sm-disable", "--config-file", "/etc/xdg/openbox/rc.xml"],
                              stdout=log, stderr=subprocess.STDOUT)
    except FileNotFoundError:
        check(False, "openbox is installed (scripts/packages.d/gui-input.txt)")
        return None
    d = display.Display()
    selection = d.intern_atom("WM_S0")
    owned = wait_for(lambda: d.get_selection_owner(selection) != X.NONE or wm.poll() is not None)
    check(owned and wm.poll() is None, "openbox runs and manages the screen")
    return wm


def outer_box(window):
    """The box a managed window takes on the screen with the window manager's frame around it
    (its _NET_FRAME_EXTENTS), as (x, y, width, height); None when the window has gone."""
    try:
        d = display.Display()
        geometry = window.get_geometry()
        origin = window.translate_coords(d.screen().root, 0, 0)
        prop = window.get_full_property(d.intern_atom("_NET_FRAME_EXTENTS"), X.AnyPropertyType)
    except Exception:  # a window that went away
        return None
    left, right, top, bottom = list(prop.value) if prop is not None else (0, 0, 0, 0)
    return (-origin.x - left, -origin.y - top, geometry.width + left + right, geometry.height + top + bottom)


def maximised(window):
    """True while the window manager shows the window maximised both ways."""
    try:
        d = display.Display()
        prop = window.get_full_property(d.intern_atom("_NET_WM_STATE"), X.AnyPropertyType)
    except Exception:  # a window that went away
        return False
    wanted = {d.intern_atom("_NET_WM_STATE_MAXIMIZED_VERT"), d.intern_atom("_NET_WM_STATE_MAXIMIZED_HORZ")}
    return prop is not None and wanted <= set(prop.value)


def unmaximise(process, title, seconds=PATIENCE):
    """Double-clicks the title bar of the program's maximised window titled `title`, as a user
    restores it through the window manager, until it is no longer maximised; True then."""
    def act():
        window = window_titled(process, title)
        box = outer_box(window) if window is not None else None
        if box is not None and maximised(window):
            x, y, w, _ = box
            x_input.click(x + w // 2, y + 8)
            x_input.click(x + w // 2, y + 8)

    def restored():
        window = window_titled(process, title)
        return window is not None and not maximised(window)
    return until(act, restored, seconds)


def stop_window_manager(wm):
    if wm is not None and wm.poll() is None:
        wm.terminate()
        wm.wait()

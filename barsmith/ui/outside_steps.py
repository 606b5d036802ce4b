"""Steps of the outside tests that drive the navbar program as a user does: start it as a new
user, leave its start-up template library, choose menu items, and watch the process and its web
processes end. Input goes through the X server (x_input); the accessibility tree only tells
where things are and what state they are in."""
import os
import time

import pyatspi

from atspi_support import by_id, check, new_user_env, start_program, states, wait_for, wait_for_app
from patience import PATIENCE as DEADLINE  # every wait ends as soon as its thing happens
import x_input

WEB_PROCESSES = ("WebKitWebProces", "WebKitNetworkP")  # /proc comm names are cut to 15 chars


def start(program, work, extra_env=None):
    """Starts the program as a new user in `work`; returns (process, application) with the
    application None after a failed check."""
    env = new_user_env(work)
    env.update(extra_env or {})
    process = start_program(program, work, env)
    return process, wait_for_app(("barsmith", "Tarnwick Bar Composer"), process, work)


def find(app, acc_id, seconds=DEADLINE, showing=True):
    """The object with this accessible id, once it is there (and showing, when asked)."""
    def probe():
        obj = by_id(app).get(acc_id)
        if obj is not None and showing and not states(obj).contains(pyatspi.STATE_SHOWING):
            return None
        return obj
    return wait_for(probe, seconds, 0.25)


def centre(obj):
    box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def press_key_in(process, title, key):
    """Gives the program's window named `title` the keyboard focus and presses `key` there."""
    window = wait_for(lambda: next((w for w, name in x_input.windows_of(process.pid) if name == title), None),
                      DEADLINE, 0.25)
    check(window is not None, "the window %r is on the screen" % title)
    if window is None:
        return
    x_input.focus(window)
    time.sleep(0.3)
    x_input.key(key)


def leave_library(process, app, apply):
    """Leaves the start-up template library with its button (apply) or with Escape; True when it
    closed."""
    library = find(app, "TmpDlg")
    check(library is not None, "the template library opens")
    if library is None:
        return False
    if apply:
        button = find(app, "TmpDlg/1059")
        x_input.click(*centre(button))
    else:
        press_key_in(process, "Template Library: Open Template", "Escape")
    closed = wait_for(lambda: not states(library).contains(pyatspi.STATE_SHOWING), DEADLINE, 0.25)
    check(closed, "the template library closes (%s)" % ("applied" if apply else "Escape"))
    return bool(closed)


def choose(app, menu, code):
    """Chooses a menu item with the pointer: a click on the menu's title, then on the item."""
    title = find(app, "MainMenu/" + menu)
    check(title is not None, "the %s menu is on the screen" % menu)
    if title is None:
        return False
    x_input.click(*centre(title))
    item = find(app, "MainMenu/%d" % code)
    check(item is not None, "the menu item %d shows" % code)
    if item is None:
        return False
    x_input.click(*centre(item))
    return True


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

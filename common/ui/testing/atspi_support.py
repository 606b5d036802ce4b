"""Helpers of the outside accessibility tests: starting the accessibility bus and the program
with the bridge on, checks collected as failures, waiting for a condition, finding a program on
the accessibility bus and its objects by accessible id."""
import os
import shutil
import subprocess
import time

import pyatspi
from gi.repository import GLib

from patience import PATIENCE

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def wait_for(probe, seconds=PATIENCE, step=0.1):
    end = time.monotonic() + seconds
    while True:
        value = probe()
        if value or time.monotonic() > end:
            return value
        time.sleep(step)


def start_bus():
    """Starts the accessibility bus of this D-Bus session through bus activation and returns its
    address. One launcher only: a second one loses the bus name and quits, leaving the address of
    its dead bus on the display's root window for the program to join."""
    from gi.repository import Gio
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                              GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NONE, PATIENCE * 1000, None)
    return reply.unpack()[0]


def start_program(program, work, extra_env):
    """Starts `program` in `work` with the accessibility bridge on, no splash, on X11, its message
    boxes logged to work/messages.log and its output to work/program.log."""
    env = dict(os.environ)
    env.pop("NO_AT_BRIDGE", None)
    env.update({"WG_NO_SPLASH": "1", "GDK_BACKEND": "x11", "WG_MESSAGE_LOG": os.path.join(work, "messages.log")})
    env.update(extra_env)
    log = open(os.path.join(work, "program.log"), "w")
    return subprocess.Popen([program], env=env, cwd=work, stdout=log, stderr=subprocess.STDOUT)


def wait_for_app(names, app_process, work):
    """The program's application on the accessibility bus; None, after a failed check and the
    program's output, when it does not appear within PATIENCE seconds."""
    app = wait_for(lambda: find_app(names), step=0.25)
    check(app is not None, "the program appears on the accessibility bus")
    if app is None:
        app_process.poll()
        with open(os.path.join(work, "program.log")) as f:
            print("program exit:", app_process.returncode, "output:", f.read())
    return app


def find_app(names):
    """The application named one of `names` (a name or a tuple of names), or None."""
    if isinstance(names, str):
        names = (names,)
    # The library learns of programs that register later through bus signals, which only a
    # running main loop delivers: let it handle what is pending, then read the list afresh.
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)
    desktop = pyatspi.Registry.getDesktop(0)
    desktop.clear_cache()
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name in names:
            return app
    return None


def by_id(app):
    """Every object of the application that carries an accessible id, by that id."""
    found = {}
    stack = [app]
    while stack:
        obj = stack.pop()
        try:
            acc_id = obj.get_accessible_id()
            if acc_id:
                found[acc_id] = obj
            stack.extend(c for c in (obj.getChildAtIndex(i) for i in range(obj.childCount)) if c is not None)
        except Exception:  # an object that went away while we walked
            continue
    return found


def states(obj):
    obj.clear_cache()  # the states as they are now, not as last read
    return obj.getState()


def end_session(app_process, work):
    """Stops the program and removes the scratch folder (the accessibility bus ends with the
    D-Bus session)."""
    if app_process is not None:
        app_process.terminate()
        try:
            app_process.wait(PATIENCE)
        except subprocess.TimeoutExpired:
            app_process.kill()
    shutil.rmtree(work, ignore_errors=True)


def exit_with_report():
    import sys
    if failures:
        print("%d failure(s)" % len(failures))
        sys.exit(1)
    print("all checks passed")

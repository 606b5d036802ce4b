"""Helpers of the outside accessibility tests: starting the accessibility bus and the program
with the bridge on, checks collected as failures, waiting for a condition, finding a program on
the accessibility bus and its objects by accessible id."""
import os
import shutil
import subprocess
import time

import pyatspi
from gi.repository import GLib

from .patience import PATIENCE

failures = []

# A program busy drawing (a sanitizer build on a loaded machine) answers the tree late: a call
# that gives up after the library's 0.8 s would read the program as having no such object.
pyatspi.setTimeout(20000, 30000)


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def listen_as_reader():
    """Registers for the events a screen reader follows. Only then does the program's bridge
    report its objects' changes, asking each object for its name and states as it goes, as it
    does when a reader runs."""
    for kind in ("object:state-changed", "object:children-changed", "object:property-change", "window:", "focus:"):
        pyatspi.Registry.registerEventListener(_ignore_event, kind)


def _ignore_event(event):
    pass


def wait_for(probe, seconds=PATIENCE, step=0.1):
    """Calls probe() until it gives a true value or `seconds` have passed; its last value."""
    return wait_for_value(probe, bool, seconds, step)[1]


def wait_for_value(read, wanted, seconds=PATIENCE, step=0.1):
    """Reads read() until wanted(value) holds (or, for a `wanted` that is no function, until
    the value equals it) or `seconds` have passed: (held, the value last read)."""
    good = wanted if callable(wanted) else (lambda value: value == wanted)
    end = time.monotonic() + seconds
    while True:
        value = read()
        if good(value):
            return True, value
        if time.monotonic() > end:
            return False, value
        time.sleep(step)


def expect(read, wanted, what, seconds=PATIENCE, step=0.1):
    """A check of a state the program comes to: waits until read() gives what `wanted` wants
    (as wait_for_value) and fails, naming the value last read, when it does not come. True
    when it came."""
    held, value = wait_for_value(read, wanted, seconds, step)
    check(held, "%s (last seen: %r)" % (what, value))
    return held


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
    """Starts `program` (a path, or a list of the path and its arguments) in `work` with the
    accessibility bridge on, no splash, on X11, its message boxes logged to work/messages.log and
    its output to work/program.log."""
    env = dict(os.environ)
    env.pop("NO_AT_BRIDGE", None)
    env.update({"WG_NO_SPLASH": "1", "GDK_BACKEND": "x11", "WG_MESSAGE_LOG": os.path.join(work, "messages.log")})
    env.update(extra_env)
    log = open(os.path.join(work, "program.log"), "w")
    command = list(program) if isinstance(program, (list, tuple)) else [program]
    return subprocess.Popen(command, env=env, cwd=work, stdout=log, stderr=subprocess.STDOUT)


def start_with_profile(program, names, work, profile_text):
    """Starts `program` on a profile of its own (profile_text written to work/profile.ini) and
    waits for its application `names` on the accessibility bus: (process, application or None)."""
    profile = os.path.join(work, "profile.ini")
    with open(profile, "w") as f:
        f.write(profile_text)
    app_process = start_program(program, work, {"WG_PROFILE": profile})
    return app_process, wait_for_app(names, app_process, work)


def new_user_env(work):
    """The environment of a new user: an empty home and XDG folders under `work`."""
    home = os.path.join(work, "home")
    os.makedirs(home, exist_ok=True)
    return {"HOME": home, "XDG_DATA_HOME": os.path.join(home, ".local/share"),
            "XDG_CONFIG_HOME": os.path.join(home, ".config"), "XDG_CACHE_HOME": os.path.join(home, ".cache")}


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
    """Every object of the application that carries an accessible id, by that id. The pages of
    its web views live in web processes of their own, which may be too busy to answer: the walk
    stays in the program's own objects."""
    found = {}
    stack = [app]
    own = _bus_name(app)
    while stack:
        obj = stack.pop()
        try:
            if _bus_name(obj) != own:
                continue
            acc_id = obj.get_accessible_id()
            if acc_id:
                found[acc_id] = obj
            stack.extend(c for c in (obj.getChildAtIndex(i) for i in range(obj.childCount)) if c is not None)
        except Exception:  # an object that went away while we walked
            continue
    return found


def _bus_name(obj):
    """The accessibility bus name of the process that holds the object (known without asking it)."""
    application = getattr(obj, "app", None)
    return getattr(application, "bus_name", None)


def states(obj):
    obj.clear_cache()  # the states as they are now, not as last read
    return obj.getState()


def name_of(obj):
    """The object's name now, not as last read."""
    obj.clear_cache()
    return obj.name


def description_of(obj):
    """The object's description now, not as last read."""
    obj.clear_cache()
    return obj.description


def extents(obj):
    """(x, y, width, height) of an object on the screen."""
    obj.clear_cache()
    e = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def centre(obj):
    """The centre of an object on the screen, as the tree gives it now."""
    x, y, w, h = extents(obj)
    return x + w // 2, y + h // 2


def showing(obj):
    """True when the object is on the screen now, with a size."""
    try:
        return states(obj).contains(pyatspi.STATE_SHOWING) and extents(obj)[2] > 0
    except Exception:  # an object that went away
        return False


def screen(path):
    """The whole screen as a Pillow image (RGB), read from the X server; also saved at path."""
    import subprocess
    from PIL import Image
    subprocess.run(["/usr/bin/import", "-window", "root", path], check=True, stderr=subprocess.DEVNULL)
    return Image.open(path).convert("RGB")


def find(root, predicate):
    """The first object under root (breadth first) for which predicate holds, or None."""
    queue = [root]
    while queue:
        obj = queue.pop(0)
        try:
            if predicate(obj):
                return obj
            queue.extend(c for c in (obj.getChildAtIndex(i) for i in range(obj.childCount)) if c is not None)
        except Exception:  # an object that went away while we walked
            continue
    return None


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


def texts_under(obj, depth=12):
    """The names and texts of `obj` and everything under it, in tree order."""
    found = []
    try:
        obj.clear_cache()
        found.append(obj.name or "")
        try:
            found.append(obj.queryText().getText(0, -1))
        except NotImplementedError:
            pass
        if depth > 0:
            for i in range(obj.childCount):
                child = obj.getChildAtIndex(i)
                if child is not None:
                    found.extend(texts_under(child, depth - 1))
    except Exception:  # an object that went away, or a web process that has not answered yet
        pass
    return found

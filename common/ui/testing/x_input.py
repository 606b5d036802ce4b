"""Real input through the X server for the outside tests: pointer moves, clicks and key presses
made by the server's test extension (the program sees them as a user's), and the window
manager's request to close a window (WM_DELETE_WINDOW), sent as a window manager would, since
no window manager runs under Xvfb."""
import time

from Xlib import X, XK, display, protocol
from Xlib.ext import xtest

_display = None


def _d():
    global _display
    if _display is None:
        _display = display.Display()
    return _display


def move(x, y):
    d = _d()
    xtest.fake_input(d, X.MotionNotify, x=int(x), y=int(y))
    d.sync()


def click(x, y, button=1):
    """Moves the pointer to (x, y) on the screen, lets the window under it see the pointer
    arrive, then presses and releases the button."""
    move(x - 1, y - 1)
    time.sleep(0.1)
    move(x, y)
    time.sleep(0.2)
    _press_release(X.ButtonPress, X.ButtonRelease, button)


def key(name):
    """Presses and releases the key of the keysym `name` ("Escape", "Return", "F10")."""
    _press_release(X.KeyPress, X.KeyRelease, _d().keysym_to_keycode(XK.string_to_keysym(name)))


def _press_release(down, up, detail):
    d = _d()
    xtest.fake_input(d, down, detail)
    d.sync()
    time.sleep(0.05)
    xtest.fake_input(d, up, detail)
    d.sync()


def windows_of(pid):
    """The mapped top-level windows of the process `pid` (by _NET_WM_PID), as (window, name)."""
    d = _d()
    pid_atom = d.intern_atom("_NET_WM_PID")
    found = []
    for w in d.screen().root.query_tree().children:
        try:
            if w.get_attributes().map_state != X.IsViewable:
                continue
            prop = w.get_full_property(pid_atom, X.AnyPropertyType)
            if prop is None or int(prop.value[0]) != pid:
                continue
            found.append((w, w.get_wm_name() or ""))
        except Exception:  # a window that went away while we looked
            continue
    return found


def focus(window):
    """Gives `window` the keyboard focus (what a window manager does on a click)."""
    d = _d()
    window.set_input_focus(X.RevertToParent, X.CurrentTime)
    d.sync()


def request_close(window):
    """Asks the window to close as a window manager does for its close box."""
    d = _d()
    protocols = d.intern_atom("WM_PROTOCOLS")
    delete = d.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                         data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event, event_mask=X.NoEventMask)
    d.sync()

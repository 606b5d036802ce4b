"""Real input through the X server for the outside tests, the one back end for pointer and keys:
moves, clicks, drags and wheel turns of the pointer and presses of keys, made by the server's
test extension (XTest), so the program sees them as a user's. Also the window manager's request
to close a window (WM_DELETE_WINDOW), sent as a window manager sends it.

These functions only send; the steps in outside_steps.py check that the input had its effect
and send it again when it did not. The short pauses here are part of the gesture (a pointer
that arrives, rests and then presses), not waits for the program."""
import time

from Xlib import X, XK, display, error, protocol
from Xlib.ext import xtest

_display = None
MODIFIER_KEYS = {"shift": "Shift_L", "ctrl": "Control_L", "alt": "Alt_L"}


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


def wheel(x, y, clicks):
    """Turns the wheel with the pointer at (x, y): `clicks` notches down, or up when negative."""
    move(x, y)
    time.sleep(0.1)
    for _ in range(abs(clicks)):
        _press_release(X.ButtonPress, X.ButtonRelease, 4 if clicks < 0 else 5)
        time.sleep(0.05)


def drag(start, end, steps=30, held=None):
    """Presses the first button at `start`, moves in steps to `end` and releases it there. The
    last moves are slow: docking shows where a bar will dock only while the pointer moves.
    `held`, when given, is called at `end` with the button still down (to look at what the
    drag shows before the drop); drag returns what it returned."""
    d = _d()
    move(*start)
    time.sleep(0.2)
    xtest.fake_input(d, X.ButtonPress, 1)
    d.sync()
    time.sleep(0.2)
    for i in range(1, steps + 1):
        move(start[0] + (end[0] - start[0]) * i // steps, start[1] + (end[1] - start[1]) * i // steps)
        time.sleep(0.03)
    for dx in (1, 0, 1, 0):
        time.sleep(0.1)
        move(end[0] + dx, end[1])
    time.sleep(0.3)
    seen = held() if held else None
    xtest.fake_input(d, X.ButtonRelease, 1)
    d.sync()
    return seen


def key(name, *modifiers):
    """Presses and releases the key of the keysym `name` ("Escape", "Return", "a") with the
    named modifiers ("ctrl", "shift", "alt") held."""
    keysym = XK.string_to_keysym(name)
    if keysym == 0 and len(name) == 1:
        keysym = _keysym_of(name)
    _with_keysym(keysym, modifiers)


def type_text(text):
    """Types `text` key by key, any character, with a spare key mapped to characters that the
    keyboard map lacks."""
    for ch in text:
        _with_keysym(_keysym_of(ch), ())
        time.sleep(0.01)


def _keysym_of(ch):
    names = {"\n": "Return", "\t": "Tab", " ": "space"}
    if ch in names:
        return XK.string_to_keysym(names[ch])
    code = ord(ch)
    return code if code < 0x100 else 0x01000000 + code


def _with_keysym(keysym, modifiers):
    d = _d()
    code, shifted = _keycode(keysym)
    held = [d.keysym_to_keycode(XK.string_to_keysym(MODIFIER_KEYS[m])) for m in modifiers]
    if shifted and "shift" not in modifiers:
        held.append(d.keysym_to_keycode(XK.XK_Shift_L))
    for m in held:
        xtest.fake_input(d, X.KeyPress, m)
    d.sync()
    try:
        _press_release(X.KeyPress, X.KeyRelease, code)
    finally:
        for m in reversed(held):
            xtest.fake_input(d, X.KeyRelease, m)
        d.sync()


def _keycode(keysym):
    """The keycode that types `keysym` and whether Shift is needed; a spare keycode is mapped to
    it when the keyboard map has none."""
    d = _d()
    for code, index in d.keysym_to_keycodes(keysym):
        if index in (0, 1):
            return code, index == 1
    spare = _spare_keycode()
    d.change_keyboard_mapping(spare, [(keysym, keysym)])
    d.sync()
    time.sleep(0.05)  # the clients read the new mapping before the key comes
    return spare, False


def _spare_keycode():
    d = _d()
    first = d.display.info.min_keycode
    count = d.display.info.max_keycode - first + 1
    mapping = d.get_keyboard_mapping(first, count)
    for i in range(count - 1, -1, -1):
        if not any(mapping[i]):
            return first + i
    return d.display.info.max_keycode  # none free: borrow the last one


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
    for w in _top_levels(d):
        try:
            if w.get_attributes().map_state != X.IsViewable:
                continue
            prop = w.get_full_property(pid_atom, X.AnyPropertyType)
            if prop is None or int(prop.value[0]) != pid:
                continue
            found.append((w, w.get_wm_name() or ""))
        except error.XError:  # a window that went away while we looked
            continue
    return found


def _top_levels(d):
    """The client windows at the top: the root's children, or under a window manager the
    windows inside its frames."""
    found = []
    for w in d.screen().root.query_tree().children:
        try:
            if w.get_full_property(d.intern_atom("_NET_WM_PID"), X.AnyPropertyType) is not None:
                found.append(w)
            else:
                found.extend(w.query_tree().children)
        except error.XError:
            continue
    return found


def focus(window):
    """Gives `window` the keyboard focus (what a window manager does on a click); False when the
    window has gone."""
    d = _d()
    failed = []
    window.set_input_focus(X.RevertToParent, X.CurrentTime, onerror=lambda *e: failed.append(e))
    d.sync()
    return not failed


def has_focus(window):
    """True while `window` has the keyboard focus of the X server."""
    try:
        return _d().get_input_focus().focus == window
    except error.XError:
        return False


def request_close(window):
    """Asks the window to close as a window manager does for its close box; False when the
    window has gone."""
    d = _d()
    failed = []
    protocols = d.intern_atom("WM_PROTOCOLS")
    delete = d.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                         data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event, event_mask=X.NoEventMask, onerror=lambda *e: failed.append(e))
    d.sync()
    return not failed

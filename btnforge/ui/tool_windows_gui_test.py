#!/usr/bin/python3
"""The tool windows used as a person would, under a window manager: the program runs on its own
display and accessibility bus, and every input is a real click or key through the X server.

- Each up-down button of the Image, Deformation, Material, Shape and Texture windows is clicked
  on its upper and lower half: one click steps its edit's number by one, the ends of its range
  hold, and the number it leaves reaches the design as a typed one does (saved with Ctrl+S and
  read back by vnbtool).
- In the Text window's caption edit Ctrl+A, Ctrl+C, Ctrl+X and Ctrl+V act on the text (read
  through the accessibility tree and from the clipboard); outside an edit Ctrl+C still copies
  the button picture.
- Batch Export lists the navbar labels with their accented letters; its Export opens the folder
  browser on the initial folder selected in its parent, and one click on Open takes it.
- Quick Colors' Lightness Shift thumb, dragged with the pointer, is drawn where the slider's
  position puts it (read from the screen's pixels) while the button is held and after the
  release, and the shift reaches light 1's lightness in the saved design.
- The Export/Display Options sheet (pages on tabs) closes, and the navbar program (whose main
  dialog holds two notebooks) exits by File > Exit, while a reader follows the tree's events
  and reads it.
- Neither program prints a critical (GTK, ATK or GLib) or a GTK warning, at its start, on these
  paths or as a dialog closes.

Usage: ctest -R bf_tool_windows_gui_test (in the build folder)
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile

from common.ui.testing.atspi_support import (by_id, centre, check, end_session, exit_with_report, expect, extents,
                                             find_app, listen_as_reader, new_user_env, screen, start_bus, start_program,
                                             texts_under, wait_for)
from common.ui.testing import outside_steps as steps
from common.ui.testing import x_input
from product_ids import btnforge as cmd
from product_ids import barsmith as navbar_cmd
from common.ui.testing.window_controls import btnforge as ctl

# Per window: its Window-menu command and the fields its up-downs step, by the edit's name. The
# up-downs' ids, ranges and what the edits show above the stored number come from the program's
# own tables (`vnbtool windows`); the Image size is stored at least 3.
WINDOW_FIELDS = [
    ("ImageOptionsDlg", cmd.WindowImage, {"Width": "image.width", "Height": "image.height",
                                          "Top/Bottom": "image.margin_v", "Left/Right": "image.margin_h"}),
    ("DeformationOptionsDlg", cmd.WindowDeformation, {"Horizontal Depth": "deform.depth_h",
                                                      "Vertical Depth": "deform.depth_v"}),
    ("MaterialOptionsDlg", cmd.WindowMaterial, {"Shininess": "material.shininess",
                                                "Shininess Strength": "material.highlight"}),
    ("ShapeOptionsDlg", cmd.WindowShape, {"Shape Sharpness": "shape.sharpness"}),
    ("TextureOptionsDlg", cmd.WindowTexture, {"Vertical": "texture.row", "Horizontal": "texture.column"}),
]
WINDOWS = []      # (window, command, [(up-down, edit, range, field)]), filled by read_up_downs
SHOWN_ABOVE = {}  # field: what its edit shows above the stored number
LABELS = ["\u00dcber caf\u00e9", "Na\u00efve r\u00e9sum\u00e9"]
CAPTION = "Ctrl keys"
COMPLAINTS = ("CRITICAL", "Gtk-WARNING")
# The gradient slider's thumb: 12 pixels wide in this colour inside a one-pixel frame.
THUMB_COLOUR, THUMB_WIDTH = (219, 219, 201), 12
LIGHTNESS = "light1.color.l"


def stored(field, shown):
    offset = SHOWN_ABOVE.get(field, 0)
    return max(shown - offset, 3) if offset else shown


def read_up_downs(vnbtool):
    """Fills WINDOWS and SHOWN_ABOVE from the tool windows' tables."""
    listed = {}
    for line in subprocess.run([vnbtool, "windows"], capture_output=True, text=True, check=True).stdout.splitlines():
        window, updown, edit, lo, hi, above, name = line.split(None, 6)
        listed[(window, name)] = (int(updown), int(edit), (int(lo), int(hi)), int(above))
    for window, command, fields in WINDOW_FIELDS:
        cases = []
        for name, field in fields.items():
            check((window, name) in listed, "%s has an up-down beside its edit %r" % (window, name))
            if (window, name) in listed:
                updown, edit, limits, above = listed[(window, name)]
                cases.append((updown, edit, limits, field))
                SHOWN_ABOVE[field] = above
        WINDOWS.append((window, command, cases))


def fields_of(vnbtool, path):
    info = subprocess.run([vnbtool, "info", path], capture_output=True, text=True).stdout
    found = {}
    for line in info.splitlines():
        parts = line.split(None, 2)
        if len(parts) == 3 and parts[0].isdigit():
            found[parts[1]] = (int(parts[0]), parts[2])
    return found


def prepare_document(vnbtool, template, path):
    """The template with every up-down's number one below its top, the custom deformation and
    material (whose edits are enabled), blending on (the origin edits enabled), the caption and
    the accented labels (the document's text is Windows-1252)."""
    offsets = {name: offset for name, (offset, _) in fields_of(vnbtool, template).items()}
    data = bytearray(open(template, "rb").read())
    values = {"image.auto_size": 0, "deform.preset": 7, "deform.extrude_h": 1, "deform.extrude_v": 1,
              "material.preset": 4, "texture.blend": 1}
    for _, _, cases in WINDOWS:
        for _, _, (lo, hi), field in cases:
            values[field] = stored(field, hi - 1)
    for field, value in values.items():
        struct.pack_into("<i", data, 8 + offsets[field], value)
    for field, end, raw in (("text.caption", "text.labels", CAPTION.encode("cp1252")),
                            ("text.labels", "text.face", b"".join(s.encode("cp1252") + b"\0" for s in LABELS))):
        start, stop = 8 + offsets[field], 8 + offsets[end]
        data[start:stop] = raw + bytes(stop - start - len(raw))
    with open(path, "wb") as f:
        f.write(data)


def program_output(work):
    with open(os.path.join(work, "program.log"), errors="replace") as f:
        return f.read()


def check_quiet(work, program):
    complaints = [line for line in program_output(work).splitlines() if any(c in line for c in COMPLAINTS)]
    check(not complaints, "%s prints no critical or GTK warning: %r" % (program, complaints))


def clipboard(target=None):
    command = ["xclip", "-o", "-selection", "clipboard"] + (["-t", target] if target else [])
    try:
        return subprocess.run(command, capture_output=True, text=True, timeout=30).stdout
    except subprocess.TimeoutExpired:
        return None


def step_up_downs(app, window, command, cases, shots):
    """Opens `window`, clicks each up-down through its range's ends and leaves the number the
    design must store; True when the window opened."""
    opened = steps.choose(app, "Window", command, effect=lambda: steps.find_id(app, window, 1))
    check(opened, "Window > %s opens it" % window)
    if not opened:
        return False
    for updown_id, edit_id, (lo, hi), field in cases:
        updown = steps.find_id(app, "%s/%d" % (window, updown_id))
        edit = steps.find_id(app, "%s/%d" % (window, edit_id))
        check(updown is not None and edit is not None, "%s: up-down %d and edit %d" % (window, updown_id, edit_id))
        if updown is None or edit is None:
            continue
        what = "%s up-down %d (%d..%d)" % (window, updown_id, lo, hi)

        def half(up):
            x, y, w, h = extents(updown)
            return x + w // 2, y + (h // 4 if up else 3 * h // 4)

        def step(up, before, after):
            """One click on a half, repeated only while the edit still shows `before`."""
            def act():
                if steps.text_of(edit) == str(before):
                    x_input.click(*half(up))
            done = steps.until(act, lambda: steps.text_of(edit) == str(after))
            check(done, "%s: %s steps %d to %d (shows %r)" % (what, "+" if up else "-", before, after,
                                                               steps.text_of(edit)))

        def held(up):
            for _ in range(2):
                x_input.click(*half(up))

        expect(lambda: steps.text_of(edit), str(hi - 1), "%s: the edit shows the document's %d" % (what, hi - 1), step=0.2)
        # The top end holds: after two more clicks up, one down leaves one below the top.
        step(True, hi - 1, hi)
        held(True)
        step(False, hi, hi - 1)
        # The bottom end, from a typed number.
        check(steps.set_text(edit, str(lo + 1)), "%s: %d typed" % (what, lo + 1))
        step(False, lo + 1, lo)
        held(False)
        step(True, lo, lo + 1)
        # The number the design keeps: a step from a typed one.
        middle = (lo + hi) // 2
        check(steps.set_text(edit, str(middle)), "%s: %d typed" % (what, middle))
        step(True, middle, middle + 1)
    if shots:
        screen(os.path.join(shots, "%s.png" % window))
    closed = steps.click_until(app, "%s/%d" % (window, ctl.TOOL_WINDOW_CLOSE), lambda: steps.find_id(app, window, 0.5) is None)
    check(closed, "%s closes with its Close button" % window)
    return True


def caption_keys(app):
    """Ctrl+A, Ctrl+C, Ctrl+X and Ctrl+V in the caption edit act on its text; Ctrl+C on a list
    copies the button picture."""
    opened = steps.choose(app, "Window", cmd.WindowText, effect=lambda: steps.find_id(app, ctl.TEXT_CAPTION, 1))
    check(opened, "Window > Text opens the Text window")
    edit = steps.find_id(app, ctl.TEXT_CAPTION)
    fonts = steps.find_id(app, ctl.TEXT_FACES)
    if edit is None or fonts is None:
        check(False, "the caption edit and the font list")
        return
    expect(lambda: steps.text_of(edit), CAPTION, "the caption edit shows the document's caption")
    length = len(CAPTION)

    def selected_all():
        try:
            text = edit.queryText()
            return text.getNSelections() == 1 and tuple(text.getSelection(0)) == (0, length)
        except Exception:
            return False
    check(steps.press_until(edit, "a", selected_all, "ctrl"), "Ctrl+A selects the caption's text")
    check(steps.press_until(edit, "c", lambda: clipboard() == CAPTION, "ctrl"),
          "Ctrl+C copies the selected text (clipboard %r)" % clipboard())

    def typed():
        steps.focus_object(edit)
        x_input.key("a", "ctrl")
        x_input.type_text("Z")
    check(steps.until(typed, lambda: steps.text_of(edit) == "Z"), "typing replaces the selected text (%r)"
          % steps.text_of(edit))

    def paste():
        steps.focus_object(edit)
        x_input.key("a", "ctrl")
        x_input.key("v", "ctrl")
    check(steps.until(paste, lambda: steps.text_of(edit) == CAPTION), "Ctrl+V pastes the copied text (%r)"
          % steps.text_of(edit))

    def cut():
        steps.focus_object(edit)
        x_input.key("a", "ctrl")
        x_input.key("x", "ctrl")
    check(steps.until(cut, lambda: steps.text_of(edit) == "" and clipboard() == CAPTION),
          "Ctrl+X cuts the text to the clipboard (%r)" % steps.text_of(edit))
    check(steps.until(paste, lambda: steps.text_of(edit) == CAPTION), "Ctrl+V puts it back (%r)"
          % steps.text_of(edit))
    # Outside an edit the key is the frame's: Copy Image.
    check(steps.press_until(fonts, "c", lambda: "image/" in (clipboard("TARGETS") or ""), "ctrl"),
          "Ctrl+C on the font list copies the button picture (targets %r)" % clipboard("TARGETS"))
    steps.click_until(app, ctl.TEXT_CLOSE, lambda: steps.find_id(app, "TextOptionsDlg", 0.5) is None)


def batch_labels(app, shots):
    opened = steps.choose(app, "File", cmd.BatchExport, effect=lambda: steps.find_id(app, ctl.BATCH_NAMES, 1))
    check(opened, "File > Navbar (Batch Export) opens its dialog")
    listing = steps.find_id(app, ctl.BATCH_NAMES)
    if listing is None:
        return
    expect(lambda: texts_under(listing), lambda texts: all(label in texts for label in LABELS),
           "Batch Export lists the labels as typed", step=0.25)
    if shots:
        screen(os.path.join(shots, "BatchExportDlg.png"))
    closed = steps.click_until(app, ctl.BATCH_CANCEL, lambda: steps.find_id(app, "BatchExportDlg", 0.5) is None)
    check(closed, "Batch Export closes with Cancel")


def batch_folder_browser(app, work, shots):
    """Batch Export's Export opens the folder browser on its initial folder (the program's
    current folder, `work`) selected in its parent, with Open enabled; one click on Open takes
    it, and the images are written there."""
    before = set(os.listdir(work))
    opened = steps.choose(app, "File", cmd.BatchExport, effect=lambda: steps.find_id(app, ctl.BATCH_NAMES, 1))
    check(opened, "File > Navbar (Batch Export) opens its dialog")
    if not opened:
        return
    check(steps.click_until(app, ctl.BATCH_EXPORT, lambda: steps.file_chooser(app) is not None),
          "Export opens the folder browser")
    parent, name = os.path.split(work)

    def offered():
        button = steps.file_chooser_button(app, "Open")
        return (steps.file_chooser_in(app, os.path.basename(parent)) and name in steps.file_chooser_selected(app)
                and button is not None and steps.enabled(button))
    check(wait_for(offered, step=0.25), "the folder browser opens in %s with %s selected and Open enabled "
          "(selected %r)" % (parent, name, steps.file_chooser_selected(app)))
    if shots:
        screen(os.path.join(shots, "FolderDialog.png"))
    check(steps.click_until(app, steps.file_chooser_button(app, "Open"),
                            lambda: steps.find_id(app, "BatchExportDlg", 0.5) is None),
          "one click on Open takes the folder and the batch export runs")

    def images():
        return sorted(f for f in set(os.listdir(work)) - before if not f.endswith(".tmp"))
    check(wait_for(lambda: len(images()) == len(LABELS), step=0.25),
          "one image per label is written into %s (%r)" % (work, images()))


def thumb_left(image, box):
    """The left edge of a gradient slider's thumb on the screen: the run of the thumb's colour
    in the slider's second row, less the thumb's frame; None when no whole thumb shows there."""
    x, y, w, _ = box
    inside = [i for i in range(w) if image.getpixel((x + i, y + 1)) == THUMB_COLOUR]
    if len(inside) != THUMB_WIDTH - 2 or inside[-1] - inside[0] != THUMB_WIDTH - 3:
        return None
    return inside[0] - 1


def quick_colors_drag(app, work, shots):
    """Drags the Lightness Shift thumb to the right; returns the slider's position after it (None
    when the drag did not move it). The thumb is drawn at trunc((width - 12) x position)."""
    slider = steps.find_id(app, ctl.LIGHTNESS_SHIFT)
    check(slider is not None, "Quick Colors shows its Lightness Shift slider")
    if slider is None:
        return None
    box = extents(slider)
    x, y, w, h = box
    shot = os.path.join(shots or work, "QuickColorsDlg.png")

    def position():
        try:
            return float(slider.description)
        except Exception:  # no number, or the slider went away
            return None

    def drawn():
        """(thumb's left edge on the screen, where the position puts it, position)."""
        at = position()
        left = thumb_left(screen(shot), box)
        return left, (int((w - THUMB_WIDTH) * at) if at is not None else None), at

    def drawn_at_position(away_from_middle, seen=None):
        left, expected, at = seen or drawn()
        return left is not None and left == expected and (not away_from_middle or at > 0.6)

    expect(drawn, lambda seen: drawn_at_position(False, seen), "the thumb starts where its position puts it "
           "(left edge on the screen, expected, position)", step=0.25)
    start = (x + (w - THUMB_WIDTH) // 2 + THUMB_WIDTH // 2, y + h // 2)
    end = (x + w * 2 // 3, y + h // 2)
    during = []

    def drag():
        if (position() or 0) <= 0.5:
            during.append(x_input.drag(start, end, held=lambda: wait_for(lambda: drawn_at_position(True), step=0.2)))
    moved = steps.until(drag, lambda: (position() or 0) > 0.6)
    check(moved, "dragging the Lightness Shift thumb moves the slider (position %r)" % position())
    if not moved:
        return None
    check(during and during[-1], "while the button is held the thumb is drawn at the slider's position")
    expect(drawn, lambda seen: drawn_at_position(True, seen), "after the release the thumb stays drawn at the "
           "slider's position (left edge on the screen, expected, position)", step=0.25)
    return position()


def lightness(vnbtool, path):
    try:
        return float(fields_of(vnbtool, path).get(LIGHTNESS, (0, None))[1])
    except (TypeError, ValueError):
        return None


def settings_sheet_closes(app):
    """Opens the Export/Display Options sheet and closes it with Cancel, the tree read meanwhile."""
    opened = steps.choose(app, "File", cmd.ExportSettings, effect=lambda: steps.find_id(app, "SettingsDlg/tabs", 1))
    check(opened, "File > Export Settings opens the settings sheet")
    closed = steps.click_until(app, ctl.SETTINGS_CLOSE, lambda: "SettingsDlg" not in by_id(app))
    check(closed, "the settings sheet closes with Cancel")


def save_and_read(app, vnbtool, path, start_lightness, position):
    """Saves with Ctrl+S; the design holds the numbers the up-downs left and, when the Lightness
    Shift slider was moved to `position`, light 1's lightness shifted by it and the shininess it
    sets."""
    expected = {}
    for _, _, cases in WINDOWS:
        for _, _, (lo, hi), field in cases:
            expected[field] = str(stored(field, (lo + hi) // 2 + 1))
    shifted_lightness = None
    if position is not None and start_lightness is not None:
        shifted_lightness = min(240.0, max(0.0, start_lightness + 480 * (position - 0.5)))
        expected["material.shininess"] = str(int(position * 40 + 1))

    def values():
        fields = fields_of(vnbtool, path)
        return {field: fields.get(field, (0, None))[1] for field in expected}

    def lightness_kept():
        value = lightness(vnbtool, path)
        return shifted_lightness is None or (value is not None and abs(value - shifted_lightness) < 0.01)
    view = steps.find_id(app, "MainFrame/View")

    def save():
        if view is not None:
            x_input.click(*centre(view))
        x_input.key("s", "ctrl")
    saved = steps.until(save, lambda: values() == expected and lightness_kept())
    check(saved, "Ctrl+S saves the numbers the up-downs left: %r, expected %r" % (values(), expected))
    check(lightness_kept(), "the Lightness Shift reached light 1's lightness: %r, expected %r"
          % (lightness(vnbtool, path), shifted_lightness))


def navbar_start(program, shots):
    """The navbar program's start: its window and template library show without a GTK complaint."""
    work = tempfile.mkdtemp(prefix="bs_updown_")
    process = None
    try:
        process, app = steps.start_navbar(program, work)
        if app is None:
            return
        library = steps.find_id(app, "TmpDlg")
        check(library is not None, "the navbar program shows its template library")
        if shots:
            screen(os.path.join(shots, "barsmith_start.png"))
        if steps.leave_library(process, app, False):
            ended = steps.choose(app, "File", navbar_cmd.ID_FILE_EXIT, lambda: process.poll() is not None)
            check(ended, "File > Exit ends the navbar program")
        check_quiet(work, "barsmith")
    finally:
        end_session(process, work)


def button_program(program, vnbtool, template, shots):
    work = tempfile.mkdtemp(prefix="bf_updown_")
    read_up_downs(vnbtool)
    document = os.path.join(work, "steps.vnb")
    prepare_document(vnbtool, template, document)
    process = None
    try:
        env = new_user_env(work)
        env["WG_PROFILE"] = os.path.join(work, "profile.ini")
        process = start_program([program, document], work, env)
        app = wait_for(lambda: find_app("btnforge"), step=0.25)
        check(app is not None, "the button program appears on the accessibility bus")
        if app is None:
            print(program_output(work))
            return
        check(steps.find_id(app, "MainFrame/View") is not None, "the main window shows")
        if shots:
            screen(os.path.join(shots, "start.png"))
        for window, command, cases in WINDOWS:
            step_up_downs(app, window, command, cases, shots)
        caption_keys(app)
        batch_labels(app, shots)
        batch_folder_browser(app, work, shots)
        settings_sheet_closes(app)
        # Last, as its shift sets the shininess the Material window's up-downs leave.
        start_lightness = lightness(vnbtool, document)
        position = quick_colors_drag(app, work, shots)
        save_and_read(app, vnbtool, document, start_lightness, position)
        check_quiet(work, "btnforge")
    finally:
        end_session(process, work)


def main():
    program, vnbtool, template = sys.argv[1:4]
    navbar = sys.argv[4] if len(sys.argv) > 4 and os.path.basename(sys.argv[4]).startswith("barsmith") else None
    shots = sys.argv[-1] if len(sys.argv) > (5 if navbar else 4) else None
    if shots:
        os.makedirs(shots, exist_ok=True)
    start_bus()
    listen_as_reader()
    manager_work = tempfile.mkdtemp(prefix="wm_")
    manager = steps.start_window_manager(manager_work)
    try:
        button_program(program, vnbtool, template, shots)
        if navbar:
            navbar_start(navbar, shots)
    finally:
        steps.stop_window_manager(manager)
        shutil.rmtree(manager_work, ignore_errors=True)


if __name__ == "__main__":
    main()
    exit_with_report()

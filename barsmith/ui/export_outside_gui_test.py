#!/usr/bin/python3
"""The navbar program's export dialog as a user meets it under a window manager, through the
running program with real keys and clicks; the accessibility tree and the screen tell what is
where.

A project with three captions in a small regular face, given on the command line. The export
dialog's preview draws the bar as the main preview draws it: the bar cut from a screenshot of
each is the same picture. "Browse Folders..." opens the folder chooser in the proposed folder's
nearest existing folder with the proposed name ready and its Open button enabled, whether the
folder exists or not, and one press takes it; a path typed there (whole, or relative to the shown
folder, with levels missing) is taken; the chooser makes nothing, the export makes the folder
with every missing level and writes its files into it, and a cancelled export leaves the disk as
it was.

Usage: ctest -R bs_export_outside_gui_test (in the build folder)
"""
import os
import re
import shutil
import sys
import tempfile

import pyatspi
from PIL import ImageChops

from common.ui.testing.atspi_support import (check, end_session, exit_with_report, expect, extents, find, screen,
                                             showing, start_bus, states, wait_for, wait_for_value)
from common.ui.testing import outside_steps as steps
from common.ui.testing.outside_steps import text_of
from common.ui.testing.patience import PATIENCE, WEB_PATIENCE
from barsmith.ui.project_texts import with_text_face, write_project
from product_ids import barsmith as cmd
from common.ui.testing.window_controls import barsmith as ctl

HERE = os.path.dirname(os.path.abspath(__file__))
SHIPPED_PROJECT = os.path.join(HERE, "../../data/lib/Mint Flat.sbp")
CAPTIONS = "Products\r\nAbout us\r\n\u00fcber uns"
EXPORT_FILES = ("menubar.swf", "sample.html", "readme.txt", "swf2007.js")


def drawn(log, preview):
    """How many movies the preview named `preview` has drawn, from the program's preview log
    (a drawn movie's line ends in its milliseconds, a movie not shown's in a note)."""
    try:
        with open(log, encoding="utf-8") as f:
            return sum(1 for line in f if line.startswith(preview + "\t")
                       and re.fullmatch(r"[0-9.]+", line.rstrip("\n").rsplit("\t", 1)[-1]))
    except FileNotFoundError:
        return 0


def picture_in(work, box):
    """The screen inside `box` (x, y, w, h) now."""
    x, y, w, h = box
    return screen(os.path.join(work, "screen.png")).crop((x, y, x + w, y + h))


def settled_picture(work, box):
    """The screen inside `box` once two screenshots in a row show the same picture with
    something drawn on it (more than one colour); None when that does not come."""
    last = [None]

    def same():
        picture = picture_in(work, box)
        was, last[0] = last[0], picture
        return was is not None and ImageChops.difference(was, picture).getbbox() is None and picture.getcolors(1) is None
    return last[0] if wait_for(same, PATIENCE, 0.5) else None


def differing(a, b):
    """The share of pixels that differ between two pictures of the same size."""
    histogram = ImageChops.difference(a, b).convert("L").point(lambda v: 255 if v > 24 else 0).histogram()
    return histogram[255] / float(a.width * a.height)


def best_match(bar, picture, centre):
    """The least share of differing pixels of `bar` laid on `picture` near the place `centre`
    (its top-left corner when the bar is centred there), and that place."""
    w, h = bar.size
    left, top = int(round(centre[0] - w / 2.0)), int(round(centre[1] - h / 2.0))
    best = (1.0, None)
    for dy in range(-2, 3):
        for dx in range(-2, 3):
            x, y = left + dx, top + dy
            if x < 0 or y < 0 or x + w > picture.width or y + h > picture.height:
                continue
            share = differing(bar, picture.crop((x, y, x + w, y + h)))
            best = min(best, (share, (x, y)))
    return best


def main_preview_picture(app, work, log):
    """The main preview on the screen once it has drawn its movie, and its size."""
    main = steps.find_id(app, ctl.PREVIEW)
    check(main is not None, "the main preview shows")
    if main is None:
        return None
    check(wait_for(lambda: drawn(log, "Button/NavBar View") > 0, WEB_PATIENCE, 0.25), "the main preview draws its movie")
    picture = settled_picture(work, extents(main))
    check(picture is not None, "the main preview shows its movie on the screen, settled")
    return picture


def previews_agree(app, work, log, main_picture):
    """The bar in the export preview is the bar in the main preview, pixel for pixel."""
    view = steps.find_id(app, ctl.EXPORT_PREVIEW)
    check(view is not None, "the export preview shows")
    if view is None or main_picture is None:
        return
    box = extents(view)
    shown = [None]

    def match():
        """The least share of differing pixels of the export preview on the screen now laid on
        the main preview's bar, and where."""
        shown[0] = picture_in(work, box)
        return best_match(shown[0], main_picture, (main_picture.width / 2.0, main_picture.height / 2.0))
    # Read from the screen until it agrees: the preview draws its movie late on a busy machine.
    agree, (share, place) = wait_for_value(match, lambda m: m[0] < 0.002, WEB_PATIENCE, 0.5)
    keep = os.environ.get("WG_KEEP_SHOTS")
    if keep:
        main_picture.save(os.path.join(keep, "main_preview.png"))
        shown[0].save(os.path.join(keep, "export_preview.png"))
    check(agree, "the export preview draws the bar as the main preview does (%.2f%% of %dx%d pixels differ at best, "
          "at %s in the main preview; the export preview drew %d movies)"
          % (100 * share, box[2], box[3], place, drawn(log, "Export Preview")))


def typed_folder_is_taken(app, work):
    """Browse Folders opens where the proposed folder would be, a typed path of a new folder is
    taken, and the export writes its files there."""
    folder = steps.find_id(app, ctl.EXPORT_FOLDER)
    check(folder is not None, "the folder edit shows")
    if folder is None:
        return
    def proposal(path):
        parent, name = os.path.split((path or "").rstrip("/"))
        return name == "menubar" and os.path.isdir(parent) and not os.path.exists(path)
    _, proposed = wait_for_value(lambda: text_of(folder), proposal, PATIENCE, 0.25)
    check(proposal(proposed), "the proposed folder is the export name in an existing folder, not made yet (%r)" % proposed)
    parent, name = os.path.split((proposed or "").rstrip("/"))
    check(steps.click_until(app, ctl.EXPORT_BROWSE, lambda: steps.file_chooser_entry(app) is not None),
          "Browse Folders... opens the folder chooser with a name entry")
    entry = steps.file_chooser_entry(app)
    if entry is None:
        keep = os.environ.get("WG_KEEP_SHOTS")
        if keep:
            screen(os.path.join(keep, "no_chooser.png"))
        return
    check(wait_for(lambda: text_of(entry) == name and steps.file_chooser_in(app, os.path.basename(parent)), PATIENCE, 0.25),
          "the chooser opens in %s with %r ready (holds %r)" % (parent, name, text_of(entry)))
    keep = os.environ.get("WG_KEEP_SHOTS")
    if keep:
        screen(os.path.join(keep, "folder_chooser.png"))
    target = os.path.join(work, "web export")
    check(steps.type_into(entry, target), "a whole path is typed into the chooser (holds %r)" % text_of(entry))
    check(steps.press_until(entry, "Return", lambda: steps.file_chooser(app) is None), "Return takes the typed path")
    check(wait_for(lambda: text_of(folder) == target, PATIENCE, 0.25),
          "the folder edit holds the typed path (holds %r)" % text_of(folder))

    def exported():
        button = steps.find_id(app, ctl.EXPORT_SAVE, 0)
        return button is not None and button.name == "Close Window..."
    check(steps.click_until(app, ctl.EXPORT_SAVE, exported), "the export runs")
    expect(lambda: [f for f in EXPORT_FILES if not os.path.isfile(os.path.join(target, f))], [],
           "the export made the typed folder and wrote its files there (the files missing)", PATIENCE, 0.25)


def open_export(app):
    """File > Export until the export dialog shows; its folder edit, or None."""
    if not steps.choose(app, "File", cmd.ID_FILE_EXPORT, lambda: steps.find_id(app, ctl.EXPORT_SAVE, 0)):
        return None
    return steps.find_id(app, ctl.EXPORT_FOLDER)


def export_closed(app):
    return steps.find_id(app, ctl.EXPORT_SAVE, 0) is None


def export_into(app, folder, target):
    """Runs the export with the folder edit holding `target` and closes its dialog; True when the
    files were written into `target`."""
    def exported():
        button = steps.find_id(app, ctl.EXPORT_SAVE, 0)
        return button is not None and button.name == "Close Window..."
    check(text_of(folder) == target, "the folder edit holds %r (holds %r)" % (target, text_of(folder)))
    check(steps.click_until(app, ctl.EXPORT_SAVE, exported), "the export runs")
    missing = [f for f in EXPORT_FILES if not os.path.isfile(os.path.join(target, f))]
    check(not missing, "the export made %s and wrote its files there (missing %s)" % (target, missing))
    check(steps.click_until(app, ctl.EXPORT_SAVE, lambda: export_closed(app)), "Close Window... closes the export dialog")
    return not missing


def chooser_offers(app, proposed):
    """Browse Folders... until the chooser shows; then True once it shows the proposed folder's
    parent with the proposed folder's name in its name entry and its confirm button "Open" enabled."""
    parent, name = os.path.split(proposed.rstrip("/"))
    check(steps.click_until(app, ctl.EXPORT_BROWSE, lambda: steps.file_chooser_entry(app) is not None),
          "Browse Folders... opens the folder chooser with a name entry")

    def offered():
        entry, button = steps.file_chooser_entry(app), steps.file_chooser_button(app, "Open")
        # GTK's entry completes the name of a folder that exists with a slash; both take it.
        return (entry is not None and text_of(entry) in (name, name + "/") and steps.file_chooser_in(app, os.path.basename(parent))
                and button is not None and steps.enabled(button))
    shown = wait_for(offered, PATIENCE, 0.25)
    entry = steps.file_chooser_entry(app)
    check(shown, "the chooser opens in %s with %r ready and Open enabled (holds %r)"
          % (parent, name, entry and text_of(entry)))
    return bool(shown)


def take_typed(app, folder, typed, expected):
    """Types `typed` into the open chooser's name entry and presses Return: the folder edit then
    holds `expected`, and nothing is made on the disk."""
    entry = steps.file_chooser_entry(app)
    if entry is None:
        check(False, "the chooser's name entry shows")
        return
    check(steps.type_into(entry, typed), "%r is typed into the chooser (holds %r)" % (typed, text_of(entry)))
    check(steps.press_until(entry, "Return", lambda: steps.file_chooser(app) is None), "Return takes the typed path")
    check(wait_for(lambda: text_of(folder) == expected, PATIENCE, 0.25),
          "the folder edit holds %r (holds %r)" % (expected, text_of(folder)))
    check(not os.path.exists(expected), "the chooser made nothing: %s is not there" % expected)


def proposed_folder_in_one_press(app):
    """A second export: the proposed folder, not made yet, is taken by one Return in the chooser
    and made by the export; a third: it now exists and is offered the same way, ready to take by
    one click on Open, and a path typed relative to the shown folder, two levels of it missing,
    is taken and made by the export."""
    folder = open_export(app)
    if folder is None:
        return
    proposed = text_of(folder)
    check(not os.path.exists(proposed), "the proposed folder is not made yet (%r)" % proposed)
    if not chooser_offers(app, proposed):
        return
    entry = steps.file_chooser_entry(app)
    check(steps.press_until(entry, "Return", lambda: steps.file_chooser(app) is None),
          "one Return takes the proposed folder")
    check(wait_for(lambda: text_of(folder) == proposed, PATIENCE, 0.25),
          "the folder edit holds the proposed folder (holds %r)" % text_of(folder))
    check(not os.path.exists(proposed), "the chooser did not make the proposed folder")
    if not export_into(app, folder, proposed):
        return

    folder = open_export(app)
    if folder is None:
        return
    check(text_of(folder) == proposed, "the export proposes the same folder (%r)" % text_of(folder))
    if not chooser_offers(app, proposed):
        return
    keep = os.environ.get("WG_KEEP_SHOTS")
    if keep:
        screen(os.path.join(keep, "folder_chooser_existing.png"))
    check(steps.click_until(app, steps.file_chooser_button(app, "Open"), lambda: steps.file_chooser(app) is None),
          "one click on Open takes the existing folder")
    check(wait_for(lambda: text_of(folder) == proposed, PATIENCE, 0.25),
          "the folder edit holds the existing folder (holds %r)" % text_of(folder))
    if not chooser_offers(app, proposed):
        return
    deeper = os.path.join(os.path.dirname(proposed.rstrip("/")), "two levels", "made later")
    take_typed(app, folder, "two levels/made later", deeper)
    export_into(app, folder, deeper)


def cancelled_export_makes_nothing(app, work):
    """A whole path of new folders typed in the chooser, then the export dialog closed with
    Escape: no folder is made."""
    folder = open_export(app)
    if folder is None:
        return
    before = sorted(os.listdir(work))
    if not chooser_offers(app, text_of(folder)):
        return
    target = os.path.join(work, "cancelled", "export")
    take_typed(app, folder, target, target)
    check(steps.press_until(folder, "Escape", lambda: export_closed(app)), "Escape closes the export dialog")
    check(not os.path.exists(os.path.join(work, "cancelled")) and sorted(os.listdir(work)) == before,
          "the cancelled export left the disk as it was (%r)" % sorted(os.listdir(work)))


def main():
    program, sbptool = (os.path.abspath(a) for a in sys.argv[1:3])
    start_bus()
    work = tempfile.mkdtemp(prefix="bs_export_")
    process = wm = None
    try:
        wm = steps.start_window_manager(work)
        given = os.path.join(work, "Menu Bar.sbp")
        write_project(sbptool, given, CAPTIONS.encode("utf-8"), b"", SHIPPED_PROJECT)
        with_text_face(given, "DejaVu Sans", 0, 9)
        log = os.path.join(work, "previews.log")
        process, app = steps.start_navbar([program, given], work, {"WG_PREVIEW_LOG": log})
        if app is None:
            return
        check(wait_for(lambda: steps.window_titled(process, "Tarnwick Bar Composer: Menu Bar"), PATIENCE, 0.25),
              "the project given on the command line is open")
        main_picture = main_preview_picture(app, work, log)
        if not steps.choose(app, "File", cmd.ID_FILE_EXPORT, lambda: steps.find_id(app, ctl.EXPORT_SAVE, 0)):
            return
        previews_agree(app, work, log, main_picture)
        typed_folder_is_taken(app, work)
        check(steps.click_until(app, ctl.EXPORT_SAVE, lambda: export_closed(app)), "the first export dialog closes")
        proposed_folder_in_one_press(app)
        cancelled_export_makes_nothing(app, work)
        output = open(os.path.join(work, "program.log")).read()
        check("Gtk-CRITICAL" not in output, "no toolkit critical on the way (%s)" % output[-2000:])
    finally:
        keep = os.environ.get("WG_KEEP_SHOTS")
        if keep and process is not None:
            process.terminate()
            process.wait(PATIENCE)
            shutil.copy(os.path.join(work, "program.log"), keep)
        end_session(process, work)
        steps.stop_window_manager(wm)


if __name__ == "__main__":
    main()
    exit_with_report()

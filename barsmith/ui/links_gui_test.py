#!/usr/bin/python3
"""A press on a linked cell of the main window's upper preview opens the cell's link in the
system browser: the navbar program runs as a real process with a browser that records what it
is asked to open ($BROWSER, or xdg-open first on the PATH when $BROWSER is empty), a template
applied from the start-up library (which lends its view and gets it back, once or twice) with
web links typed over its own, or a template of the user's whose own cells, with blank captions,
link to a port the web view itself would refuse, and a real click through the X server on a
cell. The browser keeps running, and the program must not wait for it.

Usage: ctest -R bs_links_gui_test (in the build folder)
"""
import json
import os
import signal
import stat
import subprocess
import sys
import tempfile

from common.ui.testing.atspi_support import (check, description_of, end_session, exit_with_report, expect, start_bus,
                                             states)
from common.ui.testing import outside_steps as steps
from common.ui.testing.patience import WEB_PATIENCE
from barsmith.ui.project_texts import write_project
import pyatspi
from common.ui.testing import x_input
from product_ids import barsmith as cmd
from common.ui.testing.window_controls import barsmith as ctl


# Records its arguments, one call a line, then stays like a browser the user keeps open.
RECORDER = """#!/bin/sh
echo "$$ $*" >> "%s"
exec sleep 600
"""


def project_fields(sbptool, path):
    out = subprocess.run([sbptool, "info", path], check=True, capture_output=True, text=True).stdout
    fields = {}
    for line in out.splitlines():
        key, _, value = line.partition(" ")
        fields[key] = value
    return fields


def cells(fields, box):
    """The screen centres of the bar's cells and their links, for the project `fields` played
    in a preview at `box` (the bar is centred in the movie, which fills the preview)."""
    def num(key):
        return int(float(fields[key]))
    captions = json.loads(fields["captions"]).split("\r\n")
    links = json.loads(fields["links"]).split("\r\n")
    n = len(captions)
    iw, ih = num("btn.iw"), num("btn.ih")
    lm, rm, tm, bm, bsp = (num("barblock." + k) for k in ("lm", "rm", "tm", "bm", "bsp"))
    if num("barblock.horiz"):
        width, height, step = (iw + bsp) * n + lm + rm - bsp, tm + ih + bm, (iw + bsp, 0)
    else:
        width, height, step = lm + rm + iw, (ih + bsp) * n + tm + bm - bsp, (0, ih + bsp)
    x0 = box.x + iw / 2 + lm + box.width / 2 - width / 2
    y0 = box.y + ih / 2 + tm + box.height / 2 - height / 2
    return [(int(x0 + k * step[0]), int(y0 + k * step[1]), links[k] if k < len(links) else links[0])
            for k in range(n)]


def described(fields):
    """What the preview's description says while it plays the movie of the project `fields`:
    each cell's caption and the web address a press on it opens."""
    captions = json.loads(fields["captions"]).split("\r\n")
    links = json.loads(fields["links"]).split("\r\n")
    said = []
    for k, caption in enumerate(captions):
        link = links[k] if k < len(links) else links[0]
        said.append("%s: %s" % (caption if caption.strip() else "button %d" % (k + 1),
                                link if link.startswith(("http://", "https://")) else "no link"))
    return "; ".join(said)


def first_call(record):
    """The first call the browser recorded, as its words (pid, then arguments), once its line is
    written whole; None before."""
    try:
        with open(record) as f:
            line = f.readline()
    except FileNotFoundError:
        return None
    return line.split() if line.endswith("\n") else None


def reopen_library(process, app):
    steps.choose(app, "File", cmd.ID_FILE_FROM_TEMPLATE, lambda: steps.find_id(app, "TmpDlg", 0))
    steps.leave_library(process, app, apply=False)


LINKS = ["https://example.com/%s" % page for page in ("one", "two", "three", "four", "five")]
# A template of the user's, the library's last: three cells with blank captions, linked to a port
# that nothing serves and that the web view refuses to load.
OWN_TEMPLATE = "zz Own Links"
OWN_LINKS = ["http://127.0.0.1:9/%s.html" % page for page in ("one", "two", "three")]

# name, browser ("BROWSER" or "xdg-open"), what follows the start-up library (applied), whether
# the links are the user's template's own (else typed over the template's)
CASES = [
    ("$BROWSER, template applied", "BROWSER", None, False),
    ("xdg-open, template applied", "xdg-open", None, False),
    ("$BROWSER, template applied, library opened again and left", "BROWSER", reopen_library, False),
    ("$BROWSER, the user's template with its own links applied", "BROWSER", None, True),
]


def run(program, sbptool, name, browser, after, own):
    print("case:", name)
    work = tempfile.mkdtemp(prefix="bs_links_")
    process = None
    record = os.path.join(work, "opened.txt")
    try:
        bin_dir = os.path.join(work, "bin")
        os.makedirs(bin_dir)
        recorder = os.path.join(bin_dir, "record-browser" if browser == "BROWSER" else "xdg-open")
        with open(recorder, "w") as f:
            f.write(RECORDER % record)
        os.chmod(recorder, os.stat(recorder).st_mode | stat.S_IXUSR)
        env = {"BROWSER": recorder if browser == "BROWSER" else "",
               "PATH": bin_dir + os.pathsep + os.environ.get("PATH", "")}
        data = os.path.join(work, "home/.local/share/VantorButton")
        links = OWN_LINKS if own else LINKS
        if own:
            os.makedirs(data)
            shipped = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../data/lib/Steel Bevel.sbp")
            write_project(sbptool, os.path.join(data, OWN_TEMPLATE + ".sbp"), b" \r\n \r\n ",
                          "\r\n".join(links).encode(), shipped)
        process, app = steps.start_navbar(program, work, env)
        if app is None or not steps.leave_library(process, app, apply=True):
            return
        view = steps.find_id(app, "TextForm/btnu")
        check(view is not None, "%s: the links edit is there" % name)
        if view is None:
            return
        if own:
            expect(lambda: steps.text_of(view), "\n".join(links), "%s: the links edit holds the template's links" % name,
                   WEB_PATIENCE, 0.25)
        else:
            # The template's cells carry links to its own pages; web addresses are written over
            # them in the links edit, as a user types them.
            check(steps.set_text(view, "\n".join(links)), "%s: the links edit holds the web addresses" % name)
        if after:
            after(process, app)
        preview = steps.find_id(app, ctl.PREVIEW)
        check(preview is not None, "%s: the upper preview shows" % name)
        if preview is None:
            return
        # The project as the program holds it: the library's last template, with those links.
        source = os.path.join(data, sorted((f for f in os.listdir(data) if f.endswith(".sbp")), key=str.lower)[-1])
        check(not own or source.endswith(OWN_TEMPLATE + ".sbp"), "%s: the user's template is the library's last" % name)
        box = preview.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        fields = project_fields(sbptool, source)
        fields["links"] = json.dumps("\r\n".join(links))
        targets = cells(fields, box)
        check(targets, "%s: the project has a web link" % name)
        if not targets:
            return
        x, y, link = targets[len(targets) // 2]
        # A press counts once the upper preview plays the movie of the project as it now stands
        # (an older movie stays on show until a newer one has drawn, and opens its own links).
        expected = described(fields)
        if not expect(lambda: description_of(preview), expected, "%s: the upper preview plays the project" % name,
                      WEB_PATIENCE, 0.25):
            return
        # Pressed again only when the browser was not called: the click itself may go astray.
        # The browser's call is read once its line is written whole.
        line = steps.until(lambda: x_input.click(x, y), lambda: first_call(record), WEB_PATIENCE)
        check(line, "%s: a press on the cell at (%d, %d) starts the browser" % (name, x, y))
        if not line:
            return
        check(line[1:] == [link], "%s: the browser is asked for %s (got %s)" % (name, link, line[1:]))
        # The browser stays open; the program goes on at once.
        item = steps.find_id(app, f"MainMenu/{cmd.ID_WND_SHAPE}", showing_only=False)
        check(item is not None and steps.choose(app, "Window", cmd.ID_WND_SHAPE,
                                                lambda: states(item).contains(pyatspi.STATE_CHECKED)),
              "%s: the program answers while the browser runs" % name)
        try:
            os.kill(int(line[0]), signal.SIGTERM)
        except (OSError, ValueError):
            pass
    finally:
        end_session(process, work)


def main():
    program, sbptool = sys.argv[1], sys.argv[2]
    start_bus()
    for case in CASES:
        run(program, sbptool, *case)


if __name__ == "__main__":
    main()
    exit_with_report()

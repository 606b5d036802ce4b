#!/usr/bin/python3
"""A project whose caption and link are each one line of 1 MB, loaded through File > Load
Project... with real clicks and keys, leaves the navbar program answering: the text page's edits
hold the lines cut to their bound, the cut is reported once, and the file stays as it was.
Runs inside its own D-Bus session under an X server, as the accessibility test does.

Usage: ctest -R bs_long_text_gui_test (in the build folder)
"""
import os
import sys
import tempfile

import pyatspi

from common.ui.testing.atspi_support import (by_id, check, end_session, exit_with_report, expect, find, showing, start_bus,
                                             wait_for, wait_for_value)
from common.ui.testing import outside_steps as steps
from common.ui.testing.outside_steps import text_of
from common.ui.testing.patience import PATIENCE
from barsmith.ui.project_texts import write_project
from product_ids import barsmith as cmd

LINE = 1000000     # bytes in the long caption and link lines
BOUND = 2048       # bytes a line keeps in the edits
CUT_MESSAGE = "The button captions or links of this project are longer than a navigation bar can use"


def long_project(sbptool, path):
    """A fresh project from sbptool with its captions and links replaced by one long line each."""
    write_project(sbptool, path, b"C" * LINE + b"\r\nSecond", b"https://example.com/" + b"L" * (LINE - 20))


def is_chooser(obj):
    return obj.getRole() == pyatspi.ROLE_FILE_CHOOSER and showing(obj)


def main():
    program, sbptool = sys.argv[1], sys.argv[2]
    work = tempfile.mkdtemp(prefix="bs_long_")
    start_bus()
    app_process = None
    try:
        project = os.path.join(work, "long.sbp")
        long_project(sbptool, project)
        with open(project, "rb") as f:
            written = f.read()
        app_process, app = steps.start_navbar(program, work)
        if app is None or not steps.leave_library(app_process, app, apply=True):
            return
        ids = wait_for(lambda: (lambda m: m if "TextForm/btnt" in m and "MainMenu/File" in m else None)(by_id(app)),
                       PATIENCE, 0.25) or {}
        check("TextForm/btnt" in ids, "the text page shows")
        if "TextForm/btnt" not in ids:
            return

        # File > Load Project... with the mouse, then the path entered in the file chooser.
        if not steps.choose(app, "File", cmd.ID_FILE_LOAD, lambda: find(app, is_chooser)):
            return
        if not steps.file_chooser_enter(app, project):
            return

        frame = ids.get("MainDlg")
        expect(lambda: (frame.clear_cache(), frame.name)[1], "Tarnwick Bar Composer: long", "the project is loaded (title)",
               PATIENCE, 0.25)
        # The program answers: the edits hold the cut lines, read through the accessibility tree.
        ids = wait_for(lambda: (lambda m: m if "TextForm/btnu" in m else None)(by_id(app)), PATIENCE, 0.25) or {}
        captions, links = ids.get("TextForm/btnt"), ids.get("TextForm/btnu")
        check(captions is not None and links is not None, "the program answers: the edits are found")
        if captions is None or links is None:
            return
        want_captions = "C" * BOUND + "\nSecond"
        got, held = wait_for_value(lambda: text_of(captions), want_captions, PATIENCE, 0.25)
        check(got, "the captions' edit holds the first line cut to %d bytes and the second line "
              "(got %d characters)" % (BOUND, len(held or "")))
        want_links = "https://example.com/" + "L" * (BOUND - 20)
        got, held = wait_for_value(lambda: text_of(links), want_links, PATIENCE, 0.25)
        check(got, "the links' edit holds the line cut to %d bytes (got %d characters)" % (BOUND, len(held or "")))

        def logged():
            try:
                with open(os.path.join(work, "messages.log")) as f:
                    return f.read()
            except FileNotFoundError:
                return ""
        # The report comes; once it is there, it is the only one.
        _, report = wait_for_value(logged, lambda text: CUT_MESSAGE in text, PATIENCE, 0.25)
        check(report.count(CUT_MESSAGE) == 1 and report.count("\n----\n") == 1,
              "the cut is reported once, and nothing else (got %r)" % report[:300])
        with open(project, "rb") as f:
            check(f.read() == written, "the file is unchanged")
        check(app_process.poll() is None, "the program still runs")
    finally:
        end_session(app_process, work)


if __name__ == "__main__":
    main()
    exit_with_report()

#!/usr/bin/python3
"""The navbar program ends when its window closes: started as a real process per case, driven
with real keys and clicks through the X server, it must end by itself with exit code 0 and take
its web processes with it, whether the template library was left with Escape or applied,
after the export dialog was opened and closed, and through File > Exit or the close box.

Usage: ctest -R bs_exit_gui_test (in the build folder)
"""
import os
import subprocess
import sys
import tempfile
import time

from common.ui.testing.atspi_support import check, end_session, exit_with_report, start_bus, wait_for
from common.ui.testing import outside_steps as steps
from common.ui.testing.patience import PATIENCE
from common.ui.testing import x_input
from product_ids import barsmith as cmd
from common.ui.testing.window_controls import barsmith as ctl

TITLE = "Tarnwick Bar Composer: Untitled Document"


def open_and_close_export(process, app):
    if not steps.choose(app, "File", cmd.ID_FILE_EXPORT, lambda: steps.find_id(app, ctl.EXPORT_PREVIEW, 0)):
        return
    check(steps.key_in_window(process, "Export Button/Navbar to the Web", "Escape",
                              lambda: steps.find_id(app, "ExportDlg", 0) is None), "the export dialog closes")


def exit_by_menu(process, app):
    steps.choose(app, "File", cmd.ID_FILE_EXIT, lambda: process.poll() is not None)


def exit_by_close_box(process, app):
    def close():
        window = steps.window_titled(process, TITLE)
        if window is not None:
            x_input.request_close(window)
    check(steps.until(close, lambda: process.poll() is not None), "the close box ends the program")


# name, library applied, what is done before leaving, how the program is left
CASES = [
    ("Escape in the library, File > Exit", False, None, exit_by_menu),
    ("template applied, File > Exit", True, None, exit_by_menu),
    ("export dialog opened and closed, File > Exit", False, open_and_close_export, exit_by_menu),
    ("Escape in the library, close box", False, None, exit_by_close_box),
]


def run(program, name, apply, before, leave):
    print("case:", name)
    work = tempfile.mkdtemp(prefix="bs_exit_")
    process = None
    try:
        # A question before the export is answered No (no file dialog); one before closing,
        # if asked, Yes.
        process, app = steps.start_navbar(program, work, {"WG_MESSAGE_ANSWER": "no" if before else "yes"})
        if app is None or not steps.leave_library(process, app, apply):
            return
        main = steps.find_id(app, ctl.PREVIEW)  # the upper preview is there and showing
        check(main is not None, "%s: the main window shows its preview" % name)
        if before:
            before(process, app)
        web = wait_for(lambda: steps.web_processes(process.pid), PATIENCE, 0.25)
        check(web, "%s: the program runs web processes before it is left" % name)
        leave(process, app)
        try:
            code = process.wait(PATIENCE)
        except subprocess.TimeoutExpired:
            code = None
        check(code == 0, "%s: the program ends with exit code 0 (got %s)" % (name, code))
        if code != 0:
            with open(os.path.join(work, "program.log"), errors="replace") as f:
                print("program output:", f.read()[-6000:])
        if code is None:
            return
        started = time.monotonic()
        left = wait_for(lambda: not any(steps.alive(p) for p in web), PATIENCE, 0.05)
        print("  web processes gone %.2f s after the program" % (time.monotonic() - started))
        check(left, "%s: no web process outlives the program (%s)" % (name, [p for p in web if steps.alive(p)]))
    finally:
        end_session(process, work)


def main():
    program = sys.argv[1]
    start_bus()
    for case in CASES:
        run(program, *case)


if __name__ == "__main__":
    main()
    exit_with_report()

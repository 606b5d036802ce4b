#!/usr/bin/env python3
"""Installs the build into an empty prefix and runs the installed programs from there.

Checks: the programs, data, desktop entries, file types and icon are installed; the installed
btnforge starts (under the test's X server) and shows the default button; the installed
sbptool writes a movie, and its web export writes the summary page into the user's data
folder; nothing is written inside the prefix at run time.
"""
import os
import subprocess
import sys
import tempfile
import time

from PIL import Image

from common.ui.testing.patience import PATIENCE

BUILD = os.path.dirname(os.environ["WG_BIN_DIR"].rstrip("/"))
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAILED:", what)


def snapshot(root):
    """Every path under root with its size and modification time."""
    entries = {}
    for folder, dirs, files in os.walk(root):
        for name in dirs + files:
            path = os.path.join(folder, name)
            st = os.lstat(path)
            entries[os.path.relpath(path, root)] = (st.st_size, st.st_mtime_ns)
    return entries


def button_shown(shot):
    """True when the view (the window's middle rows, below the toolbar) shows a coloured
    button in its centre on a plain background: the default button is saturated blue."""
    img = Image.open(shot).convert("RGB")
    for y in range(100, 440, 2):
        background = img.getpixel((20, y))
        r, g, b = img.getpixel((350, y))
        if background != (0, 0, 0) and b > 150 and b - min(r, g) > 100:
            return True
    return False


def main():
    with tempfile.TemporaryDirectory(prefix="wg_install_") as tmp:
        prefix = os.path.join(tmp, "prefix")
        home = os.path.join(tmp, "home")
        os.makedirs(home)
        subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL)
        data = os.path.join(prefix, "share", "webgraphics")
        for rel in ["bin/btnforge", "bin/vnbtool", "bin/sbptool", "bin/barsmith",
                    "bin/player/host.html", "bin/player/ruffle/ruffle.js",
                    "share/webgraphics/templates/std/Vava 1/tmp1.vnb",
                    "share/webgraphics/lng/English.ini", "share/webgraphics/help/about2.htm",
                    "share/webgraphics/lib/expage.htt", "share/applications/btnforge.desktop",
                    "share/mime/packages/webgraphics.xml", "share/pixmaps/btnforge.png"]:
            check(os.path.exists(os.path.join(prefix, rel)), "installed: " + rel)
        # The generated library: categories beside the default design, each with its thumbnails,
        # and an empty folder for user templates.
        std = os.path.join(data, "templates", "std")
        categories = sorted(os.listdir(std))
        check(len(categories) >= 8, "installed template categories: %s" % categories)
        for name in categories:
            check(os.path.exists(os.path.join(std, name, "img21.gif")), "installed thumbnails of " + name)
        usr = os.path.join(data, "templates", "usr")
        check(os.path.isdir(usr) and not os.listdir(usr), "installed an empty templates/usr")

        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"), LC_ALL="C")
        env.pop("WG_PROFILE", None)
        os.makedirs(env["XDG_CONFIG_HOME"] + "/Vantor_Button_2")
        with open(env["XDG_CONFIG_HOME"] + "/Vantor_Button_2/Vantor Button.ini", "w") as f:
            f.write("[DefWnd]\nx=0\ny=0\ncx=1200\ncy=500\nzoom=0\n")  # the view keeps 700 pixels beside the template bar
        before = snapshot(prefix)

        out = os.path.join(tmp, "out")
        os.makedirs(out)
        movie = os.path.join(out, "bar.swf")
        r = subprocess.run([prefix + "/bin/sbptool", "movie", data + "/lib/Mint Flat.sbp", movie],
                           env=env, cwd=out, capture_output=True, text=True)
        check(r.returncode == 0, "sbptool movie: " + r.stderr)
        check(os.path.exists(movie) and open(movie, "rb").read(3) in (b"FWS", b"CWS"),
              "sbptool movie writes a movie")

        r = subprocess.run([prefix + "/bin/sbptool", "export", data + "/lib/Mint Flat.sbp",
                            os.path.join(out, "web")], env=env, cwd=out, capture_output=True, text=True)
        check(r.returncode == 0, "sbptool export: " + r.stderr)
        summary = os.path.join(env["XDG_DATA_HOME"], "barsmith", "lib", "expage.html")
        check(os.path.exists(summary), "the export's summary page is in the user's data folder")

        shot = os.path.join(tmp, "screen.png")
        program = subprocess.Popen([prefix + "/bin/btnforge"], env=env, cwd=out)
        shown = False
        try:
            deadline = time.monotonic() + PATIENCE
            while not shown and time.monotonic() < deadline and program.poll() is None:
                time.sleep(0.2)
                if subprocess.run(["/usr/bin/import", "-window", "root", shot],
                                  stderr=subprocess.DEVNULL).returncode == 0:
                    shown = button_shown(shot)
        finally:
            program.terminate()
            program.wait(timeout=PATIENCE)
        check(shown, "the installed btnforge shows the default button")
        if os.environ.get("WG_KEEP_SHOTS") and os.path.exists(shot):
            Image.open(shot).save(os.path.join(os.environ["WG_KEEP_SHOTS"], "installed.png"))

        after = snapshot(prefix)
        changed = sorted(p for p in set(before) | set(after) if before.get(p) != after.get(p))
        check(not changed, "nothing written inside the prefix: " + ", ".join(changed))

    if failures:
        sys.exit(1)
    print("install check passed")


if __name__ == "__main__":
    main()

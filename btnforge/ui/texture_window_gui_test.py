#!/usr/bin/python3
"""The Texture window used as a person would: the program runs on its own display and
accessibility bus, the tabs and tiles are chosen with real clicks of the mouse (through the X
server), and the tile list is read back from the screen. Each tab must list its own group's ten
tiles, drawn from the renderer's texture maps; the tab strip shows every tab; the list names
its items; and the document stores the group and tile chosen (saved with real keys, read back
by vnbtool).

Usage: ctest -R bf_texture_window_gui_test (in the build folder)
"""
import os
import subprocess
import sys
import tempfile

import pyatspi

from common.ui.testing.atspi_support import (by_id, centre, check, end_session, exit_with_report, description_of, expect,
                                             extents, find, screen, showing, start_bus, start_with_profile, states,
                                             wait_for, wait_for_value)
from common.ui.testing import outside_steps as steps
from common.ui.testing import x_input
from product_ids import btnforge as cmd
from common.ui.testing.window_controls import btnforge as ctl

GROUPS = ["Small", "Large", "Noise", "Artistic"]
TILE = 64
PREVIEW_W, PREVIEW_H = 60, 30  # the tile's top-left corner, centred in its 40-pixel item


def tile_pixel(maps, group, tile, x, y):
    """Grey level of the renderer's map: group g, tile t (from 0), row y, column x."""
    return maps[group * 10 * TILE * TILE + tile * TILE * TILE + y * TILE + x]


def preview_mismatch(shot, item, maps, group, tile):
    """None when the item on the screen shows tile `tile` of `group`, else what differs. The
    preview's outermost pixels carry its frame, so its inside is compared."""
    x, y, w, h = item
    left, top = x + w // 2 - PREVIEW_W // 2, y + h // 2 - PREVIEW_H // 2
    for py in range(1, PREVIEW_H - 1):
        for px in range(1, PREVIEW_W - 1):
            g = tile_pixel(maps, group, tile, px, py)
            got = shot.getpixel((left + px, top + py))
            if got != (g, g, g):
                return "pixel (%d, %d) of the preview is %r, the map has %d" % (px, py, got, g)
    return None


def main():
    program, maps_path, vnbtool = sys.argv[1:4]
    shots = sys.argv[4] if len(sys.argv) > 4 else None
    with open(maps_path, "rb") as f:
        maps = f.read()
    check(len(maps) == 4 * 10 * TILE * TILE, "the texture maps are four groups of ten tiles")
    # The groups' first tiles differ where the previews show them, so a list that keeps one
    # group's tiles cannot pass for another's.
    firsts = [bytes(tile_pixel(maps, g, 0, x, y) for y in range(PREVIEW_H) for x in range(PREVIEW_W)) for g in range(4)]
    check(len(set(firsts)) == 4, "the four groups' first tiles differ")

    work = tempfile.mkdtemp(prefix="bf_texture_")
    start_bus()
    app_process = None
    try:
        app_process, app = start_with_profile(program, "btnforge", work, "[DefWnd]\nx=0\ny=0\ncx=640\ncy=400\nzoom=0\n")
        if app is None:
            return
        ids = wait_for(lambda: (lambda m: m if f"MainMenu/{cmd.WindowTexture}" in m else None)(by_id(app)), step=0.25) or {}
        check(f"MainMenu/{cmd.WindowTexture}" in ids, "the Window menu's Texture item by id")
        if f"MainMenu/{cmd.WindowTexture}" not in ids:
            return
        ids[f"MainMenu/{cmd.WindowTexture}"].queryAction().doAction(0)
        found = wait_for(lambda: (lambda m: m if ctl.TEXTURE_TILES + "/10" in m else None)(by_id(app)), step=0.25) or {}
        strip, tiles = found.get(ctl.TEXTURE_TABS), found.get(ctl.TEXTURE_TILES)
        check(strip is not None and tiles is not None, "the Texture window's tabs and tile list by id")
        if strip is None or tiles is None:
            return
        check(tiles.getRole() == pyatspi.ROLE_LIST and tiles.name == "Texture", "the tile list is a list named Texture")
        items = [found.get("%s/%d" % (ctl.TEXTURE_TILES, n)) for n in range(1, 11)]
        check(all(i is not None and i.getRole() == pyatspi.ROLE_LIST_ITEM for i in items), "ten tiles as list items")
        check([i.name for i in items if i is not None] == ["Tile %d" % n for n in range(1, 11)],
              "the tiles named by number: %r" % [i.name for i in items if i is not None])

        # Every tab in the strip, none behind its scroll arrows.
        tabs = {}
        for name in GROUPS:
            tab = find(strip, lambda o, name=name: o.getRole() == pyatspi.ROLE_PAGE_TAB and o.name == name)
            check(tab is not None, "the %s tab" % name)
            tabs[name] = tab
        if None in tabs.values():
            return
        for name, tab in tabs.items():
            def whole(seen):
                (x, y, w, h), (sx, sy, sw, sh), shown = seen
                return shown and w > 0 and sx <= x and x + w <= sx + sw
            expect(lambda: (extents(tab), extents(strip), states(tab).contains(pyatspi.STATE_SHOWING)), whole,
                   "the %s tab shows whole in the strip (tab, strip, showing)" % name)

        # Each tab, chosen with a click, lists its own group's tiles.
        lx, ly, lw, lh = extents(tiles)
        for group in [2, 1, 3, 0]:
            name = GROUPS[group]
            chosen = steps.click_until(app, tabs[name], lambda: states(tabs[name]).contains(pyatspi.STATE_SELECTED))
            check(chosen, "the %s tab chosen by a click" % name)
            shot_path = os.path.join(shots or work, "texture_%s.png" % name.lower())

            def mismatch():
                """None when at least three whole tiles are in view, each showing its tile."""
                visible = [(n, extents(items[n])) for n in range(10)]
                visible = [(n, e) for n, e in visible if e[3] > 0 and e[1] >= ly and e[1] + e[3] <= ly + lh]
                if len(visible) < 3:
                    return "%d whole tiles in view, not three or more" % len(visible)
                shot = screen(shot_path)
                for n, e in visible:
                    why = preview_mismatch(shot, e, maps, group, n)
                    if why:
                        return "tile %d: %s" % (n + 1, why)
                return None
            listed, why = wait_for_value(mismatch, None, step=0.2)
            check(listed, "the %s tab lists the %s tiles (%s)" % (name, name, why))
            expect(lambda: (states(items[0]).contains(pyatspi.STATE_SHOWING), description_of(items[0])), (True, "selected"),
                   "the %s tab selects its first tile (showing, description)" % name)

        # A tile of the Noise group chosen with a click, then with keys, is what the document stores.
        steps.click_until(app, tabs["Noise"], lambda: states(tabs["Noise"]).contains(pyatspi.STATE_SELECTED))
        # Without a window manager a click gives no window the keyboard: the list asks for it
        # through the accessibility tree first, as a window manager's focus would.
        # The list takes the keys once a tile is clicked.
        steps.focus_object(tiles)
        picked = steps.click_until(app, items[3], lambda: description_of(tiles) == "4")
        check(picked, "the fourth tile chosen by a click (%r)" % description_of(tiles))
        expect(lambda: [description_of(i) for i in items], ["", "", "", "selected"] + [""] * 6,
               "the chosen tile alone is selected (the tiles' descriptions)")
        def list_key(key, want):
            """Presses `key` in the list until the tile `want` is chosen; the chosen tile is
            clicked first, which gives the list the keyboard and leaves the choice as it is."""
            def act():
                tiles.clear_cache()
                if tiles.description.isdigit():
                    x_input.click(*centre(items[int(tiles.description) - 1]))
                x_input.key(key)
            return steps.until(act, lambda: (tiles.clear_cache(), tiles.description)[1] == want, what=key)

        # The keys of a list: End goes to the last tile and scrolls it into view, Up one back.
        list_key("End", "10")

        def in_view(seen):
            chosen, (x, y, w, h) = seen
            return chosen == "10" and ly <= y and y + h <= ly + lh
        expect(lambda: (description_of(tiles), extents(items[9])), in_view,
               "End chooses the last tile, in view (the chosen tile, the last tile's place)")
        check(list_key("Up", "9"), "Up chooses the tile before (%r)" % description_of(tiles))

        # Saved with real keys into the chooser (Ctrl+S on the main frame), read back by vnbtool.
        saved = os.path.join(work, "noise.vnb")
        # The document takes the window's values on the main frame's next tick.
        view = ids["MainFrame/View"]

        def save():
            x_input.click(*centre(view))
            x_input.key("s", "ctrl")
        dialog = steps.until(save, lambda: find(app, lambda o: o.getRole() == pyatspi.ROLE_FILE_CHOOSER and showing(o)))
        check(dialog is not None, "Ctrl+S opens the save dialog")
        if dialog is None:
            return
        steps.file_chooser_enter(app, saved)

        def stored():
            """The texture group and tile the saved document holds, (None, None) before it is written."""
            if not os.path.exists(saved):
                return None, None
            info = subprocess.run([vnbtool, "info", saved], capture_output=True, text=True).stdout
            fields = dict(line.split()[1:3] for line in info.splitlines() if len(line.split()) >= 3)
            return fields.get("texture.group"), fields.get("texture.tile")
        expect(stored, ("2", "8"), "the project saved, storing the Noise group and its ninth tile (group, tile)",
               step=0.25)
    finally:
        end_session(app_process, work)


if __name__ == "__main__":
    main()
    exit_with_report()

#!/usr/bin/env bash
# vnbtool controls: the contact sheet of the owner-drawn controls, read back with Pillow, shows
# the pixel facts the windows rely on (grid rows, field edges, marker ends, hatches, dots, the
# pad's inner rectangle, the gradient's thumb and strip, the shape strip's items).
source "$(dirname "$0")/test_setup.sh"

"$bin/vnbtool" controls "$tmp/sheet.png" > "$tmp/layout.txt" || fail "controls"

/usr/bin/python3 - "$tmp" <<'PY' || fail "sheet pixels"
import colorsys, math, sys
from PIL import Image
tmp = sys.argv[1]
sheet = Image.open(f"{tmp}/sheet.png").convert("RGB")
place = {}
for line in open(f"{tmp}/layout.txt"):
    name, x, y, w, h = line.split()
    place[name] = tuple(map(int, (x, y, w, h)))

def px(name, x, y):
    X, Y, W, H = place[name]
    assert 0 <= x < W and 0 <= y < H, (name, x, y)
    return sheet.getpixel((X + x, Y + y))

def near(a, b, tol=1):
    return all(abs(p - q) <= tol for p, q in zip(a, b))

def hsl_rgb(h, s, l):  # hue 0..240 units of 1.5 degrees, s and l 0..240, rounded
    r, g, b = colorsys.hls_to_rgb(h / 240, l / 240, s / 240)
    return tuple(math.floor(c * 255 + 0.5) for c in (r, g, b))

# The grid: row 0 black to white, rows 1 and 12 at hues 60 and 40.
X, Y, W, H = place["grid"]
cw, ch = (W - 2) / 17, (H - 2) / 13
cell = lambda r, c: px("grid", int(1 + (c + 0.5) * cw), int(1 + (r + 0.5) * ch))
assert cell(0, 0) == (0, 0, 0), cell(0, 0)
assert cell(0, 16) == (255, 255, 255), cell(0, 16)
assert near(cell(1, 8), hsl_rgb(60, 240, 120)), cell(1, 8)
assert near(cell(12, 8), hsl_rgb(40, 240, 120)), cell(12, 8)

# The field: just inside its sunken edge the top row is black and the left column grey.
X, Y, W, H = place["field"]
for x in range(2, W - 2):
    assert max(px("field", x, 2)) <= 8, ("top", x, px("field", x, 2))
for y in range(2, H - 2):
    p = px("field", 2, y)
    if abs(y - H // 2) > 8:  # clear of the marker
        assert max(p) - min(p) <= 8, ("left", y, p)

# The hue marker's centre (the column whose arms above and below are black) at 2 % and 98 %.
def marker_column(name):
    X, Y, W, H = place[name]
    cy = H // 2
    cols = [x for x in range(W) if px(name, x, cy - 5) == (0, 0, 0) and px(name, x, cy + 5) == (0, 0, 0)]
    assert len(cols) == 1, (name, cols)
    return cols[0], W
for name, frac in (("hue_0", 0.02), ("hue_1", 0.98), ("hue_nan", 0.02)):
    col, W = marker_column(name)
    assert col == int(frac * W + 1e-9), (name, col)

# Disabled swatches and colour buttons are hatched: their colour and button face alternate.
face = (192, 192, 192)
for name, colour in (("swatch_disabled", (0x33, 0x66, 0xCC)), ("colorbutton_disabled", (255, 0, 0)),
                     ("hslbutton_disabled", (0, 0, 255))):
    X, Y, W, H = place[name]
    inner = [px(name, x, y) for y in range(3, H - 3) for x in range(3, W - 3)]
    assert inner.count(colour) > 20 and inner.count(face) > 40, name
for name in ("swatch", "colorbutton", "hslbutton"):
    X, Y, W, H = place[name]
    assert face not in [px(name, x, H // 2) for x in range(3, W - 3)], name

# A disabled marker slider is dotted in grey; an enabled one solid.
X, Y, W, H = place["marker_disabled"]
track = [px("marker_disabled", x, 5) for x in range(7, W - 7)]
assert track.count((128, 128, 128)) > 30 and track.count(face) > 30
assert all(px("marker", x, 5) == (0, 0, 0) for x in range(7, W - 7))

# The pad's inner rectangle at (3, 3) and at (13, 13).
for name, at in (("pad_0", 3), ("pad_1", 13), ("pad_nan", 3)):
    assert px(name, at, at) == (255, 255, 255), name
    assert px(name, at + 1, at + 1) == (200, 200, 200), name
    assert px(name, at - 1, at - 1) != (200, 200, 200), name

# The gradient: the thumb touches both ends; red in the middle of a hue strip round hue 0.
X, Y, W, H = place["gradient_hue_0"]
assert px("gradient_hue_0", 0, 0) == (0, 0, 0)
assert px("gradient_hue_1", W - 1, H - 1) == (255, 255, 255)
assert px("gradient_hue_1", W - 12, 0) == (0, 0, 0)
assert px("gradient_hue_0", W // 2, (H - 15) // 2 + 7) == (255, 0, 0)

# Shape item 11 shows the strip's last 100 pixels.
for y in range(25):
    for x in range(100):
        assert px("shape_item_11", 25 + x, 15 + y) == px("shapes_normal", 1000 + x, y), (x, y)

# Every painter drew something at 1 to 4 pixels.
assert sum(1 for n in place if n.startswith("tiny_")) == 32
PY

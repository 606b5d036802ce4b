#!/usr/bin/python3
"""Draws the button program's 400 x 400 splash picture (btnforge/res/splash.png)."""
import sys
from PIL import Image, ImageDraw, ImageFilter, ImageFont

W = H = 400
out = sys.argv[1] if len(sys.argv) > 1 else "splash.png"

img = Image.new("RGB", (W, H))
px = img.load()
for y in range(H):
    for x in range(W):
        t = y / (H - 1)
        px[x, y] = (int(236 - 40 * t), int(240 - 34 * t), int(246 - 10 * t))

def font(size, bold=True):
    name = "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"
    for base in ("/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/truetype/liberation/"):
        try:
            return ImageFont.truetype(base + name, size)
        except OSError:
            pass
    return ImageFont.load_default()

# Three stacked buttons, each a rounded slab with a soft shadow and a lit top edge.
buttons = [((70, 150, 330, 206), (40, 96, 200), "Home"),
           ((70, 222, 330, 278), (208, 72, 48), "Products"),
           ((70, 294, 330, 350), (44, 150, 80), "Contact")]
for (x0, y0, x1, y1), base, label in buttons:
    shadow = Image.new("L", (W, H), 0)
    ImageDraw.Draw(shadow).rounded_rectangle((x0 + 6, y0 + 8, x1 + 6, y1 + 8), 26, fill=110)
    shadow = shadow.filter(ImageFilter.GaussianBlur(6))
    img.paste((60, 60, 80), (0, 0), shadow)
    body = Image.new("RGB", (W, H))
    bp = body.load()
    for y in range(y0, y1 + 1):
        t = (y - y0) / (y1 - y0)
        k = 1.35 - 0.75 * t
        c = tuple(min(255, int(v * k + 30 * (1 - t))) for v in base)
        for x in range(x0, x1 + 1):
            bp[x, y] = c
    mask = Image.new("L", (W, H), 0)
    ImageDraw.Draw(mask).rounded_rectangle((x0, y0, x1, y1), 26, fill=255)
    img.paste(body, (0, 0), mask)
    gloss = Image.new("L", (W, H), 0)
    ImageDraw.Draw(gloss).rounded_rectangle((x0 + 8, y0 + 4, x1 - 8, (y0 + y1) // 2), 20, fill=70)
    img.paste((255, 255, 255), (0, 0), gloss.filter(ImageFilter.GaussianBlur(2)))
    d = ImageDraw.Draw(img)
    f = font(22)
    tw = d.textlength(label, font=f)
    d.text(((x0 + x1 - tw) / 2 + 1, (y0 + y1) / 2 - 13 + 1), label, font=f, fill=(0, 0, 0))
    d.text(((x0 + x1 - tw) / 2, (y0 + y1) / 2 - 13), label, font=f, fill=(255, 255, 255))

d = ImageDraw.Draw(img)
title = "Vantor Button"
f = font(40)
tw = d.textlength(title, font=f)
d.text(((W - tw) / 2 + 2, 58 + 2), title, font=f, fill=(170, 175, 190))
d.text(((W - tw) / 2, 58), title, font=f, fill=(30, 50, 110))
sub = "shaded web buttons"
f2 = font(16, bold=False)
sw = d.textlength(sub, font=f2)
d.text(((W - sw) / 2, 110), sub, font=f2, fill=(80, 90, 120))
d.rectangle((0, 0, W - 1, H - 1), outline=(120, 130, 150))
img.save(out, optimize=True)

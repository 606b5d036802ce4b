#!/usr/bin/env bash
# vnbtool export and batch: the shipped template exported as every type with the settings the
# options give, read back by Pillow; "vnbtool compose --unpremultiply" gives the same RGBA as
# a 32-bit PNG export; failures print the export's message and exit 1.
source "$(dirname "$0")/test_setup.sh"

x() { "$bin/vnbtool" export "$shipped" "$tmp/$@" || fail "export $*"; }
x p8.png --png-bits 8
x p24.png
x p32.png --png-bits 32
x plain.gif
x t32.gif --transparent 1 --gif-colours 32 --dither 0
x q.JPG --jpeg-quality 40
x a.bmp
x a.ico
x a.tga
x draft.png --draft
"$bin/vnbtool" compose "$shipped" "$tmp/composed.png" --unpremultiply || fail "compose"

/usr/bin/python3 - "$tmp" <<'PY' || fail "exported files"
import sys
from PIL import Image
t = sys.argv[1]
o = lambda n: Image.open(f"{t}/{n}")
assert o("p8.png").mode == "P" and len(o("p8.png").getpalette()) == 768
assert o("p24.png").mode == "RGB" and o("p32.png").mode == "RGBA"
assert list(o("p32.png").getdata()) == list(o("composed.png").convert("RGBA").getdata())
size = o("p24.png").size
for n in ("plain.gif", "t32.gif", "q.JPG", "a.bmp", "a.ico", "a.tga", "p32.png"):
    assert o(n).size == size, (n, o(n).size, size)
assert list(o("a.bmp").convert("RGB").getdata()) == list(o("p24.png").getdata())
assert list(o("a.tga").convert("RGB").getdata()) == list(o("p24.png").getdata())
assert o("q.JPG").format == "JPEG"
d = o("draft.png").size
assert d[0] > 3 * size[0] and d[1] > 3 * size[1], (d, size)
g = o("t32.gif")
assert g.info.get("transparency") == 0 and max(g.getdata()) < 32
alpha = o("p32.png").getchannel("A").getdata()
assert all((i == 0) == (a <= 29) for i, a in zip(g.getdata(), alpha))
assert open(f"{t}/t32.gif", "rb").read()[:6] == b"GIF89a"
assert open(f"{t}/plain.gif", "rb").read()[:6] == b"GIF87a"
PY

if "$bin/vnbtool" export "$shipped" "$tmp/a.jpeg" 2> "$tmp/err"; then fail "jpeg extension accepted"; fi
grep -qx "Unsuppoted file extension" "$tmp/err" || fail "message: $(cat "$tmp/err")"
if "$bin/vnbtool" export "$shipped" "$tmp/no/a.png" 2> "$tmp/err"; then fail "missing folder accepted"; fi
grep -qx "Can't open file $tmp/no/a.png for writing..." "$tmp/err" || fail "message: $(cat "$tmp/err")"
if "$bin/vnbtool" export "$shipped" "$tmp/a.png" --png-bits 16 2> /dev/null; then fail "bad option accepted"; fi

# Batch: the template has no navbar labels.
if "$bin/vnbtool" batch "$shipped" "$tmp" gif 2> "$tmp/err"; then fail "batch without labels"; fi
grep -q "Please define Navbar buttons before exporting." "$tmp/err" || fail "message: $(cat "$tmp/err")"
echo "vnbtool export: ok"

#!/usr/bin/env bash
# Checks `vnbtool compose` from outside: the composed default template read back by Pillow
# (size with the shadow margin, alpha plane, text on the button), un-premultiplied and draft
# pictures, one picture per navbar label, and refused input and output.
source "$(dirname "$0")/test_setup.sh"

"$bin/vnbtool" compose "$shipped" "$tmp/plain.png"
"$bin/vnbtool" compose "$shipped" "$tmp/unpre.png" --unpremultiply
"$bin/vnbtool" compose "$shipped" "$tmp/draft.png" --draft

# The same template with two navbar labels (label block at 8 + 195).
/usr/bin/python3 - "$shipped" "$tmp/labels.vnb" <<'PY'
import sys
data = bytearray(open(sys.argv[1], 'rb').read())
labels = b'Home\0About us\0\0'
data[8 + 195:8 + 195 + len(labels)] = labels
open(sys.argv[2], 'wb').write(data)
PY
mkdir "$tmp/labels"
"$bin/vnbtool" compose --labels "$tmp/labels.vnb" "$tmp/labels" > "$tmp/labels.out"
[ "$(cat "$tmp/labels.out")" = "$tmp/labels/label1.png
$tmp/labels/label2.png" ] || fail "label pictures: $(cat "$tmp/labels.out")"

/usr/bin/python3 - "$tmp" <<'PY' || fail "composed pictures"
import sys
from PIL import Image
tmp = sys.argv[1]
def load(name):
    im = Image.open(f'{tmp}/{name}')
    assert im.mode == 'RGBA', (name, im.mode)
    return im
plain, unpre, draft = load('plain.png'), load('unpre.png'), load('draft.png')
# 120 x 32 with the shadow on: the padded canvas.
assert plain.size == (130, 42), plain.size
assert unpre.size == (130, 42) and draft.size == (490, 138), (unpre.size, draft.size)
# The alpha plane does not depend on un-premultiplying; the button is opaque in its middle,
# the canvas corner is clear.
assert list(plain.getdata(3)) == list(unpre.getdata(3))
assert plain.getpixel((65, 21))[3] == 255
assert plain.getpixel((0, 0))[3] < 10
# Un-premultiplied: the shadow colour (grey 64) around the button; plain: blended into white.
assert unpre.getpixel((0, 0))[:3] == (64, 64, 64), unpre.getpixel((0, 0))
assert plain.getpixel((0, 0))[:3] == (255, 255, 255), plain.getpixel((0, 0))
# The white caption lies on the button, centred: white pixels in its middle band only.
def white(im, box):
    x0, y0, x1, y1 = box
    return sum(1 for y in range(y0, y1) for x in range(x0, x1)
               if im.getpixel((x, y))[:3] == (255, 255, 255) and im.getpixel((x, y))[3] == 255)
assert white(plain, (40, 12, 90, 32)) > 60, white(plain, (40, 12, 90, 32))
assert white(plain, (12, 12, 35, 32)) == 0  # (the right end carries the highlight)
l1, l2 = load('labels/label1.png'), load('labels/label2.png')
assert l1.size == l2.size == (130, 42)
assert list(l1.getdata(3)) == list(plain.getdata(3))
assert white(l2, (30, 12, 100, 32)) > white(l1, (30, 12, 100, 32)) > 30
PY

# Refused input and output: the reader's message, the writer's message, exit 1.
printf 'not a button' > "$tmp/bad.vnb"
if "$bin/vnbtool" compose "$tmp/bad.vnb" "$tmp/x.png" 2> "$tmp/err"; then fail "bad file accepted"; fi
grep -qx "Not Valid File Format" "$tmp/err" || fail "bad file message: $(cat "$tmp/err")"
if "$bin/vnbtool" compose "$shipped" "$tmp/no/such/dir/x.png" 2> "$tmp/err"; then fail "bad path"; fi
grep -qxF "Can't open file $tmp/no/such/dir/x.png for writing..." "$tmp/err" ||
  fail "write message: $(cat "$tmp/err")"
echo "vnbtool compose: ok"

#!/usr/bin/env bash
# vnbtool template: the 21 variants of the shipped default design, read back by Pillow; a
# second run writes the same bytes; the first document is the design itself.
source "$(dirname "$0")/test_setup.sh"

"$bin/vnbtool" template "$shipped" "$tmp/a/Vava" || fail "template"
"$bin/vnbtool" template "$shipped" "$tmp/b" || fail "template again"
[ "$(ls "$tmp/a/Vava" | wc -l)" = 42 ] || fail "file count"
for n in $(seq 1 21); do
  cmp -s "$tmp/a/Vava/img$n.gif" "$tmp/b/img$n.gif" || fail "img$n.gif differs between runs"
  cmp -s "$tmp/a/Vava/tmp$n.vnb" "$tmp/b/tmp$n.vnb" || fail "tmp$n.vnb differs between runs"
done
cmp "$tmp/a/Vava/tmp1.vnb" "$shipped" || fail "the first variant is not the design"

/usr/bin/python3 - "$tmp/a/Vava" <<'PY' || fail "thumbnails"
import struct, sys
from PIL import Image
d = sys.argv[1]
for n in range(1, 22):
    raw = open(f"{d}/img{n}.gif", "rb").read()
    assert raw[:6] == b"GIF87a", n
    im = Image.open(f"{d}/img{n}.gif")
    assert im.mode == "P" and len(im.getpalette()) == 768, n
    doc = open(f"{d}/tmp{n}.vnb", "rb").read()
    w, h = struct.unpack_from("<ii", doc, 12)
    j = (n - 1) % 7
    assert (w, h) == (120 - 2 * j, 32 - j), (n, w, h)
    assert im.size == (w + 10, h + 10), (n, im.size)
PY

rc=0
"$bin/vnbtool" template "$tmp/missing.vnb" "$tmp/c" 2> "$tmp/err" || rc=$?
[ "$rc" = 1 ] || fail "missing input: exit $rc"

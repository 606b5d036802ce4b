#!/usr/bin/env bash
# vnbtool render and sheet, read back by an independent decoder (Pillow): the shipped template
# renders at its size (four times in draft), alpha is the coverage (opaque inside, clear in the
# corners of the rounded shape), a fresh generator makes renders repeatable, refused files fail.
source "$(dirname "$0")/test_setup.sh"

w=$("$bin/vnbtool" info "$shipped" | awk '$2 == "image.width" {print $3}')
h=$("$bin/vnbtool" info "$shipped" | awk '$2 == "image.height" {print $3}')
"$bin/vnbtool" render "$shipped" "$tmp/a.png"
"$bin/vnbtool" render "$shipped" "$tmp/b.png"
cmp "$tmp/a.png" "$tmp/b.png" || fail "two renders with a fresh generator differ"
"$bin/vnbtool" render "$shipped" "$tmp/d.png" --draft --low-colour
"$bin/vnbtool" sheet "$tmp/s.png"

/usr/bin/python3 - "$tmp" "$w" "$h" <<'PY' || fail "pictures"
import sys
from PIL import Image
tmp, w, h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
a = Image.open(f"{tmp}/a.png")
assert a.mode == "RGBA" and a.size == (w, h), (a.mode, a.size)
assert a.getpixel((w // 2, h // 2))[3] == 255
assert a.getpixel((0, 0))[3] < 128
d = Image.open(f"{tmp}/d.png")
assert d.size == (4 * w, 4 * h), d.size
s = Image.open(f"{tmp}/s.png")
assert s.size[0] > s.size[1] > 100
PY

printf 'not a button' > "$tmp/bad.vnb"
if "$bin/vnbtool" render "$tmp/bad.vnb" "$tmp/x.png" 2> "$tmp/err"; then fail "bad file rendered"; fi
grep -q "Not Valid File Format" "$tmp/err" || fail "message for a bad file"
[ ! -e "$tmp/x.png" ] || fail "a picture was written for a bad file"
if "$bin/vnbtool" render "$shipped" 2> /dev/null; then fail "missing output accepted"; fi
if "$bin/vnbtool" render "$shipped" "$tmp/no/such/dir/x.png" 2> /dev/null; then fail "unwritable output accepted"; fi

# A render that cannot be written whole fails and leaves the previous picture as it was, with
# no partial file beside it: a disk that fills up (a file-size limit, with the signal ignored
# so that the write fails), a render killed halfway (the same limit, the signal left to kill),
# and, where permissions hold (not as root), a folder that takes no new file.
mkdir "$tmp/keep"
cp "$tmp/a.png" "$tmp/keep/a.png"
if (ulimit -f 1 && trap '' XFSZ && "$bin/vnbtool" render "$shipped" "$tmp/keep/a.png" --draft 2> "$tmp/err"); then
  fail "a render past the disk's room succeeded"
fi
grep -q "cannot write" "$tmp/err" || fail "message for a write that ran out of room"
cmp "$tmp/a.png" "$tmp/keep/a.png" || fail "a failed write changed the previous picture"
[ "$(ls "$tmp/keep")" = a.png ] || fail "a failed write left files behind: $(ls "$tmp/keep")"
if { (ulimit -f 1 && "$bin/vnbtool" render "$shipped" "$tmp/keep/a.png" --draft); } 2> /dev/null; then
  fail "a killed render succeeded"
fi
cmp "$tmp/a.png" "$tmp/keep/a.png" || fail "a killed render changed the previous picture"
rm -f "$tmp"/keep/a.png.*
if [ "$(id -u)" -ne 0 ]; then
  chmod a-w "$tmp/keep"
  if "$bin/vnbtool" render "$shipped" "$tmp/keep/a.png" 2> "$tmp/err"; then fail "a closed folder took the render"; fi
  chmod u+w "$tmp/keep"
  grep -q "cannot create" "$tmp/err" || fail "message for a folder that takes no file"
  cmp "$tmp/a.png" "$tmp/keep/a.png" || fail "a refused write changed the previous picture"
fi
# A render that succeeds replaces the picture whole and leaves nothing beside it.
"$bin/vnbtool" render "$shipped" "$tmp/keep/a.png" --draft
/usr/bin/python3 -c "import sys; from PIL import Image; assert Image.open(sys.argv[1]).size == (4 * int(sys.argv[2]), 4 * int(sys.argv[3]))" \
  "$tmp/keep/a.png" "$w" "$h" || fail "the replaced picture"
[ "$(ls "$tmp/keep")" = a.png ] || fail "a render left files behind: $(ls "$tmp/keep")"
echo ok

#!/usr/bin/env bash
# vnbtool load: images of every kind come out as RGBA PNGs that match Pillow's decoding
# (palettes expanded, a GIF's transparent index as alpha 0); a file the reader refuses
# prints the reader's message and exits 1, as does an unknown extension. Into a GIF, a
# picture goes the export's way: the same bytes as exporting a button of those pixels.
source "$(dirname "$0")/test_setup.sh"

/usr/bin/convert -size 13x7 gradient:red-blue -colors 16 -transparent "$(/usr/bin/convert -size 13x7 gradient:red-blue -colors 16 -format '%[pixel:p{0,0}]' info:)" "$tmp/a.gif"
/usr/bin/convert -size 13x7 gradient:red-blue -depth 8 -compress LZW "$tmp/b.TIF"
/usr/bin/convert -size 13x7 gradient:red-blue -alpha set -channel A -evaluate set 40% "$tmp/c.tga"
for f in a.gif b.TIF c.tga; do
  "$bin/vnbtool" load "$tmp/$f" "$tmp/$f.png" || fail "load $f"
done

/usr/bin/python3 - "$tmp" <<'PY' || fail "pixels differ from Pillow's"
import sys
from PIL import Image
tmp = sys.argv[1]
for name in ("a.gif", "b.TIF", "c.tga"):
    ours = Image.open(f"{tmp}/{name}.png")
    ref = Image.open(f"{tmp}/{name}").convert("RGBA")
    assert ours.mode == "RGBA" and ours.size == ref.size, (name, ours.mode, ours.size)
    assert list(ours.getdata()) == list(ref.getdata()), name
assert Image.open(f"{tmp}/a.gif.png").getpixel((0, 0))[3] == 0
PY

for opts in "" "--gif-colours 32 --dither 0" "--gif-colours 128 --dither 1"; do
  # shellcheck disable=SC2086
  "$bin/vnbtool" export "$shipped" "$tmp/exported.gif" $opts || fail "export $opts"
  "$bin/vnbtool" export "$shipped" "$tmp/exported.png" || fail "export png"
  # shellcheck disable=SC2086
  "$bin/vnbtool" load "$tmp/exported.png" "$tmp/loaded.GIF" $opts || fail "load into gif $opts"
  cmp -s "$tmp/exported.gif" "$tmp/loaded.GIF" || fail "load into gif differs from the export: $opts"
done
for bad in "--gif-colours 100" "--dither 2" "--png-bits 8" "--dither"; do
  # shellcheck disable=SC2086
  rc=0; "$bin/vnbtool" load "$tmp/b.TIF" "$tmp/y.gif" $bad 2> /dev/null || rc=$?
  [ "$rc" = 2 ] || fail "option $bad: exit $rc"
done
rc=0; "$bin/vnbtool" load "$tmp/b.TIF" "$tmp/y.png" --dither 1 2> /dev/null || rc=$?
[ "$rc" = 2 ] || fail "GIF option with a PNG output: exit $rc"
[ ! -e "$tmp/y.gif" ] && [ ! -e "$tmp/y.png" ] || fail "output written on a usage error"

head -c 20 "$tmp/a.gif" > "$tmp/cut.gif"
printf 'GIF89a\x05\x00\x05\x00\x00\x00\x00\x3b' > "$tmp/none.gif"
if "$bin/vnbtool" load "$tmp/none.gif" "$tmp/x.png" 2> "$tmp/err"; then fail "a GIF without image loaded"; fi
grep -qx "Error reading GIF file" "$tmp/err" || fail "message: $(cat "$tmp/err")"
if "$bin/vnbtool" load "$tmp/a.gif" "$tmp/x.png" extra 2> /dev/null; then fail "extra argument accepted"; fi
cp "$tmp/a.gif" "$tmp/a.webp"
if "$bin/vnbtool" load "$tmp/a.webp" "$tmp/x.png" 2> /dev/null; then fail "unknown extension loaded"; fi
[ ! -e "$tmp/x.png" ] || fail "output written for a refused file"
echo "vnbtool load: ok"

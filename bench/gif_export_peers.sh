#!/bin/sh
# Side-by-side run of our GIF export stages (octree quantise + map + encode) against
# ImageMagick (-colors 256, with and without dither) and gifsicle -O0 on the same
# 1024 x 1024 picture; prints seconds, the ratios and the PSNR of each result.
# Then whole processes on that picture and on any pictures given: `vnbtool load PICTURE
# OUT.gif` (reading the picture, the export's quantiser and GIF encoder) against
# ImageMagick's convert, both reading the file and writing the GIF.
#   bench/gif_export_peers.sh [build dir] [PICTURE...]   (default: build)
set -eu
build=${1:-build}
[ $# -gt 0 ] && shift
bench="$build/bin/gif_export_bench"
vnbtool="$build/bin/vnbtool"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$bench" --write-input "$work/in.png"

best() {  # best of three runs of a command, in seconds
  b=""
  for i in 1 2 3; do
    s=$(date +%s.%N); "$@" >/dev/null 2>&1; e=$(date +%s.%N)
    t=$(echo "$e - $s" | bc -l)
    if [ -z "$b" ] || [ "$(echo "$t < $b" | bc -l)" = 1 ]; then b=$t; fi
  done
  echo "$b"
}

ours() {  # best total of three runs of our export, in seconds
  b=""
  for i in 1 2 3; do
    t=$("$bench" --export "$@" | awk '{print $NF}')
    if [ -z "$b" ] || [ "$(echo "$t < $b" | bc -l)" = 1 ]; then b=$t; fi
  done
  echo "$b"
}

# ImageMagick's time includes decoding the PNG; measure that alone to subtract it.
decode=$(best /usr/bin/convert "$work/in.png" "$work/in.ppm")
ours_plain=$(ours "$work/ours.gif")
ours_dither=$(ours "$work/ours_dither.gif" --dither)
im_plain=$(best /usr/bin/convert "$work/in.png" -dither None -colors 256 "$work/im.gif")
im_dither=$(best /usr/bin/convert "$work/in.png" -dither FloydSteinberg -colors 256 "$work/im_dither.gif")
"$bench" --export "$work/ours.gif" | sed 's/^/ours, no dither, stages: /'
gifsicle_t=$(best /usr/bin/gifsicle -O0 "$work/ours.gif" -o "$work/gifsicle.gif")

psnr() {  # result [original (default: the bench picture)]
  /usr/bin/python3 - "${2:-$work/in.png}" "$1" <<'PY'
import sys, math
from PIL import Image
a = Image.open(sys.argv[1]).convert('RGB').tobytes()
b = Image.open(sys.argv[2]).convert('RGB').tobytes()
se = sum((x - y) * (x - y) for x, y in zip(a, b))
print('%.2f' % (10 * math.log10(255 * 255 * len(a) / se)) if se else 'inf')
PY
}

printf '%-34s %9s %9s %8s %9s\n' "run" "seconds" "peer/ours" "PSNR dB" "bytes"
row() { printf '%-34s %9.4f %9s %8s %9s\n' "$1" "$2" "$3" "$(psnr "$4" "${5:-}")" "$(stat -c %s "$4")"; }
ratio() { echo "scale=2; $1 / $2" | bc -l; }
row "ours, no dither" "$ours_plain" "" "$work/ours.gif"
row "ImageMagick -dither None" "$im_plain" "$(ratio "$im_plain" "$ours_plain")" "$work/im.gif"
row "ours, dither" "$ours_dither" "" "$work/ours_dither.gif"
row "ImageMagick -dither FloydSteinberg" "$im_dither" "$(ratio "$im_dither" "$ours_dither")" "$work/im_dither.gif"
row "gifsicle -O0 (re-encode ours)" "$gifsicle_t" "" "$work/gifsicle.gif"
echo "ImageMagick's times include decoding the PNG: $decode s on its own."
echo "ours.gif sha256: $(sha256sum "$work/ours.gif" | cut -c1-16)  ours_dither.gif: $(sha256sum "$work/ours_dither.gif" | cut -c1-16)"

echo
echo "Whole processes, reading the picture and writing the GIF (256 colours):"
printf '%-34s %9s %9s %8s %9s\n' "run" "seconds" "peer/ours" "PSNR dB" "bytes"
for picture in "$work/in.png" "$@"; do
  echo "$(basename "$picture"):"
  t_plain=$(best "$vnbtool" load "$picture" "$work/load.gif" --dither 0)
  t_dither=$(best "$vnbtool" load "$picture" "$work/load_dither.gif" --dither 1)
  t_im=$(best /usr/bin/convert "$picture" -dither None -colors 256 "$work/im_whole.gif")
  t_im_dither=$(best /usr/bin/convert "$picture" -dither FloydSteinberg -colors 256 "$work/im_whole_dither.gif")
  row "vnbtool load, no dither" "$t_plain" "" "$work/load.gif" "$picture"
  row "convert -dither None" "$t_im" "$(ratio "$t_im" "$t_plain")" "$work/im_whole.gif" "$picture"
  row "vnbtool load, dither" "$t_dither" "" "$work/load_dither.gif" "$picture"
  row "convert -dither FloydSteinberg" "$t_im_dither" "$(ratio "$t_im_dither" "$t_dither")" "$work/im_whole_dither.gif" "$picture"
done

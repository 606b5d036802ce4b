#!/usr/bin/python3
"""Writes the malformed image files kept in malformed/: truncated headers, huge sizes, bad
codes, palette and run overruns. Run once; the files are kept in the repository."""
import io
import os
import struct
import subprocess
import zlib

from PIL import Image

out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "malformed")
os.makedirs(out, exist_ok=True)


def put(name, data):
    open(os.path.join(out, name), "wb").write(bytes(data))


def encoded(fmt, img, **kw):
    b = io.BytesIO()
    img.save(b, fmt, **kw)
    return b.getvalue()


small = Image.new("RGB", (16, 8), (10, 200, 30))
for x in range(16):
    small.putpixel((x, x % 8), (x * 15, 0, 255 - x * 15))

# BMP
bmp = encoded("BMP", small)
put("bmp_truncated_header.bmp", bmp[:20])
put("bmp_truncated_pixels.bmp", bmp[:len(bmp) - 40])
put("bmp_huge.bmp", bmp[:18] + struct.pack("<ii", 40000, 40000) + bmp[26:])
put("bmp_negative_resolution.bmp", bmp[:38] + struct.pack("<ii", -2**31, 2**31 - 1) + bmp[46:])
put("bmp_bad_bits.bmp", bmp[:28] + struct.pack("<H", 7) + bmp[30:])
# RLE8 4x2 image: a run of 255 pixels, a delta far outside, then a literal past the row.
rle_info = struct.pack("<IiiHHIIiiII", 40, 4, 2, 1, 8, 1, 0, 0, 0, 2, 0)
rle_pal = bytes([0, 0, 0, 0, 255, 255, 255, 0])
rle_data = bytes([255, 1, 0, 2, 200, 200, 0, 5, 1, 1, 1, 1, 1, 0, 0, 1])
rle_off = 14 + 40 + len(rle_pal)
put("bmp_rle_overrun.bmp", b"BM" + struct.pack("<IHHI", rle_off + len(rle_data), 0, 0, rle_off) + rle_info + rle_pal + rle_data)
# 8-bit with a colour count far beyond 256 entries.
pal_info = struct.pack("<IiiHHIIiiII", 40, 2, 2, 1, 8, 0, 0, 0, 0, 100000, 0)
put("bmp_palette_overrun.bmp", b"BM" + struct.pack("<IHHI", 0, 0, 0, 0) + pal_info + bytes(1024) + bytes(8))

# TGA
tga = encoded("TGA", small)
put("tga_truncated.tga", tga[:len(tga) // 2])
put("tga_huge.tga", tga[:12] + struct.pack("<HH", 65535, 65535) + tga[16:])
put("tga_bad_type.tga", tga[:2] + bytes([7]) + tga[3:])
# RLE true colour 2x2: one packet of 128 pixels, far past the image.
put("tga_rle_overrun.tga", bytes([0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 24, 0, 0xFF, 1, 2, 3]))

# ICO
ico = open(os.path.join(out, "..", "..", "fuzz_seeds", "ico_reader_fuzz", "ours_8.ico"), "rb").read()
put("ico_truncated.ico", ico[:60])
put("ico_offset_beyond.ico", ico[:18] + struct.pack("<I", 0x7FFFFFF0) + ico[22:])

# PCX
pcx = encoded("PCX", small)
put("pcx_not_pcx.pcx", bytes([11]) + pcx[1:])
put("pcx_truncated.pcx", pcx[:140])
head = bytearray(pcx[:128])
head[3] = 8; head[65] = 1; struct.pack_into("<HHHHH", head, 4, 0, 0, 3, 0, 0); struct.pack_into("<H", head, 66, 4)
put("pcx_run_spans_end.pcx", bytes(head) + bytes([0xFF, 7]))
put("pcx_bad_colormap.pcx", bytes(head) + bytes([0xC4, 7]) + bytes(800))

# PNG
png = encoded("PNG", small)
ihdr_at = 8 + 8
def png_with_size(w, h):
    body = struct.pack(">II", w, h) + png[ihdr_at + 8:ihdr_at + 13]
    return png[:ihdr_at] + body + struct.pack(">I", zlib.crc32(b"IHDR" + body)) + png[ihdr_at + 17:]
put("png_huge.png", png_with_size(100000, 100000))
put("png_truncated.png", png[:len(png) - 30])
bad_crc = bytearray(png); bad_crc[ihdr_at + 13] ^= 0xFF
put("png_bad_crc.png", bad_crc)
# A text chunk that claims a gigabyte: refused before the library allocates it.
put("png_huge_text.png", png[:ihdr_at + 17] + struct.pack(">I", 0x40000000) + b"tEXtdate:create\0")

# JPEG
jpg = encoded("JPEG", small, quality=90)
put("jpeg_truncated.jpg", jpg[:len(jpg) - 100])
sof = jpg.index(b"\xff\xc0")
put("jpeg_huge.jpg", jpg[:sof + 5] + struct.pack(">HH", 65500, 65500) + jpg[sof + 9:])
put("jpeg_not_jpeg.jpg", b"\x00\x01" + jpg[2:])

# TIFF
tif = encoded("TIFF", small)
put("tiff_truncated.tif", tif[:len(tif) // 2])
put("tiff_not_tiff.tif", b"XX" + tif[2:])
huge = Image.new("L", (4, 4))
tif_huge = bytearray(encoded("TIFF", huge))
# Patch ImageWidth and ImageLength (SHORT or LONG) in the first directory.
ifd = struct.unpack_from("<I", tif_huge, 4)[0]
for i in range(struct.unpack_from("<H", tif_huge, ifd)[0]):
    e = ifd + 2 + 12 * i
    tag, typ = struct.unpack_from("<HH", tif_huge, e)
    if tag in (256, 257):
        struct.pack_into("<HHII", tif_huge, e, tag, 4, 1, 60000)
put("tiff_huge.tif", tif_huge)

# GIF
gif = encoded("GIF", small.convert("P"))
put("gif_truncated_header.gif", gif[:9])
put("gif_no_image.gif", gif[:13 + 3 * (2 << (gif[10] & 7))] + b"\x3b")
desc = gif.index(b"\x2c", 13 + 3 * (2 << (gif[10] & 7)))
put("gif_huge.gif", gif[:desc + 5] + struct.pack("<HH", 65535, 65535) + gif[desc + 9:])
put("gif_zero_width.gif", gif[:desc + 5] + struct.pack("<HH", 0, 8) + gif[desc + 9:])
print("written to", out)

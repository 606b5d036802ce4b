#!/usr/bin/python3
"""Writes sample files of every reader variant with ImageMagick and Pillow (and a few made
field by field here), decodes each one with Pillow (ImageMagick where Pillow misreads the
variant) and writes what the decoder sees as raw RGBA beside it.

Usage: reader_samples.py OUTDIR
Writes OUTDIR/manifest.txt: one line per sample, "FILE TOLERANCE CHECK_ALPHA".
"""
import os
import struct
import subprocess
import sys
import zlib

from PIL import Image

CONVERT = "/usr/bin/convert"
out = sys.argv[1]
W, H = 37, 23  # odd sizes: rows need padding in every format


def path(name):
    return os.path.join(out, name)


def sources():
    rgb = Image.new("RGB", (W, H))
    rgba = Image.new("RGBA", (W, H))
    for y in range(H):
        for x in range(W):
            rgb.putpixel((x, y), (x * 7 % 256, y * 11 % 256, (x * y) % 256))
            rgba.putpixel((x, y), (x * 7 % 256, y * 11 % 256, 200 - x * 3, (x * 13 + y * 5) % 256))
    pal16 = Image.new("P", (W, H))
    pal16.putpalette([v for i in range(16) for v in (i * 16, 255 - i * 16, (i * 97) % 256)])
    pal4 = Image.new("P", (W, H))
    pal4.putpalette([0, 0, 0, 255, 0, 0, 0, 255, 0, 20, 40, 250])
    for y in range(H):
        for x in range(W):
            pal16.putpixel((x, y), (x // 3 + y) % 16)
            pal4.putpixel((x, y), (x + y // 2) % 4)
    rgb.save(path("src_rgb.png"))
    rgba.save(path("src_rgba.png"))
    pal16.save(path("src_16c.png"))
    pal4.save(path("src_4c.png"))
    rgb.convert("L").save(path("src_grey.png"))
    rgb.convert("1").save(path("src_bw.png"))


def im(src, *args):
    """ImageMagick: the options, then the output name with an optional FORMAT: prefix."""
    *opts, target = args
    prefix, _, name = target.rpartition(":")
    subprocess.run([CONVERT, path(src), *opts, (prefix + ":" if prefix else "") + path(name)], check=True)
    return name


def pil(src, name, **kw):
    Image.open(path(src)).save(path(name), **kw)
    return name


def top_down_bmp(src, name):
    """A 24-bit BMP with a negative height and its rows stored top first."""
    data = bytearray(open(path(src), "rb").read())
    off = struct.unpack_from("<I", data, 10)[0]
    w, h = struct.unpack_from("<ii", data, 18)
    stride = (w * 3 + 3) & ~3
    rows = [data[off + i * stride: off + (i + 1) * stride] for i in range(h)]
    data[off:off + stride * h] = b"".join(reversed(rows))
    struct.pack_into("<i", data, 22, -h)
    open(path(name), "wb").write(data)
    return name


def bmp32_plain(src, name):
    """A 32-bit BMP without compression (BI_RGB), the fourth byte unused."""
    img = Image.open(path(src)).convert("RGB")
    stride = img.width * 4
    pixels = bytearray()
    for y in range(img.height - 1, -1, -1):
        for x in range(img.width):
            r, g, b = img.getpixel((x, y))
            pixels += bytes((b, g, r, 0))
    header = struct.pack("<IiiHHIIiiII", 40, img.width, img.height, 1, 32, 0, len(pixels), 2835, 2835, 0, 0)
    fileheader = b"BM" + struct.pack("<IHHI", 14 + 40 + len(pixels), 0, 0, 54)
    open(path(name), "wb").write(fileheader + header + pixels)
    return name


def bmp_rle4(name):
    """A 4-bit BMP with RLE4 data: encoded runs and literal runs, rows ending in EOL."""
    pal = bytes(v for i in range(16) for v in (i * 16, 255 - i * 16, (i * 37) % 256, 0))
    data = bytearray()
    for y in range(H):
        row = [((x // 5) + y) % 16 for x in range(W)]
        x = 0
        while x < W:
            n = 1
            while x + n < W and row[x + n] == row[x] and n < 255:
                n += 1
            if n >= 3 or W - x < 3:
                data += bytes([n, row[x] << 4 | row[x]])
                x += n
            else:  # a literal run of 3 or 4 pixels
                lit = row[x:x + min(4, W - x)]
                packed = bytes((lit[i] << 4) | (lit[i + 1] if i + 1 < len(lit) else 0) for i in range(0, len(lit), 2))
                data += bytes([0, len(lit)]) + packed + (b"\0" if len(packed) % 2 else b"")
                x += len(lit)
        data += b"\0\0"
    data += b"\0\1"
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 4, 2, len(data), 2835, 2835, 16, 0)
    off = 14 + 40 + len(pal)
    open(path(name), "wb").write(b"BM" + struct.pack("<IHHI", off + len(data), 0, 0, off) + info + pal + data)
    return name


def tga_16(name):
    """A 16-bit true-colour TGA (5-5-5) with one attribute bit."""
    img = Image.open(path("src_rgba.png"))
    pixels = bytearray()
    for y in range(H - 1, -1, -1):
        for x in range(W):
            r, g, b, a = img.getpixel((x, y))
            v = (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3) | (0x8000 if a >= 128 else 0)
            pixels += struct.pack("<H", v)
    header = bytes([0, 0, 2, 0, 0, 0, 0, 0]) + struct.pack("<HHHH", 0, 0, W, H) + bytes([16, 1])
    open(path(name), "wb").write(header + pixels)
    return name


def pcx_planar(name, planes):
    """A PCX file of 1-bit planes combined into 2^planes colours, run-length encoded."""
    rows = []
    bpl = ((W + 15) // 16) * 2
    for y in range(H):
        index = [((x // 3) + y) % (1 << planes) for x in range(W)]
        line = bytearray()
        for p in range(planes):
            bits = bytearray(bpl)
            for x in range(W):
                if index[x] >> p & 1:
                    bits[x // 8] |= 0x80 >> (x % 8)
            line += bits
        rows.append(line)
    enc = bytearray()
    for line in rows:
        i = 0
        while i < len(line):
            n = 1
            while i + n < len(line) and line[i + n] == line[i] and n < 63:
                n += 1
            if n > 1 or line[i] >= 0xC0:
                enc += bytes([0xC0 | n, line[i]])
            else:
                enc.append(line[i])
            i += n
    pal = bytes(v for i in range(16) for v in (i * 15, (i * 70) % 256, 255 - i * 9))
    head = bytearray(128)
    head[0:4] = bytes([10, 5, 1, 1])
    struct.pack_into("<HHHHHH", head, 4, 0, 0, W - 1, H - 1, 72, 72)
    head[16:64] = pal
    head[65] = planes
    struct.pack_into("<HH", head, 66, bpl, 1)
    open(path(name), "wb").write(bytes(head) + enc)
    return name


def raw_png(name, depth, color_type, plte=None, interlace=False):
    """A PNG written field by field: grey or palette samples of the given depth."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    levels = (1 << depth) - 1
    raw = bytearray()
    for y in range(H):
        bits = 0
        acc = 0
        row = bytearray()
        for x in range(W):
            acc = (acc << depth) | ((x + 3 * y) % (levels + 1))
            bits += depth
            if bits == 8:
                row.append(acc)
                acc = bits = 0
        if bits:
            row.append(acc << (8 - bits))
        raw += b"\0" + row
    ihdr = struct.pack(">IIBBBBB", W, H, depth, color_type, 0, 0, 0)
    body = chunk(b"IHDR", ihdr)
    if plte:
        body += chunk(b"PLTE", bytes(plte))
    body += chunk(b"IDAT", zlib.compress(bytes(raw))) + chunk(b"IEND", b"")
    open(path(name), "wb").write(b"\x89PNG\r\n\x1a\n" + body)
    return name


def main():
    os.makedirs(out, exist_ok=True)
    sources()
    cases = [  # (file, tolerance, compare alpha)
        (im("src_rgb.png", "BMP3:bmp_24.bmp"), 0, False),
        (im("src_16c.png", "-type", "Palette", "BMP3:bmp_8.bmp"), 0, False),
        (im("src_4c.png", "-type", "Palette", "BMP3:bmp_4.bmp"), 0, False),
        (im("src_bw.png", "-type", "Bilevel", "BMP3:bmp_1.bmp"), 0, False),
        (im("src_16c.png", "-type", "Palette", "-compress", "RLE", "BMP3:bmp_rle8.bmp"), 0, False),
        (im("src_rgb.png", "-define", "bmp:subtype=RGB565", "BMP:bmp_565.bmp"), 7, False),
        (im("src_rgb.png", "-define", "bmp:subtype=RGB555", "BMP:bmp_555.bmp"), 7, False),
        (im("src_rgba.png", "BMP:bmp_32_bitfields.bmp"), 0, False),
        (top_down_bmp("bmp_24.bmp", "bmp_top_down.bmp"), 0, False),
        (bmp_rle4("bmp_rle4.bmp"), 0, False),
        (bmp32_plain("src_rgb.png", "bmp_32_plain.bmp"), 0, False),
        (im("src_rgb.png", "tga_24.tga"), 0, False),
        (im("src_rgb.png", "-compress", "RLE", "tga_24_rle.tga"), 0, False),
        (im("src_rgba.png", "tga_32.tga"), 0, True),
        (im("src_rgba.png", "-compress", "RLE", "tga_32_rle.tga"), 0, True),
        (im("src_16c.png", "-type", "Palette", "tga_8_mapped.tga"), 0, False),
        (im("src_grey.png", "-type", "Grayscale", "tga_grey.tga"), 0, False),
        (pil("src_rgb.png", "tga_pil_rle.tga", compression="tga_rle"), 0, False),
        (tga_16("tga_16.tga"), 7, False),  # 5-bit channels shifted up by 3; Pillow ignores the alpha bit
        (pil("src_rgba.png", "tga_pil_top.tga", orientation=1), 0, True),
        (im("src_rgba.png", "-resize", "32x32!", "ico_32.ico"), 0, True),
        (im("src_16c.png", "-resize", "16x16!", "-type", "Palette", "-colors", "16", "ico_pal.ico"), 0, False),
        (pil("src_rgba.png", "ico_png.ico", sizes=[(37, 23)]), 0, True),
        (im("src_rgba.png", "-resize", "256x256!", "ico_256.ico"), 0, True),
        (im("src_rgb.png", "pcx_24.pcx"), 0, False),
        (im("src_16c.png", "-type", "Palette", "pcx_8.pcx"), 0, False),
        (im("src_bw.png", "-type", "Bilevel", "pcx_1.pcx"), 0, False),
        (im("src_4c.png", "-type", "Palette", "-colors", "4", "pcx_pal4.pcx"), 0, False),
        (pcx_planar("pcx_planar4.pcx", 4), 0, False, "magick"),  # Pillow reads planar PCX as 0
        (pcx_planar("pcx_planar2.pcx", 2), 0, False, "magick"),
        (im("src_16c.png", "PNG8:png_pal8.png"), 0, False),
        (im("src_4c.png", "-define", "png:bit-depth=2", "-define", "png:color-type=3", "png_pal2.png"), 0, False),
        (im("src_grey.png", "-define", "png:bit-depth=16", "-define", "png:color-type=0", "png_grey16.png"), 0, False),
        (im("src_bw.png", "-define", "png:bit-depth=1", "-define", "png:color-type=0", "png_grey1.png"), 0, False),
        (raw_png("png_grey4.png", 4, 0), 0, False),
        (raw_png("png_grey2.png", 2, 0), 0, False),
        (raw_png("png_pal2_raw.png", 2, 3, plte=[10, 20, 30, 200, 0, 0, 0, 200, 0, 0, 0, 200]), 0, False),
        (pil("src_rgba.png", "png_rgba.png"), 0, True),
        (im("src_rgba.png", "-colorspace", "Gray", "-define", "png:color-type=4", "png_grey_alpha.png"), 0, True),
        (im("src_rgb.png", "PNG48:png_rgb16.png"), 0, False),
        (im("src_rgba.png", "-interlace", "PNG", "PNG32:png_interlaced.png"), 0, True),
        (pil("src_16c.png", "png_trns.png", transparency=bytes([0, 128] + [255] * 14)), 0, True),
        (im("src_rgb.png", "-quality", "90", "jpeg_rgb.jpg"), 2, False),
        (im("src_grey.png", "-quality", "90", "jpeg_grey.jpg"), 2, False),
        (im("src_rgb.png", "-interlace", "Plane", "jpeg_progressive.jpg"), 2, False),
        (im("src_rgb.png", "-colorspace", "CMYK", "jpeg_cmyk.jpg"), 12, False),
        (im("src_rgb.png", "-compress", "None", "tiff_rgb.tif"), 0, False),
        (im("src_rgb.png", "-compress", "LZW", "tiff_lzw.tif"), 0, False),
        (im("src_rgb.png", "-compress", "Zip", "tiff_zip.tif"), 0, False),
        (im("src_rgb.png", "-compress", "JPEG", "tiff_jpeg.tif"), 3, False),
        (im("src_rgb.png", "-interlace", "Plane", "tiff_planar.tif"), 0, False),
        (im("src_rgb.png", "-define", "tiff:tile-geometry=16x16", "tiff_tiled.tif"), 0, False),
        (im("src_rgb.png", "-depth", "16", "tiff_rgb16.tif"), 0, False),
        (im("src_grey.png", "-type", "Grayscale", "-compress", "RLE", "tiff_grey.tif"), 0, False),
        (im("src_grey.png", "-type", "Grayscale", "-depth", "16", "tiff_grey16.tif"), 0, False),
        (im("src_16c.png", "-type", "Palette", "tiff_palette.tif"), 0, False),
        (im("src_bw.png", "-type", "Bilevel", "-compress", "Group4", "tiff_g4.tif"), 0, False),
        (im("src_bw.png", "-type", "Bilevel", "-define", "quantum:polarity=min-is-white", "tiff_miniswhite.tif"), 0, False),
        (im("src_rgb.png", "-colorspace", "CMYK", "tiff_cmyk.tif"), 2, False),
        (im("src_16c.png", "gif_16.gif"), 0, False),
        (im("src_4c.png", "gif_4.gif"), 0, False),
        (im("src_bw.png", "gif_2.gif"), 0, False),
        (im("src_rgb.png", "-colors", "200", "gif_200.gif"), 0, False),
        (im("src_16c.png", "-interlace", "GIF", "gif_interlaced.gif"), 0, False),
        (im("src_16c.png", "-transparent", "rgb(0,255,151)", "gif_transparent.gif"), 0, True),
        (pil("src_16c.png", "gif_pil.gif"), 0, False),
    ]
    with open(path("manifest.txt"), "w") as manifest:
        for name, tolerance, alpha, *reference in cases:
            img = Image.open(path(name))
            img.load()
            if reference == ["magick"]:
                raw = subprocess.run([CONVERT, path(name), "-depth", "8", "RGBA:-"], check=True,
                                     capture_output=True).stdout
                with open(path(name + ".rgba"), "wb") as f:
                    f.write(struct.pack("<II", img.width, img.height) + raw)
                manifest.write(f"{name} {tolerance} {int(alpha)}\n")
                continue
            if img.mode.startswith("I"):  # 16-bit grey: Pillow would clip, keep the high byte
                img = img.convert("I").point(lambda v: v * (1 / 256)).convert("L")
            rgba = img.convert("RGBA")
            with open(path(name + ".rgba"), "wb") as f:
                f.write(struct.pack("<II", rgba.width, rgba.height) + rgba.tobytes())
            manifest.write(f"{name} {tolerance} {int(alpha)}\n")


main()

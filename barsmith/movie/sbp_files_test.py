#!/usr/bin/python3
"""Project files from outside: files built here with struct (independent of the C++ code) are
read by `sbptool info`, converted by `sbptool convert`, and the tool's own files are parsed here."""
import json
import os
import struct
import subprocess
import sys
import tempfile

SBPTOOL = os.path.join(os.environ["WG_BIN_DIR"], "sbptool")
VERSION_MSG = "File could not be opened by this version of the software"
CUT_MSG = "Command failed.\nFile could not be read, it is damaged or cut short:\n%s"
failures = []


def check(cond, what):
    if not cond:
        failures.append(what)
        print("FAIL:", what)


def layer(name=b"L", **f):
    order = ["sx", "sy", "dy", "type", "nc1", "nc2", "nsc", "ac1", "ac2", "asc", "grot", "gscl", "stroke",
             "swidth", "ftype", "fblur", "fstrn", "fangle", "fdist", "fnc", "fci", "inner", "ko", "ontop"]
    return name.ljust(12, b"\0") + struct.pack("<24i", *[f.get(k, 0) for k in order])


def button_block(iw=120, ih=30):
    return struct.pack("<6i9f2i", 0, 100, 1, 1, 1, 1, 140, 240, 115, 160, 240, 100, 160, 240, 240, iw, ih)


def arstr(b):
    if len(b) < 255:
        return bytes([len(b)]) + b
    if len(b) < 0xFFFE:
        return b"\xff" + struct.pack("<H", len(b)) + b
    return b"\xff\xff\xff" + struct.pack("<I", len(b)) + b


def project(version, layers, lcur=0, bblock=None, bar=(), captions=b"Your Text", links=b"x", block_size=68):
    out = struct.pack("<HHiiI", 0x9837, version, len(layers), lcur, block_size)
    out += (bblock or button_block())[:block_size] + struct.pack("<I", 108) + b"".join(layers)
    if version < 0x103:
        return out
    out += struct.pack("<iiI", len(bar), 0 if bar else -1, 64) + struct.pack("<6i10i", 10, 10, 10, 10, 5, 1, *[0] * 10)
    out += struct.pack("<I", 108) + b"".join(bar)
    out += struct.pack("<I", 108) + struct.pack("<5i", 1, 2, 8, 0, 0) + b"Arial".ljust(32, b"\0")
    out += struct.pack("<4i10i", 0, 45, 30, 100, *[0] * 10)
    out += arstr(captions) + arstr(links) + struct.pack("<I", 480) + struct.pack("<3i", 25, 10, 5) + bytes(468)
    return out


def run(*args):
    return subprocess.run([SBPTOOL, *args], capture_output=True, text=True)


def info(data, path=None):
    with (open(path, "wb") if path else tempfile.NamedTemporaryFile(suffix=".sbp", delete=False)) as f:
        f.write(data)
    r = run("info", f.name)
    os.unlink(f.name)
    fields = {}
    for line in r.stdout.splitlines():
        k, v = line.split(" ", 1)
        fields[k] = v
    return r, fields


tmp = tempfile.mkdtemp()

# The tool's default project, parsed here.
path = os.path.join(tmp, "new.sbp")
check(run("new", path).returncode == 0, "new")
data = open(path, "rb").read()
r, f = info(data)
link = json.loads(f["links"]).encode()
check(len(data) == 991 + len(link), "default length %d" % len(data))
check(data[:16] == struct.pack("<HHiiI", 0x9837, 0x103, 1, 0, 68), "default header")
check(data[16:84] == button_block(), "default button block")
check(data[84:88 + 108] == struct.pack("<I", 108) + layer(b"LID0", sx=100, sy=100, nc1=1, nc2=2, nsc=2, asc=50,
                                                            grot=90, gscl=100, swidth=10), "default layer")
check(data[-484:] == struct.pack("<I3i", 480, 25, 10, 5) + bytes(468), "default effect block")

# Version 0x100: scales to percent, pixel sizes to percent of the largest layer.
old = project(0x100, [layer(ac1=255, ac2=128, fci=240, gscl=5, sx=120, sy=30), layer(sx=60, sy=15, gscl=150)])
r, f = info(old)
check(r.returncode == 0, "0x100 read: " + r.stderr)
expect = {"button.0.ac1": "100", "button.0.ac2": "50", "button.0.fci": "100", "button.0.gscl": "10",
          "button.1.gscl": "150", "btn.iw": "120", "btn.ih": "30", "button.0.sx": "100", "button.1.sx": "50",
          "button.1.sy": "50", "btn.bclr.h": "120", "bar.lnum": "0", "captions": '"Your Text"'}
for k, v in expect.items():
    check(f.get(k) == v, "0x100 %s = %s, want %s" % (k, f.get(k), v))

# Version 0x101: sizes only; 0x102: the button set only, the later blocks stay as defaults.
r, f = info(project(0x101, [layer(sx=120, sy=30, ac1=255)]))
check((f.get("btn.iw"), f.get("btn.ih"), f.get("button.0.sx"), f.get("button.0.sy"), f.get("button.0.ac1")) ==
      ("120", "30", "100", "100", "255"), "0x101 conversion")
r, f = info(project(0x102, [layer(sx=50, sy=50)], bblock=button_block(200, 40)))
check((f.get("btn.iw"), f.get("button.0.sx"), f.get("btn.bclr.h")) == ("200", "50", "160"), "0x102 read")

# Current files: bar layers, strings in both encodings, floats in shortest form.
bb = bytearray(button_block())
bb[24:28] = struct.pack("<f", 0.1)
r, f = info(project(0x103, [layer(b"A")], bblock=bytes(bb), bar=[layer(b"B\xe9", sx=7)],
                    captions=b"Home\r\nCaf\xe9", links=b"\xe2\x82\xac" * 100))
check(r.returncode == 0, "0x103 read: " + r.stderr)
check(f.get("btn.fclr1.h") == "0.1", "shortest float: %s" % f.get("btn.fclr1.h"))
check(json.loads(f.get("captions", "null")) == "Home\r\nCaf\u00e9", "cp1252 captions")
check(json.loads(f.get("links", "null")) == "\u20ac" * 100, "utf-8 links")
check(json.loads(f.get("bar.0.name", "null")) == "B\u00e9" and f.get("bar.0.sx") == "7", "bar layer")
check(f.get("barblock.horiz") == "1", "horiz")

# Refused files: the message on stderr, exit code 1.
good = project(0x103, [layer()])
refused = {
    "version 0x104": (project(0x104, [layer()]), VERSION_MSG),
    "version 0xFF": (project(0xFF, [layer()]), VERSION_MSG),
    "button block 69": (project(0x103, [layer()], block_size=69, bblock=button_block() + b"\0"), VERSION_MSG),
    "101 layers": (project(0x103, [layer()] * 101), VERSION_MSG),
    "truncated": (good[:-1], CUT_MSG),
    "cut after 100 bytes": (good[:100], CUT_MSG),
    "empty": (b"", CUT_MSG),
}
for what, (data, msg) in refused.items():
    spoilt = os.path.join(tmp, "spoilt.sbp")
    r, f = info(data, spoilt)
    msg = msg % spoilt if "%s" in msg else msg
    check(r.returncode == 1 and r.stderr.strip() == msg and not r.stdout, "%s refused: %r" % (what, r.stderr))

# convert: an old file comes out in the current version, readable here.
src = os.path.join(tmp, "old.sbp")
dst = os.path.join(tmp, "conv.sbp")
open(src, "wb").write(old)
check(run("convert", src, dst).returncode == 0, "convert")
conv = open(dst, "rb").read()
magic, version, n, cur = struct.unpack_from("<HHii", conv)
check((magic, version, n, cur) == (0x9837, 0x103, 2, 0), "converted header")
iw, ih = struct.unpack_from("<2i", conv, 16 + 60)
check((iw, ih) == (120, 30), "converted size")
check(struct.unpack_from("<24i", conv, 88 + 12)[7] == 100, "converted ac1")
check(run("convert", os.path.join(tmp, "missing.sbp"), dst).returncode == 1, "convert of a missing file")

print("%d failure(s)" % len(failures))
sys.exit(1 if failures else 0)

"""Projects for the outside tests: a project file written by sbptool (a new project, or another
project file in the current format) with its captions and links replaced, byte for byte."""
import os
import struct
import subprocess


def archive_string(data):
    """A string as the project file stores it: its length (1, 3 or 7 bytes), then its bytes."""
    if len(data) < 255:
        return bytes([len(data)]) + data
    if len(data) < 0xFFFE:
        return b"\xff" + struct.pack("<H", len(data)) + data
    return b"\xff\xff\xff" + struct.pack("<I", len(data)) + data


def write_project(sbptool, path, captions, links, source=None):
    """Writes `source` (None: a new project) to `path` with `captions` and `links` (bytes)."""
    base = path + ".base"
    if source is None:
        subprocess.run([sbptool, "new", base], check=True)
    else:
        subprocess.run([sbptool, "convert", source, base], check=True)
    with open(base, "rb") as f:
        data = f.read()
    os.remove(base)
    n = struct.unpack_from("<i", data, 4)[0]
    b = 88 + 108 * n
    m = struct.unpack_from("<i", data, b)[0]
    t = b + 80 + 108 * m
    texts = t + 112  # the captions, then the links, then the effect block (size and 480 bytes)
    tail = data[len(data) - 484:]
    with open(path, "wb") as f:
        f.write(data[:texts] + archive_string(captions) + archive_string(links) + tail)

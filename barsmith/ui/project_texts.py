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


def text_block(data):
    """Where the text block (after its size) begins in the bytes of a project file: after the
    button layers and the bar layers, each a count, a sized block and 108 bytes a layer."""
    n = struct.unpack_from("<i", data, 4)[0]
    b = 88 + 108 * n
    m = struct.unpack_from("<i", data, b)[0]
    return b + 80 + 108 * m + 4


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
    texts = text_block(data) + 108  # the captions, then the links, then the effect block (size and 480 bytes)
    tail = data[len(data) - 484:]
    with open(path, "wb") as f:
        f.write(data[:texts] + archive_string(captions) + archive_string(links) + tail)


def with_text_face(path, face, style, points):
    """Sets the captions' face (a name), style (0 regular .. 3 bold italic) and size in points
    in the project file at `path`, in place."""
    with open(path, "rb") as f:
        data = bytearray(f.read())
    block = text_block(data)
    struct.pack_into("<ii", data, block + 4, style, points)
    struct.pack_into("32s", data, block + 20, face.encode("ascii"))
    with open(path, "wb") as f:
        f.write(data)

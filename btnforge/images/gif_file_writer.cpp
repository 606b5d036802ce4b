/*
 * Encodes rows of palette indices as a GIF stream and puts the finished file in place. Each writer
 * carries its LZW dictionary, bit accumulator and current sub-block in a state object, so rows can
 * arrive in pieces. Pixels pass from GifWriterPutLine to CompressLine, which emits codes through
 * Output; AppendByte packs the bytes into sub-blocks and Write sends them to the stream. The
 * state's bit flags and pixel count enforce the call order, and a failed write is remembered until
 * GifWriterClose, which then refuses to commit.
 */
#include "btnforge/images/gif_file_writer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "common/atomic_file.h"

namespace bf {

namespace {

thread_local int gLastError = 0;

// A power of two, so that masking wraps the probe. Codes stop below 4096, which leaves the table
// at most half full and guarantees that a search meets an empty slot.
constexpr uint32_t kTableSize = 8192;
// Lies above the 12-bit code range, so it cannot be mistaken for a real prefix.
constexpr int kNoPrefix = 4097;
constexpr int kFileOpen = 1, kScreenWritten = 2, kImageWritten = 4;

int Fail(int code) {
  gLastError = code;
  return 0;
}

}  // namespace

int GifWriteError() { return gLastError; }

GifColorMap* GifColorMapCreate(int count, const uint8_t* rgbTriplets) {
  // The last test clears the lowest set bit: 32 & 31 is 0, while 6 & 5 is 4 and is refused.
  if (count < 2 || count > 256 || (count & (count - 1)) != 0) return nullptr;
  auto* map = new (std::nothrow) GifColorMap;
  if (!map) return nullptr;
  map->colorCount = count;
  map->bits = 0;
  while ((1 << map->bits) < count) ++map->bits;
  try {
    if (rgbTriplets) {
      map->rgb.assign(rgbTriplets, rgbTriplets + 3 * count);
    } else {
      map->rgb.assign(3 * static_cast<size_t>(count), 0);
    }
  } catch (const std::bad_alloc&) {
    // The nothrow new covers the struct alone; the vector can still throw, and the half-made map
    // must not leak.
    delete map;
    return nullptr;
  }
  return map;
}

void GifColorMapFree(GifColorMap* map) { delete map; }

struct GifWriterState {
  int fileState = 0;
  wg::AtomicFile safe;     // files opened by path
  std::string exclusivePath;  // opened exclusive: must still not exist when closed
  FILE* stream = nullptr;  // the stream written to (owned by safe, or by this state)
  // Stays set once raised, so later successful writes cannot make the file count as complete.
  bool failed = false;     // some write failed: the file is not complete
  int minCodeSize = 0;
  int clearCode = 0, endCode = 0, nextCode = 0;
  int codeWidth = 0, widthLimit = 0;
  int prefix = kNoPrefix;
  uint32_t acc = 0;
  int accBits = 0;
  int64_t pixelsLeft = 0;
  uint8_t block[256] = {};
  uint32_t table[kTableSize];
};

namespace {

// The stream is buffered, so a full disk may be reported several calls after the data was handed
// over, or at the close.
bool Write(GifWriterState& s, const void* data, size_t n, int code = kGifErrWriteFailed) {
  if (n && std::fwrite(data, 1, n, s.stream) != n) {
    s.failed = true;
    gLastError = code;
    return false;
  }
  return true;
}

bool WriteByte(GifWriterState& s, uint8_t b, int code = kGifErrWriteFailed) {
  return Write(s, &b, 1, code);
}

bool Write16(GifWriterState& s, int v) {
  const uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
  return Write(s, b, 2);
}

void ClearTable(GifWriterState& s) { std::memset(s.table, 0xFF, sizeof s.table); }

// Folds the prefix's upper bits into the low 13 bits, so keys that differ there tend to spread
// out.
inline uint32_t Slot(uint32_t key) { return ((key >> 12) ^ key) & (kTableSize - 1); }

inline int Lookup(const GifWriterState& s, uint32_t key) {
  for (uint32_t i = Slot(key);; i = (i + 1) & (kTableSize - 1)) {
    const uint32_t e = s.table[i];
    // Entries hold the 20-bit key above a 12-bit code, and cleared slots are all ones. A key of
    // 0xFFFFF would need prefix 4095, but the highest code inserted is 4094, so no real entry
    // looks empty.
    if (e >= 0xFFFFF000u) return -1;
    if ((e >> 12) == key) return static_cast<int>(e & 0xFFF);
  }
}

inline void Insert(GifWriterState& s, uint32_t key, int code) {
  uint32_t i = Slot(key);
  while (s.table[i] < 0xFFFFF000u) i = (i + 1) & (kTableSize - 1);
  s.table[i] = (key << 12) | static_cast<uint32_t>(code);
}

// block[0] counts the bytes that follow it. A full block is written when the next byte arrives, so
// exactly 255 bytes leave no empty block behind. If that write fails the count stays 255 and the
// byte is dropped, which keeps the index inside the buffer.
inline bool AppendByte(GifWriterState& s, uint8_t b) {
  if (s.block[0] == 255) {
    if (!Write(s, s.block, 256, kGifErrCompressFailed)) return false;
    s.block[0] = 0;
  }
  s.block[++s.block[0]] = b;
  return true;
}

inline bool Output(GifWriterState& s, int code) {
  // Codes are packed from the low bit up. At most 7 bits wait here and a code has at most 12, so
  // 19 bits fit easily.
  s.acc |= static_cast<uint32_t>(code) << s.accBits;
  s.accBits += s.codeWidth;
  bool ok = true;
  while (s.accBits >= 8) {
    ok = AppendByte(s, static_cast<uint8_t>(s.acc)) && ok;
    s.acc >>= 8;
    s.accBits -= 8;
  }
  // Runs before the caller inserts its new string, because a decoder's table lags one entry
  // behind. With a minimum code size of 2, nextCode starts at 6 and the limit is 8: the third code
  // after a clear is still 3 bits wide and the fourth has 4.
  if (code <= 4095 && s.nextCode >= s.widthLimit) {
    ++s.codeWidth;
    s.widthLimit <<= 1;
  }
  return ok;
}

bool Flush(GifWriterState& s) {
  bool ok = true;
  while (s.accBits > 0) {
    // The last byte may hold fewer than 8 valid bits; its upper bits are zero.
    ok = AppendByte(s, static_cast<uint8_t>(s.acc)) && ok;
    s.acc >>= 8;
    s.accBits -= 8;
  }
  s.accBits = 0;
  s.acc = 0;
  if (s.block[0]) {
    ok = Write(s, s.block, size_t{s.block[0]} + 1, kGifErrCompressFailed) && ok;
    s.block[0] = 0;
  }
  // A zero-length block ends the image data.
  return WriteByte(s, 0, kGifErrCompressFailed) && ok;
}

void ResetCodes(GifWriterState& s) {
  s.nextCode = s.endCode + 1;
  s.codeWidth = s.minCodeSize + 1;
  s.widthLimit = 1 << s.codeWidth;
  ClearTable(s);
}

// Extends the current string while the table knows it; otherwise emits the string's code, stores
// the longer string and starts again from the pixel. The unfinished prefix is kept in the state,
// so strings run on across row ends.
bool CompressLine(GifWriterState& s, const uint8_t* line, int length) {
  int i = 0;
  int prefix = s.prefix;
  if (prefix == kNoPrefix && length > 0) {
    prefix = line[0];
    i = 1;
  }
  bool ok = true;
  for (; i < length; ++i) {
    const int p = line[i];
    const uint32_t key = (static_cast<uint32_t>(prefix) << 8) | static_cast<uint32_t>(p);
    const int code = Lookup(s, key);
    if (code >= 0) {
      prefix = code;
      continue;
    }
    ok = Output(s, prefix) && ok;
    if (s.nextCode < 4095) {
      Insert(s, key, s.nextCode++);
    } else {
      // The clear code goes out at the old width, before ResetCodes narrows it; the decoder is
      // still reading 12-bit codes at that point.
      ok = Output(s, s.clearCode) && ok;
      ResetCodes(s);
    }
    prefix = p;
  }
  s.prefix = prefix;
  // GifWriterPutLine has already subtracted this row, so zero means that the row ends the picture.
  if (s.pixelsLeft == 0 && prefix != kNoPrefix) {
    ok = Output(s, prefix) && ok;
    ok = Output(s, s.endCode) && ok;
    ok = Flush(s) && ok;
  }
  if (!ok) {
    s.failed = true;
    gLastError = kGifErrCompressFailed;
  }
  return ok;
}

bool WriteMap(GifWriterState& s, const GifColorMap* map) {
  return !map || Write(s, map->rgb.data(), map->rgb.size());
}

GifColorMap* CopyMap(const GifColorMap* map) {
  return map ? GifColorMapCreate(map->colorCount, map->rgb.data()) : nullptr;
}

// Does not close a descriptor's stream; GifWriterClose and GifWriterAbandon do that first.
void FreeWriter(GifFileWriter* w) {
  if (!w) return;
  GifColorMapFree(w->screenMap);
  GifColorMapFree(w->imageMap);
  delete w->state;
  delete w;
}

bool Writable(GifFileWriter* w) {
  if (!w || !w->state || !(w->state->fileState & kFileOpen)) {
    gLastError = kGifErrNotWritable;
    return false;
  }
  return true;
}

GifFileWriter* NewWriter() {
  auto* w = new (std::nothrow) GifFileWriter;
  if (!w) return nullptr;
  w->state = new (std::nothrow) GifWriterState;
  if (!w->state) {
    delete w;
    return nullptr;
  }
  ClearTable(*w->state);
  return w;
}

}  // namespace

GifFileWriter* GifWriterOpenFile(const char* path, bool exclusive) {
  struct stat st;
  // lstat does not follow links, so even a dangling symbolic link counts as an existing file.
  if (!path || (exclusive && ::lstat(path, &st) == 0)) {
    gLastError = kGifErrOpenFailed;
    return nullptr;
  }
  GifFileWriter* w = NewWriter();
  if (!w) {
    gLastError = kGifErrNoMemory;
    return nullptr;
  }
  GifWriterState& s = *w->state;
  s.stream = s.safe.Open(path);
  if (!s.stream) {
    FreeWriter(w);
    gLastError = kGifErrOpenFailed;
    return nullptr;
  }
  if (exclusive) s.exclusivePath = path;
  // setvbuf must come before the first write to the stream.
  std::setvbuf(s.stream, nullptr, _IOFBF, 16384);
  s.fileState = kFileOpen;
  gLastError = 0;
  return w;
}

GifFileWriter* GifWriterOpenHandle(int fd) {
  GifFileWriter* w = NewWriter();
  if (!w) {
    gLastError = kGifErrNoMemory;
    return nullptr;
  }
  GifWriterState& s = *w->state;
  s.stream = ::fdopen(fd, "wb");
  // When fdopen fails the descriptor stays open and remains the caller's to close.
  if (!s.stream) {
    FreeWriter(w);
    gLastError = kGifErrOpenFailed;
    return nullptr;
  }
  std::setvbuf(s.stream, nullptr, _IOFBF, 16384);
  s.fileState = kFileOpen;
  gLastError = 0;
  return w;
}

int GifWriterPutScreen(GifFileWriter* w, int width, int height, int colorResolution,
                       int backgroundIndex, const GifColorMap* map, bool extensionsFollow) {
  if (!Writable(w)) return 0;
  GifWriterState& s = *w->state;
  if (s.fileState & kScreenWritten) return Fail(kGifErrScreenWritten);
  // Checked before the first byte goes out, so a refused call leaves the file clean for another
  // try.
  if (width < 0 || width > 0xFFFF || height < 0 || height > 0xFFFF) {
    return Fail(kGifErrBadArgument);
  }
  if (!Write(s, extensionsFollow ? "GIF89a" : "GIF87a", 6)) return 0;
  w->screenWidth = width;
  w->screenHeight = height;
  w->colorResolution = colorResolution;
  w->backgroundIndex = backgroundIndex;
  if (map) {
    w->screenMap = CopyMap(map);
    if (!w->screenMap) {
      s.failed = true;
      return Fail(kGifErrNoMemory);
    }
  }
  const int tableBits = w->screenMap ? w->screenMap->bits - 1 : 7;
  // For 256 colours at resolution 8 this is 0x80 | 0x70 | 7 = 0xF7; for 32 colours at resolution 5
  // it is 0xC4.
  const uint8_t packed = static_cast<uint8_t>((w->screenMap ? 0x80 : 0) |
                                              (((colorResolution - 1) & 7) << 4) | (tableBits & 7));
  const uint8_t rest[3] = {packed, static_cast<uint8_t>(backgroundIndex), 0};
  if (!Write16(s, width) || !Write16(s, height) || !Write(s, rest, 3) ||
      !WriteMap(s, w->screenMap)) {
    return 0;
  }
  s.fileState |= kScreenWritten;
  return 1;
}

int GifWriterPutExtension(GifFileWriter* w, int code, int length, const uint8_t* data) {
  if (!Writable(w)) return 0;
  GifWriterState& s = *w->state;
  // The length goes into a single byte, hence the limit of 255.
  if (length < 0 || length > 255 || (length > 0 && !data)) return Fail(kGifErrBadArgument);
  if (code) {
    const uint8_t head[3] = {0x21, static_cast<uint8_t>(code), static_cast<uint8_t>(length)};
    if (!Write(s, head, 3)) return 0;
  } else if (!WriteByte(s, static_cast<uint8_t>(length))) {
    return 0;
  }
  if (!Write(s, data, static_cast<size_t>(length)) || !WriteByte(s, 0)) return 0;
  return 1;
}

int GifWriterPutImage(GifFileWriter* w, int left, int top, int width, int height, bool interlace,
                      const GifColorMap* localMap) {
  if (!Writable(w)) return 0;
  GifWriterState& s = *w->state;
  if ((s.fileState & kImageWritten) && s.pixelsLeft > 0) return Fail(kGifErrImageUnderWay);
  for (int v : {left, top, width, height}) {
    if (v < 0 || v > 0xFFFF) return Fail(kGifErrBadArgument);
  }
  w->left = left;
  w->top = top;
  w->width = width;
  w->height = height;
  w->interlace = interlace;
  GifColorMapFree(w->imageMap);
  w->imageMap = nullptr;
  if (localMap) {
    w->imageMap = CopyMap(localMap);
    if (!w->imageMap) {
      s.failed = true;
      return Fail(kGifErrNoMemory);
    }
  }
  uint8_t desc[10] = {0x2C};
  const int v[4] = {left, top, width, height};
  for (int i = 0; i < 4; ++i) {
    desc[1 + 2 * i] = static_cast<uint8_t>(v[i]);
    desc[2 + 2 * i] = static_cast<uint8_t>(v[i] >> 8);
  }
  desc[9] = static_cast<uint8_t>((w->imageMap ? 0x80 | ((w->imageMap->bits - 1) & 7) : 0) |
                                 (interlace ? 0x40 : 0));
  if (!Write(s, desc, sizeof desc) || !WriteMap(s, w->imageMap)) return 0;
  const GifColorMap* map = w->imageMap ? w->imageMap : w->screenMap;
  if (!map) {
    // The descriptor is already in the file by now, so the whole file has to count as failed.
    s.failed = true;
    return Fail(kGifErrNoColorMap);
  }
  // 65535 x 65535 would overflow an int.
  s.pixelsLeft = int64_t{width} * height;
  s.fileState |= kImageWritten;
  // GIF allows no minimum below 2, so a two-colour image also gets clear code 4 and end code 5.
  s.minCodeSize = map->bits < 2 ? 2 : map->bits;
  if (!WriteByte(s, static_cast<uint8_t>(s.minCodeSize))) return 0;
  s.block[0] = 0;
  s.clearCode = 1 << s.minCodeSize;
  s.endCode = s.clearCode + 1;
  s.prefix = kNoPrefix;
  s.acc = 0;
  s.accBits = 0;
  ResetCodes(s);
  if (!Output(s, s.clearCode)) {
    s.failed = true;
    return Fail(kGifErrCompressFailed);
  }
  if (s.pixelsLeft == 0 && !Flush(s)) return 0;  // an empty image: clear code only
  return 1;
}

int GifWriterPutLine(GifFileWriter* w, uint8_t* line, int length) {
  if (!Writable(w)) return 0;
  GifWriterState& s = *w->state;
  if (!(s.fileState & kImageWritten)) return Fail(kGifErrNoColorMap);
  if (length == 0) length = w->width;
  // Refused before anything changes, so neither the pixel count nor the caller's line is touched.
  if (length < 0 || length > s.pixelsLeft) return Fail(kGifErrDataTooLarge);
  if (length > 0 && !line) return Fail(kGifErrBadArgument);
  s.pixelsLeft -= length;
  // For 32 colours the mask is 31, so 40 becomes 8. Unmasked, an index of 32 would go out as the
  // clear code.
  const uint8_t mask = static_cast<uint8_t>((1 << s.minCodeSize) - 1);
  for (int i = 0; i < length; ++i) line[i] &= mask;
  return CompressLine(s, line, length) ? 1 : 0;
}

int GifWriterClose(GifFileWriter* w) {
  if (!Writable(w)) {
    FreeWriter(w);
    return 0;
  }
  GifWriterState& s = *w->state;
  bool ok = WriteByte(s, 0x3B);
  if (!(s.fileState & kScreenWritten) || !(s.fileState & kImageWritten) || s.pixelsLeft > 0) {
    // An earlier failure keeps its own error code, which says more than an incomplete image.
    if (ok && !s.failed) gLastError = kGifErrImageIncomplete;
    ok = false;
  }
  ok = ok && !s.failed;
  // Tells a file opened by path, which is committed or abandoned, from a descriptor's stream,
  // which is closed here.
  if (s.safe.Stream()) {
    struct stat st;
    if (ok && !s.exclusivePath.empty() && ::lstat(s.exclusivePath.c_str(), &st) == 0) {
      gLastError = kGifErrOpenFailed;  // created by someone else meanwhile
      ok = false;
    }
    if (ok) {
      ok = s.safe.Commit();
      if (!ok) gLastError = kGifErrCloseFailed;
    } else {
      s.safe.Abandon();
    }
  } else {
    const bool flushed = std::fflush(s.stream) == 0 && !std::ferror(s.stream);
    // A statement of its own, so the stream is closed even when the flush failed.
    const bool closed = std::fclose(s.stream) == 0;
    if (ok && !(flushed && closed)) {
      gLastError = kGifErrCloseFailed;
      ok = false;
    }
  }
  s.stream = nullptr;
  FreeWriter(w);
  return ok ? 1 : 0;
}

// Sets no error code, so the cause of an earlier failure can still be read afterwards.
void GifWriterAbandon(GifFileWriter* w) {
  if (!w) return;
  if (w->state) {
    if (w->state->safe.Stream()) {
      w->state->safe.Abandon();
    } else if (w->state->stream) {
      std::fclose(w->state->stream);
    }
  }
  FreeWriter(w);
}

}  // namespace bf

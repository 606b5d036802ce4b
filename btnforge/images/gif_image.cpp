// GifImage: reads the first image of a GIF file and writes one-image GIF89a files.
// The reader is what loads template thumbnails, which may come from anywhere: sizes are
// checked before allocation, palettes and indices are bounded, and a file cut short keeps
// the rows decoded so far (the others stay zero).
#include "btnforge/images/gif_image.h"

#include <algorithm>
#include <vector>

#include "btnforge/images/codec_io.h"
#include "btnforge/images/gif_lzw_decoder.h"
#include "btnforge/images/gif_lzw_encoder.h"
#include "btnforge/images/image_reader.h"

namespace bf {

namespace {

constexpr const char* kNotGif = "Not a GIF file";
constexpr const char* kBadGif = "Error reading GIF file";
constexpr const char* kCantWrite = "Can't open GIF for writing";
constexpr const char* kTooDeep = "GIF Images must be 8 bit or less";
constexpr const char* kWriteError = "Write Error in GIF file";

// Skips data sub-blocks up to the 0 length; false when the file ends first.
bool SkipSubBlocks(StreamReader& in) {
  for (;;) {
    uint8_t len;
    if (in.ReadSome(&len, 1) != 1) return false;
    if (len == 0) return true;
    // Checked before Skip so that a file ending inside a block gives false, the same as one ending
    // before a length byte.
    if (len > in.Remaining()) return false;
    in.Skip(len, kBadGif);
  }
}

// Picture rows (from the top) in the order an interlaced image delivers them.
class InterlaceOrder {
 public:
  explicit InterlaceOrder(int height) : height_(height) {}
  // The next row, or -1 when every pass is done.
  int Next() {
    // For a height of 10 the passes give 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9, and after
    // that -1.
    static constexpr int kStart[4] = {0, 4, 2, 1};
    static constexpr int kStep[4] = {8, 8, 4, 2};
    // A loop, because a low image can leave whole passes empty: with height 1 only row 0 exists
    // and the three later passes are stepped over in one call.
    while (pass_ < 4) {
      const int64_t y = kStart[pass_] + int64_t{kStep[pass_]} * index_;
      if (y < height_) {
        ++index_;
        return static_cast<int>(y);
      }
      ++pass_;
      index_ = 0;
    }
    return -1;
  }

 private:
  int height_;
  int pass_ = 0;
  int64_t index_ = 0;
};

// Reads up to and including the first image; false when the file holds none.
bool ReadGif(StreamReader& in, GifImage& image) {
  uint8_t screen[13];
  in.Read(screen, sizeof screen, kNotGif);
  // Only the first four characters count, so GIF87a and GIF89a are both accepted.
  if (screen[0] != 'G' || screen[1] != 'I' || screen[2] != 'F' || screen[3] != '8')
    throw ImageCodecError(kNotGif);

  // The global and the local colour table share this buffer. A local one overwrites it from the
  // start and replaces tableSize, so left-over global entries past the new size are not used.
  uint8_t table[256 * 3];
  int tableSize = 0;
  if (screen[10] & 0x80) {
    // The three size bits give 2 to 256 entries, so the largest table is 768 bytes and just fills
    // the buffer.
    tableSize = 2 << (screen[10] & 7);
    in.Read(table, static_cast<size_t>(tableSize) * 3, kBadGif);
  }
  int transparent = -1;
  int delay = 0;

  for (;;) {
    uint8_t block;
    if (in.ReadSome(&block, 1) != 1) return false;
    if (block == 0x21) {
      uint8_t label;
      if (in.ReadSome(&label, 1) != 1) return false;
      if (label == 0xF9) {
        uint8_t size;
        if (in.ReadSome(&size, 1) != 1) return false;
        // As long as the largest value a size byte can hold, so the read below cannot overrun it.
        uint8_t gce[255] = {};
        if (in.ReadSome(gce, size) != size) return false;
        if (size >= 4) {
          delay = gce[1] | gce[2] << 8;
          // The last control extension before the image wins: one with the flag clear also cancels
          // an index set by an earlier one.
          transparent = (gce[0] & 1) ? gce[3] : -1;
        }
      }
      // After a control extension this takes what follows its first sub-block; for other labels it
      // starts at the first length byte.
      if (!SkipSubBlocks(in)) return false;
      continue;
    }
    if (block != 0x2C) return false;  // the trailer or anything else ends the reading

    uint8_t d[9];
    in.Read(d, sizeof d, kBadGif);
    const int64_t width = d[4] | d[5] << 8;
    const int64_t height = d[6] | d[7] << 8;
    const uint8_t packed = d[8];
    if (packed & 0x80) {
      tableSize = 2 << (packed & 7);
      in.Read(table, static_cast<size_t>(tableSize) * 3, kBadGif);
    }
    // A transparent image gets 256 entries, those beyond the table white.
    const int bits = transparent >= 0                   ? 8
                     : tableSize == 2                   ? 1
                     : tableSize <= 16 && tableSize > 0 ? 4
                                                        : 8;
    // A table of 8 entries gives 4 bits and one of 32 gives 8. With no table at all the depth is 8
    // and the palette stays as CreateImage made it.
    CreateImage(image, width, height, bits, kBadGif);
    if (tableSize > 0) {
      image.SetPaletteRgb(table, tableSize);
      if (transparent >= 0)
        for (int i = tableSize; i < 256; ++i) image.SetPaletteEntry(i, 255, 255, 255);
      else
        image.SetEntriesUsed(tableSize);
    }
    image.SetTransparentIndex(transparent);
    image.SetFrameDelay(delay);
    image.SetFrameCount(1);

    // The result code is not looked at: once the image exists, a bad code or an early end still
    // counts as an image found.
    image.DecodeLzw(in, (packed & 0x40) != 0);
    return true;
  }
}

}  // namespace

int GifImage::DecodeLzw(StreamReader& in, bool interlaced) {
  const int width = Width(), h = Height();
  const int bits = Bits();
  // The code size in the data is independent of the table size, so an index can exceed the depth.
  // At 4 bits an index of 200 is stored as 8.
  const int indexMask = bits == 1 ? 1 : bits == 4 ? 15 : 255;
  InterlaceOrder order(h);
  int next = 0;  // next picture row from the top when not interlaced
  GifLzwDecoder decoder;
  return decoder.Decode(in, static_cast<uint32_t>(width), [&](const uint8_t* row) {
    const int y = interlaced ? order.Next() : (next < h ? next++ : -1);
    // Data that runs on past the last row stops the decoder here, when it delivers one row too
    // many.
    if (y < 0) return false;
    // Storage runs from the bottom up: with 10 rows, picture row 0 goes to storage row 9.
    const int storage = h - 1 - y;
    if (bits == 8) {
      std::copy(row, row + width, Row(storage));
    } else {
      for (int x = 0; x < width; ++x) PutIndex(x, storage, row[x] & indexMask);
    }
    return true;
  });
}

std::vector<uint8_t> GifImage::EncodeLzw(int initialWidth) const {
  const int w = Width(), h = Height();
  std::vector<uint8_t> indices(static_cast<size_t>(w) * h);
  size_t n = 0;
  // Counts down because the highest storage row is the top of the picture; the result is one byte
  // per pixel whatever the depth.
  for (int y = h - 1; y >= 0; --y)
    for (int x = 0; x < w; ++x) indices[n++] = static_cast<uint8_t>(IndexAt(x, y));
  return EncodeGifLzw(indices.data(), indices.size(), initialWidth);
}

bool GifImage::Read(FILE* stream) {
  bool found = false;
  const bool ok =
      RunImageReader(*this, stream, [&](StreamReader& in) { found = ReadGif(in, *this); });
  // Covers a reader that ended normally without finding an image; when RunImageReader itself
  // reports failure, no text is added here.
  if (ok && !found) {
    Clear();
    SetErrorText(kBadGif);
  }
  return ok && found;
}

std::string GifImage::WritePrecondition(const RasterImage& image) {
  if (image.Bits() > 8) return kTooDeep;
  return {};
}

bool GifImage::Write(FILE* stream) {
  if (!stream || !HasDib()) {
    SetErrorText(kCantWrite);
    return false;
  }
  if (Bits() > 8) {
    SetErrorText(kTooDeep);
    return false;
  }
  const int bits = Bits();
  const int w = Width(), h = Height();
  // The whole file is built in memory first, so the stream is touched by a single write at the
  // end.
  std::vector<uint8_t> out;
  out.reserve(static_cast<size_t>(w) * h / 2 + 1024);
  const uint8_t signature[6] = {'G', 'I', 'F', '8', '9', 'a'};
  out.insert(out.end(), signature, signature + 6);
  uint8_t screen[7];
  PutLe16(screen, static_cast<uint32_t>(w));
  PutLe16(screen + 2, static_cast<uint32_t>(h));
  // Sets the global table flag, the colour resolution and the table size. For 4 bits this is 0xB3,
  // whose low bits 3 announce 2 << 3 = 16 entries.
  screen[4] = static_cast<uint8_t>(0x80 | (bits - 1) << 4 | (bits - 1));
  screen[5] = 0;
  screen[6] = 0;
  out.insert(out.end(), screen, screen + 7);
  // The count must equal the 1 << bits entries announced above, or a reader would take the
  // following blocks from the wrong place.
  for (int i = 0; i < PaletteEntries(); ++i) {
    const uint32_t c = GetPaletteEntry(i);
    out.push_back(static_cast<uint8_t>(c >> 16));
    out.push_back(static_cast<uint8_t>(c >> 8));
    out.push_back(static_cast<uint8_t>(c));
  }
  const int ti = TransparentIndex();
  const uint8_t gce[8] = {0x21,
                          0xF9,
                          4,
                          static_cast<uint8_t>(ti >= 0 ? 1 : 0),
                          static_cast<uint8_t>(FrameDelay()),
                          static_cast<uint8_t>(FrameDelay() >> 8),
                          static_cast<uint8_t>(ti >= 0 ? ti : 0),
                          0};
  out.insert(out.end(), gce, gce + 8);
  uint8_t descriptor[10] = {0x2C, 0, 0, 0, 0};
  PutLe16(descriptor + 5, static_cast<uint32_t>(w));
  PutLe16(descriptor + 7, static_cast<uint32_t>(h));
  // No local table and not interlaced, which matches the plain top-down order of EncodeLzw.
  descriptor[9] = 0;
  out.insert(out.end(), descriptor, descriptor + 10);
  // GIF allows no code size below 2, and GifLzwDecoder refuses one. A 1-bit image therefore uses
  // 2, which makes the clear code 4 and the end code 5.
  const int codeSize = std::max(bits, 2);
  out.push_back(static_cast<uint8_t>(codeSize));

  // Codes start one bit wider than the indices to make room for the clear and end codes.
  const std::vector<uint8_t> data = EncodeLzw(codeSize + 1);
  out.insert(out.end(), data.begin(), data.end());
  out.push_back(0);
  out.push_back(0x3B);

  // The flush belongs to the check, since a full disk may show only when buffered bytes are
  // written out.
  if (std::fwrite(out.data(), 1, out.size(), stream) != out.size() || std::fflush(stream) != 0) {
    SetErrorText(kWriteError);
    return false;
  }
  return true;
}

}  // namespace bf

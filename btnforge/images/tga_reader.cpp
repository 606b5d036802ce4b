// TgaImage::Read: colour-mapped, true-colour and grey images, raw or run-length encoded,
// 8, 15/16, 24 and 32 bits per pixel, any of the four origins.
#include <algorithm>
#include <vector>

#include "btnforge/images/image_reader.h"
#include "btnforge/images/tga_image.h"

namespace bf {

namespace {

// The texts tell the stages apart: this one is for a file too short for the header, the next for a
// depth, size or allocation that gives no image, and the last for contents that contradict the
// header or end early.
constexpr const char* kNotTga = "Not a TGA";
constexpr const char* kCreateFailed = "TGA Create failed";
constexpr const char* kUnknownType = "Unknown TGA image type";
constexpr const char* kCorrupted = "corrupted TGA";

// 15/16-bit colour: blue in bits 0-4, green 5-9, red 10-14, each shifted up by 3 bits.
void Expand16(const uint8_t* p, uint8_t* bgr) {
  // The low byte comes first. Shifting 5 bits up by 3 makes the largest channel value 31 << 3 =
  // 248, not 255.
  const unsigned v = p[0] | p[1] << 8;
  bgr[0] = static_cast<uint8_t>((v & 0x1F) << 3);
  bgr[1] = static_cast<uint8_t>(((v >> 5) & 0x1F) << 3);
  bgr[2] = static_cast<uint8_t>(((v >> 10) & 0x1F) << 3);
}

// Works strictly in file order: header, ID field, colour map, pixels. The header is checked before
// the image is created, and any failure leaves by an exception.
void ReadTga(StreamReader& in, RasterImage& image) {
  uint8_t h[18];
  in.Read(h, sizeof h, kNotTga);
  const int idLength = h[0];
  const int mapType = h[1];
  const int type = h[2];
  const int mapFirst = h[3] | h[4] << 8;
  const int mapLength = h[5] | h[6] << 8;
  const int mapEntryBits = h[7];
  // 64-bit types keep width * height and the later row offsets from overflowing int; each side can
  // be up to 65535.
  const int64_t width = h[12] | h[13] << 8;
  const int64_t height = h[14] | h[15] << 8;
  int depth = h[16];
  const uint8_t descriptor = h[17];

  // Types 1, 2 and 3 are mapped, true-colour and grey; 9, 10 and 11 are the same three run-length
  // encoded, which is why type >= 9 later means rle.
  if (type != 1 && type != 2 && type != 3 && type != 9 && type != 10 && type != 11)
    throw ImageCodecError(kUnknownType);
  const bool mapped = type == 1 || type == 9;
  const bool grey = type == 3 || type == 11;
  // A 15-bit pixel also takes two bytes, so both depths share one path.
  if (depth == 15) depth = 16;
  if ((mapped || grey) ? depth != 8 : (depth != 16 && depth != 24 && depth != 32))
    throw ImageCodecError(kCreateFailed);
  if (mapped && mapType != 1) throw ImageCodecError(kCorrupted);

  in.Skip(static_cast<uint64_t>(idLength), kCorrupted);
  std::vector<uint8_t> map;
  int mapEntryBytes = 0;
  // A map may accompany an unmapped image as well. It still has to be read, or the pixels would
  // start at the wrong byte.
  if (mapType == 1) {
    if (mapEntryBits != 15 && mapEntryBits != 16 && mapEntryBits != 24 && mapEntryBits != 32)
      throw ImageCodecError(kCorrupted);
    mapEntryBytes = (mapEntryBits + 7) / 8;
    map.resize(static_cast<size_t>(mapLength) * mapEntryBytes);
    in.Read(map.data(), map.size(), kCorrupted);
  }

  // Every pixel needs at least its share of a packet: refuse sizes the file cannot hold.
  const int bpp = depth / 8;
  const bool rle = type >= 9;
  CheckImageSize(width, height, kCreateFailed);
  const uint64_t pixels = static_cast<uint64_t>(width * height);
  const uint64_t left = in.Remaining();
  // A packet takes at least 1 + bpp bytes and yields at most 128 pixels; the extra 128 covers the
  // division's remainder. With 10 bytes left and bpp 3 the bound is 2 * 128 + 128 = 384 pixels.
  // Passing does not prove the data complete, so the reads below can still throw.
  if (rle ? pixels > left / static_cast<uint64_t>(1 + bpp) * 128 + 128 : pixels * bpp > left)
    throw ImageCodecError(kCorrupted);

  const bool hasAlpha = depth == 16 || depth == 32;
  CreateImage(image, width, height, depth == 8 ? 8 : 24, kCreateFailed);
  if (hasAlpha && !image.AddAlpha()) throw ImageCodecError(kCreateFailed);
  if (grey) image.MakeGreyRamp();
  if (mapped) {
    for (int i = 0; i < mapLength; ++i) {
      const int index = mapFirst + i;
      // The palette ends at index 255: with mapFirst 250 and 10 entries, only the first six are
      // used.
      if (index >= 256) break;
      const uint8_t* e = map.data() + static_cast<size_t>(i) * mapEntryBytes;
      uint8_t bgr[3];
      if (mapEntryBytes == 2) {
        Expand16(e, bgr);
      } else {
        // Of a four-byte entry only the three colour bytes are taken.
        std::copy(e, e + 3, bgr);
      }
      image.SetPaletteEntry(index, bgr[2], bgr[1], bgr[0]);
    }
  }

  // Pixels arrive in file order; a run-length packet may continue on the next row.
  const bool topFirst = (descriptor & 0x20) != 0;
  const bool alphaBit = (descriptor & 0x0F) != 0;  // 16-bit pixels with an attribute bit
  uint8_t* alpha = image.AlphaPlane();
  uint64_t done = 0;
  // Places the next pixel by the running count done, which is what lets a packet cross a row end.
  // Row 0 is the bottom one, so in a top-first file of height 10 the first row goes to y = 9.
  // Callers must not store more than pixels times.
  auto store = [&](const uint8_t* p) {
    const int64_t n = static_cast<int64_t>(done / static_cast<uint64_t>(width));
    const int64_t x = static_cast<int64_t>(done % static_cast<uint64_t>(width));
    const int y = static_cast<int>(topFirst ? height - 1 - n : n);
    uint8_t* row = image.Row(y);
    if (depth == 8) {
      row[x] = p[0];
    } else if (depth == 16) {
      Expand16(p, row + 3 * x);
      // Without attribute bits in the descriptor the top bit means nothing, so the pixel becomes
      // opaque.
      alpha[y * width + x] = (!alphaBit || (p[1] & 0x80)) ? 255 : 0;
    } else {
      std::copy(p, p + 3, row + 3 * x);
      if (depth == 32) alpha[y * width + x] = p[3];
    }
    ++done;
  };

  uint8_t pixel[4];
  if (!rle) {
    std::vector<uint8_t> row(static_cast<size_t>(width * bpp));
    for (int64_t n = 0; n < height; ++n) {
      in.Read(row.data(), row.size(), kCorrupted);
      for (int64_t x = 0; x < width; ++x) store(row.data() + x * bpp);
    }
  } else {
    while (done < pixels) {
      const uint8_t c = in.U8(kCorrupted);
      // The low seven bits hold the count less one, so 0x83 repeats one pixel 4 times. The minimum
      // cuts a last packet that runs past the picture, which would otherwise write outside the
      // image.
      const uint64_t count = std::min<uint64_t>((c & 0x7F) + 1u, pixels - done);
      if (c & 0x80) {
        in.Read(pixel, static_cast<size_t>(bpp), kCorrupted);
        for (uint64_t i = 0; i < count; ++i) store(pixel);
      } else {
        for (uint64_t i = 0; i < count; ++i) {
          in.Read(pixel, static_cast<size_t>(bpp), kCorrupted);
          store(pixel);
        }
      }
    }
  }
  // Bit 0x10 marks rows stored right to left; they are kept in file order above and turned round
  // once here.
  if (descriptor & 0x10) image.MirrorX();
}

}  // namespace

bool TgaImage::Read(FILE* stream) {
  return RunImageReader(*this, stream, [this](StreamReader& in) { ReadTga(in, *this); });
}

}  // namespace bf

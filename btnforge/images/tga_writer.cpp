// TgaImage::Write: 18-byte header, the colour map of 8-bit images, then unpadded rows,
// bottom row first.
#include <vector>

#include "btnforge/images/codec_io.h"
#include "btnforge/images/tga_image.h"

namespace bf {

namespace {
constexpr const char* kDepthText = "Bit depth must be 8 or 24";
constexpr const char* kWriteFailed = "Error writing TGA file";
}  // namespace

std::string TgaImage::WritePrecondition(const RasterImage& image) {
  // An empty string means the image can be written. Write repeats both tests itself, so it also
  // holds when called without this check.
  if (!image.HasDib()) return "-";
  if (image.Bits() < 8) return kDepthText;
  return {};
}

bool TgaImage::Write(FILE* stream) {
  // A null stream or an image without pixels gives false and leaves the error text alone. Later
  // failures set the text and may leave part of the file in the stream.
  if (!stream || !HasDib()) return false;
  try {
    if (Bits() < 8) throw ImageCodecError(kDepthText);
    const bool indexed = Bits() == 8;
    const bool alpha = !indexed && HasAlpha();
    const int w = Width(), h = Height();
    // The header stores both sizes in 16 bits, so 65536 would wrap to 0.
    if (w > 0xFFFF || h > 0xFFFF) throw ImageCodecError(kWriteFailed);
    uint8_t hdr[18] = {};
    hdr[1] = HasPalette() ? 1 : 0;
    hdr[2] = indexed ? 1 : 2;
    PutLe16(hdr + 5, indexed ? 256 : 0);
    hdr[7] = indexed ? 24 : 0;
    PutLe16(hdr + 12, static_cast<uint32_t>(w));
    PutLe16(hdr + 14, static_cast<uint32_t>(h));
    hdr[16] = indexed ? 8 : (alpha ? 32 : 24);
    // Zero origin bits mean bottom-left, which matches Row(0) being the bottom row.
    hdr[17] = 0;
    WriteAll(stream, hdr, sizeof hdr, kWriteFailed);
    if (indexed) {
      // Palette entries take 4 bytes in memory and 3 in the file; the fourth byte is dropped.
      uint8_t map[768];
      const uint8_t* pal = Palette();
      for (int i = 0; i < 256; ++i) {
        map[3 * i] = pal[4 * i];
        map[3 * i + 1] = pal[4 * i + 1];
        map[3 * i + 2] = pal[4 * i + 2];
      }
      WriteAll(stream, map, sizeof map, kWriteFailed);
    }
    const size_t bpp = indexed ? 1 : (alpha ? 4 : 3);
    std::vector<uint8_t> line(static_cast<size_t>(w) * bpp);
    for (int y = 0; y < h; ++y) {
      const uint8_t* row = Row(y);
      if (alpha) {
        const uint8_t* a = AlphaPlane() + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
          line[4 * x] = row[3 * x];
          line[4 * x + 1] = row[3 * x + 1];
          line[4 * x + 2] = row[3 * x + 2];
          // Scales the 0 to 255 plane to 0 to AlphaMax(): with a maximum of 128, 255 becomes 128
          // and 100 becomes 50.
          line[4 * x + 3] = static_cast<uint8_t>(a[x] * AlphaMax() / 255);
        }
        WriteAll(stream, line.data(), line.size(), kWriteFailed);
      } else {
        // Counts pixel bytes, not the stride, so row padding stays out of the file.
        WriteAll(stream, row, static_cast<size_t>(w) * bpp, kWriteFailed);
      }
    }
    return true;
  } catch (const ImageCodecError& e) {
    SetErrorText(e.what());
    return false;
  }
}

}  // namespace bf

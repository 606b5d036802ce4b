// IcoImage::Write: one icon of up to 255 x 255 pixels and up to 8 bits, with an all-zero
// (fully opaque) AND mask.
#include <vector>

#include "btnforge/images/codec_io.h"
#include "btnforge/images/ico_image.h"

namespace bf {

namespace {
constexpr const char* kIconText = "Can't save this image as icon";
constexpr const char* kWriteFailed = "Error writing ICO file";
}  // namespace

// Save asks this before it creates a file. A returned "-" refuses the image without a text for the
// user, any other non-empty string is that text, and empty lets the write go on.
std::string IcoImage::WritePrecondition(const RasterImage& image) {
  if (!image.HasDib()) return "-";
  if (image.Bits() > 8 || image.Width() > 255 || image.Height() > 255) return kIconText;
  if (!image.HasPalette()) return "-";
  return {};
}

bool IcoImage::Write(FILE* stream) {
  if (!stream || !HasDib()) return false;
  try {
    // The checks are repeated because SaveToStream calls the writer without asking
    // WritePrecondition first.
    if (Bits() > 8 || Width() > 255 || Height() > 255) throw ImageCodecError(kIconText);
    if (!HasPalette()) return false;
    const int w = Width(), h = Height();
    const uint32_t entries = static_cast<uint32_t>(PaletteEntries());
    const uint32_t imageSize = static_cast<uint32_t>(Stride() * h);
    // One bit per pixel, rounded up to 4 bytes: w = 40 gives 71 / 32 = 2, so 8 bytes a row.
    const uint32_t maskRow = static_cast<uint32_t>((w + 31) / 32 * 4);
    const uint32_t maskBytes = maskRow * static_cast<uint32_t>(h);
    uint8_t dir[22] = {};
    PutLe16(dir + 2, 1);
    PutLe16(dir + 4, 1);
    dir[6] = static_cast<uint8_t>(w);
    dir[7] = static_cast<uint8_t>(h);
    // A palette of 256 entries wraps to 0 in this byte, which an ICO directory uses for 256.
    dir[8] = static_cast<uint8_t>(entries);
    PutLe16(dir + 10, 0);
    PutLe16(dir + 12, static_cast<uint32_t>(Bits()));
    PutLe32(dir + 14, 40 + 4 * entries + imageSize + maskBytes);
    // The pixel data starts after the 6-byte header and its single 16-byte entry.
    PutLe32(dir + 18, 22);
    WriteAll(stream, dir, sizeof dir, kWriteFailed);
    uint8_t bih[40] = {};
    PutLe32(bih + 0, 40);
    PutLe32(bih + 4, static_cast<uint32_t>(w));
    // The height counts colour rows and mask rows together, so 48 pixel rows are stored as 96.
    PutLe32(bih + 8, static_cast<uint32_t>(2 * h));
    PutLe16(bih + 12, 1);
    PutLe16(bih + 14, static_cast<uint32_t>(Bits()));
    PutLe32(bih + 20, imageSize);
    WriteAll(stream, bih, sizeof bih, kWriteFailed);
    WriteAll(stream, Palette(), 4 * size_t{entries}, kWriteFailed);
    WriteAll(stream, Pixels(), imageSize, kWriteFailed);
    std::vector<uint8_t> mask(maskBytes, 0);
    WriteAll(stream, mask.data(), mask.size(), kWriteFailed);
    return true;
  } catch (const ImageCodecError& e) {
    SetErrorText(e.what());
    return false;
  }
}

}  // namespace bf

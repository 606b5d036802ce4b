// IcoImage::Read: one image of an icon file, chosen by the image's frame number; 1, 4, 8,
// 24 and 32 bits as the embedded header says (32-bit icons keep their alpha), or a PNG
// image stored in the icon; the AND mask is not read.
#include <algorithm>
#include <vector>

#include "btnforge/images/ico_image.h"
#include "btnforge/images/image_reader.h"
#include "btnforge/images/png_image.h"

namespace bf {

namespace {

constexpr const char* kCorrupted = "corrupted ICO";

// Returns false (no text) for what is not an icon file or has no such frame.
bool ReadIco(StreamReader& in, RasterImage& image, int frame) {
  uint8_t dir[6];
  if (in.ReadSome(dir, sizeof dir) != sizeof dir) return false;
  // The first field must be 0 and the type 1, which means icon; cursor files have type 2 and are
  // turned away.
  if ((dir[0] | dir[1] << 8) != 0 || (dir[2] | dir[3] << 8) != 1) return false;
  const int count = dir[4] | dir[5] << 8;
  image.SetFrameCount(count);
  if (frame < 0 || frame >= count) return false;
  if (uint64_t{16} * count > in.Remaining()) throw ImageCodecError(kCorrupted);

  uint8_t e[16];
  in.Skip(uint64_t{16} * frame, kCorrupted);
  in.Read(e, sizeof e, kCorrupted);
  const uint32_t offset =
      uint32_t{e[12]} | uint32_t{e[13]} << 8 | uint32_t{e[14]} << 16 | uint32_t{e[15]} << 24;

  in.Seek(offset, kCorrupted);
  uint8_t hdr[40];
  // Eight bytes are enough to recognise a PNG. For a bitmap they are the start of its header, and
  // the rest is read behind them.
  in.Read(hdr, 8, kCorrupted);
  static const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (std::equal(hdr, hdr + 8, kPngSignature)) {
    // Back to the signature, which the PNG reader has to see for itself.
    in.Seek(offset, kCorrupted);
    PngImage png;
    if (!png.Read(in.Stream())) throw ImageCodecError(png.ErrorText());
    // The count belongs to the icon's directory, not to the PNG, so it is saved across TakeBuffers
    // and put back.
    const int frames = image.FrameCount();
    image.TakeBuffers(png);
    image.SetType(ImageType::Ico);
    image.SetFrameCount(frames);
    return true;
  }
  in.Read(hdr + 8, 32, kCorrupted);
  const BitmapInfoHeader bih = BitmapInfoHeader::LoadFrom(hdr);
  if (bih.size < 40) throw ImageCodecError(kCorrupted);
  // Longer headers are accepted; the extra bytes are passed over so that the palette or the rows
  // come next.
  in.Skip(bih.size - 40, kCorrupted);
  const int bits = bih.bitCount;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
    throw ImageCodecError(kCorrupted);
  if (bih.compression != 0) throw ImageCodecError(kCorrupted);
  const int64_t width = bih.width;
  // The header counts both parts, so a 32 x 32 icon states a height of 64.
  const int64_t height = bih.height / 2;  // colour rows and mask rows
  CheckImageSize(width, height, kCorrupted);

  const int entries = bits <= 8 ? 1 << bits : 0;
  const int64_t fileStride = RasterImage::StrideFor(width, bits);
  // Palette and colour rows must be present before the image is allocated. For 32 x 32 at 8 bits
  // that is 1024 + 1024 bytes; the mask is not counted.
  if (static_cast<uint64_t>(4 * entries + fileStride * height) > in.Remaining())
    throw ImageCodecError(kCorrupted);

  CreateImage(image, width, height, bits <= 8 ? bits : 24, kCorrupted);
  if (entries) {
    std::vector<uint8_t> pal(static_cast<size_t>(4 * entries));
    in.Read(pal.data(), pal.size(), kCorrupted);
    // The fourth byte of a palette entry is reserved, so whatever the file holds there is replaced
    // by 0.
    for (int i = 0; i < entries; ++i) pal[4 * i + 3] = 0;
    image.SetPalette(pal.data(), entries);
  }
  std::vector<uint8_t> row(static_cast<size_t>(fileStride));
  if (bits == 32 && !image.AddAlpha()) throw ImageCodecError(kCorrupted);
  uint8_t* alpha = image.AlphaPlane();
  // The file stores its rows from the bottom up, as the image does, so y serves both.
  for (int y = 0; y < height; ++y) {
    in.Read(row.data(), row.size(), kCorrupted);
    uint8_t* out = image.Row(y);
    if (bits == 32) {
      for (int64_t x = 0; x < width; ++x) {
        // Splits each 4-byte pixel: three colour bytes go to the 24-bit row, the fourth to the
        // alpha plane, whose rows have no padding.
        std::copy(row.data() + 4 * x, row.data() + 4 * x + 3, out + 3 * x);
        alpha[y * width + x] = row[4 * x + 3];
      }
    } else {
      // Depth and width are the same on both sides here, so the padded file row is copied whole.
      std::copy(row.begin(), row.end(), out);
    }
  }
  return true;
}

}  // namespace

bool IcoImage::Read(FILE* stream) {
  bool found = false;
  const int frame = Frame();
  const bool ok =
      RunImageReader(*this, stream, [&](StreamReader& in) { found = ReadIco(in, *this, frame); });
  if (ok && !found) Clear();
  return ok && found;
}

}  // namespace bf

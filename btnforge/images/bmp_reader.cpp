// BmpImage::Read: Windows bitmaps with or without the file header, core and info headers,
// 1/4/8-bit palettes, RLE8 and RLE4, 16-bit bitfields, 24 and 32 bits, bottom-up and top-down.
#include <algorithm>
#include <bit>
#include <vector>

#include "btnforge/images/bmp_image.h"
#include "btnforge/images/image_reader.h"

namespace bf {

namespace {

constexpr const char* kNotBmp = "Not a BMP";
constexpr const char* kBadInfo = "Error reading BMP info";
constexpr const char* kNoMemory = "Can't allocate memory";
constexpr const char* kCompressionNotSupported = "compression type not supported";
constexpr const char* kUnknownCompression = "unknown compression";
constexpr const char* kCorrupted = "corrupted BMP";

struct BmpInfo {
  uint32_t headerSize = 0;
  int64_t width = 0;
  int64_t height = 0;  // absolute value
  bool topDown = false;
  int bits = 0;
  uint32_t compression = 0;
  int32_t xPels = 0;
  int32_t yPels = 0;
  uint32_t colorsUsed = 0;
  uint32_t masks[3] = {0, 0, 0};  // red, green, blue
  bool hasMasks = false;
};

// Reads the info header at the current position; a 12-byte core header is widened.
BmpInfo ReadInfoHeader(StreamReader& in) {
  BmpInfo info;
  info.headerSize = in.U32(kBadInfo);
  int64_t height;
  if (info.headerSize == 12) {
    info.width = in.U16(kBadInfo);
    height = static_cast<int16_t>(in.U16(kBadInfo));
    in.U16(kBadInfo);  // planes
    info.bits = in.U16(kBadInfo);
  } else if (info.headerSize >= 40 && info.headerSize <= 1024) {
    info.width = static_cast<int32_t>(in.U32(kBadInfo));
    height = static_cast<int32_t>(in.U32(kBadInfo));
    in.U16(kBadInfo);  // planes
    info.bits = in.U16(kBadInfo);
    info.compression = in.U32(kBadInfo);
    in.U32(kBadInfo);  // image size: recomputed from the dimensions
    info.xPels = static_cast<int32_t>(in.U32(kBadInfo));
    info.yPels = static_cast<int32_t>(in.U32(kBadInfo));
    info.colorsUsed = in.U32(kBadInfo);
    in.U32(kBadInfo);  // important colours
    if (info.compression == 3) {
      // Bitfield masks: inside the larger headers, else right after the 40 bytes.
      for (uint32_t& m : info.masks) m = in.U32(kBadInfo);
      info.hasMasks = true;
      if (info.headerSize > 52) in.Skip(info.headerSize - 52, kBadInfo);
    } else if (info.headerSize > 40) {
      in.Skip(info.headerSize - 40, kBadInfo);
    }
  } else {
    throw ImageCodecError(kBadInfo);
  }
  info.topDown = height < 0;
  info.height = height < 0 ? -height : height;
  if (info.width < 1 || info.height < 1) throw ImageCodecError(kBadInfo);
  switch (info.bits) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
      break;
    default:
      throw ImageCodecError(kBadInfo);
  }
  return info;
}

// Storage row of the n-th row in file order.
int StorageRow(const BmpInfo& info, int64_t n) {
  return static_cast<int>(info.topDown ? info.height - 1 - n : n);
}

// Decodes RLE8 (bits 8) or RLE4 (bits 4) into the image. Runs and literals are clipped to
// the row; codes past the last row end the decoding.
void DecodeRle(StreamReader& in, const BmpInfo& info, RasterImage& image) {
  const int bits = info.bits;
  const int64_t width = info.width;
  int64_t x = 0, n = 0;  // n: row in file order
  auto put = [&](int index) {
    if (x < width && n < info.height)
      image.PutIndex(static_cast<int>(x), StorageRow(info, n), index);
    ++x;
  };
  uint8_t pair[2];
  while (n < info.height) {
    in.Read(pair, 2, kCorrupted);
    if (pair[0] > 0) {  // encoded run
      for (int i = 0; i < pair[0]; ++i)
        put(bits == 8 ? pair[1] : ((i & 1) ? pair[1] & 0x0F : pair[1] >> 4));
      continue;
    }
    switch (pair[1]) {
      case 0:  // end of line
        x = 0;
        ++n;
        break;
      case 1:  // end of bitmap
        return;
      case 2: {  // delta
        uint8_t d[2];
        in.Read(d, 2, kCorrupted);
        x += d[0];
        n += d[1];
        break;
      }
      default: {  // literal run, padded to 16 bits
        const int count = pair[1];
        const int bytes = bits == 8 ? count : (count + 1) / 2;
        uint8_t buf[256];
        in.Read(buf, static_cast<size_t>(bytes + (bytes & 1)), kCorrupted);
        for (int i = 0; i < count; ++i)
          put(bits == 8 ? buf[i] : ((i & 1) ? buf[i / 2] & 0x0F : buf[i / 2] >> 4));
        break;
      }
    }
  }
}

uint8_t MaskedChannel(uint32_t v, uint32_t mask) {
  if (mask == 0) return 0;
  const int top = 31 - std::countl_zero(mask);
  const uint32_t m = v & mask;
  return static_cast<uint8_t>(top >= 7 ? (m >> (top - 7)) : (m << (7 - top)));
}

void ReadBmp(StreamReader& in, RasterImage& image) {
  uint8_t fileHeader[14];
  in.Read(fileHeader, sizeof fileHeader, kNotBmp);
  uint32_t pixelOffset = 0;
  if (fileHeader[0] == 'B' && fileHeader[1] == 'M') {
    pixelOffset = uint32_t{fileHeader[10]} | uint32_t{fileHeader[11]} << 8 |
                  uint32_t{fileHeader[12]} << 16 | uint32_t{fileHeader[13]} << 24;
  } else {
    in.Seek(0, kNotBmp);  // a bare DIB: the pixels follow the palette
  }
  const BmpInfo info = ReadInfoHeader(in);

  const bool rle = info.compression == 1 || info.compression == 2;
  if (info.bits <= 8) {
    if (info.compression != 0 && !(info.compression == 1 && info.bits == 8) &&
        !(info.compression == 2 && info.bits == 4))
      throw ImageCodecError(kCompressionNotSupported);
    if (rle && info.topDown) throw ImageCodecError(kCompressionNotSupported);
  } else if (info.bits == 24) {
    if (info.compression != 0) throw ImageCodecError(kUnknownCompression);
  } else if (info.compression != 0 && info.compression != 3) {
    throw ImageCodecError(kUnknownCompression);
  }

  // Uncompressed rows must all be in the file before anything is allocated.
  const int64_t fileStride = RasterImage::StrideFor(info.width, info.bits);
  CheckImageSize(info.width, info.height, kNoMemory);
  if (!rle && fileStride * info.height >
                  static_cast<int64_t>(std::min<uint64_t>(in.Remaining(), INT64_MAX)))
    throw ImageCodecError(kCorrupted);

  CreateImage(image, info.width, info.height, info.bits <= 8 ? info.bits : 24, kNoMemory);
  image.SetDpiX(DpiFromPelsPerMeter(info.xPels));
  image.SetDpiY(DpiFromPelsPerMeter(info.yPels));

  if (info.bits <= 8) {
    const uint32_t maxEntries = 1u << info.bits;
    const uint32_t entries =
        info.colorsUsed == 0 ? maxEntries : std::min(info.colorsUsed, maxEntries);
    const int entrySize = info.headerSize == 12 ? 3 : 4;
    uint8_t* pal = image.Palette();
    for (uint32_t i = 0; i < entries; ++i) {
      uint8_t e[4] = {0, 0, 0, 0};
      in.Read(e, static_cast<size_t>(entrySize), kCorrupted);
      pal[4 * i] = e[0];
      pal[4 * i + 1] = e[1];
      pal[4 * i + 2] = e[2];
      pal[4 * i + 3] = 0;
    }
    // A count beyond the table size: the extra entries are skipped by the pixel offset.
  } else if (pixelOffset == 0 && info.colorsUsed != 0) {
    in.Skip(uint64_t{info.colorsUsed} * (info.headerSize == 12 ? 3 : 4), kCorrupted);
  }
  if (pixelOffset != 0) in.Seek(pixelOffset, kCorrupted);
  if (!rle && fileStride * info.height >
                  static_cast<int64_t>(std::min<uint64_t>(in.Remaining(), INT64_MAX)))
    throw ImageCodecError(kCorrupted);

  if (rle) {
    DecodeRle(in, info, image);
    return;
  }
  std::vector<uint8_t> row(static_cast<size_t>(fileStride));
  const uint32_t r = info.hasMasks ? info.masks[0] : (info.bits == 16 ? 0x7C00u : 0x00FF0000u);
  const uint32_t g = info.hasMasks ? info.masks[1] : (info.bits == 16 ? 0x03E0u : 0x0000FF00u);
  const uint32_t b = info.hasMasks ? info.masks[2] : (info.bits == 16 ? 0x001Fu : 0x000000FFu);
  for (int64_t n = 0; n < info.height; ++n) {
    in.Read(row.data(), row.size(), kCorrupted);
    const int y = StorageRow(info, n);
    if (info.bits == 16) {
      image.ExpandBitfields(row.data(), y, r, g, b);
    } else if (info.bits == 32) {
      uint8_t* out = image.Row(y);
      for (int64_t x = 0; x < info.width; ++x) {
        const uint8_t* p = row.data() + 4 * x;
        const uint32_t v =
            uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
        out[3 * x] = MaskedChannel(v, b);
        out[3 * x + 1] = MaskedChannel(v, g);
        out[3 * x + 2] = MaskedChannel(v, r);
      }
    } else {
      std::copy(row.begin(), row.end(), image.Row(y));  // same stride as the image
    }
  }
}

}  // namespace

bool BmpImage::Read(FILE* stream) {
  return RunImageReader(*this, stream, [this](StreamReader& in) { ReadBmp(in, *this); });
}

}  // namespace bf

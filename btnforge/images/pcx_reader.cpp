// PcxImage::Read: run-length encoded PCX files: 1-bit with 1 to 4 planes, packed 2, 4 and
// 8 bits with one plane, and 24-bit colour as three 8-bit planes.
#include <algorithm>
#include <vector>

#include "btnforge/images/image_reader.h"
#include "btnforge/images/pcx_image.h"

namespace bf {

namespace {

constexpr const char* kCantRead = "Can't read PCX image";
constexpr const char* kNotPcx = "Error: Not a PCX file";
constexpr const char* kEncoding = "PCX file has unknown encoding scheme";
constexpr const char* kTooManyPlanes = "Can't handle image with more than 4 planes";
constexpr const char* kBadDepth = "Can't handle bits per pixel image with planes.";
constexpr const char* kRunSpansEnd = "repeat count spans end of image";
constexpr const char* kCorrupted = "corrupted PCX";
constexpr const char* kBadColorMap = "bad color map signature";
constexpr const char* kMoreBits = "Can't handle more than 1 bit per pixel";

// Run-length decoder over the whole image: count bytes (0xC0 and above) repeat the next
// byte; a run may continue from one plane line into the next.
class PcxRunDecoder {
 public:
  PcxRunDecoder(StreamReader& in, uint64_t total) : in_(in), left_(total) {}

  void Line(uint8_t* out, size_t n) {
    size_t i = 0;
    while (i < n) {
      if (run_ == 0) {
        const uint8_t c = in_.U8(kCorrupted);
        if (c >= 0xC0) {
          run_ = c & 0x3F;
          if (run_ > left_) throw ImageCodecError(kRunSpansEnd);
          value_ = in_.U8(kCorrupted);
        } else {
          run_ = 1;
          value_ = c;
        }
      }
      const size_t take = std::min<size_t>(run_, n - i);
      std::fill(out + i, out + i + take, value_);
      i += take;
      run_ -= static_cast<unsigned>(take);
      left_ -= take;
    }
  }

 private:
  StreamReader& in_;
  uint64_t left_;
  unsigned run_ = 0;
  uint8_t value_ = 0;
};

void ReadPcx(StreamReader& in, RasterImage& image) {
  uint8_t h[128];
  in.Read(h, sizeof h, kCantRead);
  if (h[0] != 10) throw ImageCodecError(kNotPcx);
  if (h[2] != 1) throw ImageCodecError(kEncoding);
  const int bpp = h[3];
  const int xmin = h[4] | h[5] << 8, ymin = h[6] | h[7] << 8;
  const int xmax = h[8] | h[9] << 8, ymax = h[10] | h[11] << 8;
  const int planes = h[65];
  const int64_t bytesPerLine = h[66] | h[67] << 8;
  if (xmax < xmin || ymax < ymin) throw ImageCodecError(kCorrupted);
  const int64_t width = xmax - xmin + 1;
  const int64_t height = ymax - ymin + 1;

  int bits;  // bits of the image
  if (bpp == 1) {
    if (planes > 4) throw ImageCodecError(kTooManyPlanes);
    if (planes < 1) throw ImageCodecError(kBadDepth);
    bits = planes == 1 ? 1 : 4;  // planar bits combine into indices
  } else if ((bpp == 2 || bpp == 4 || bpp == 8) && planes == 1) {
    bits = bpp == 8 ? 8 : 4;
  } else if (bpp == 8 && planes == 3) {
    bits = 24;
  } else if ((bpp == 2 || bpp == 4) && planes == 3) {
    throw ImageCodecError(kMoreBits);
  } else {
    throw ImageCodecError(kBadDepth);
  }
  if (bytesPerLine * 8 < width * bpp) throw ImageCodecError(kCorrupted);

  // A run of 63 bytes costs two file bytes: refuse sizes the file cannot hold.
  CheckImageSize(width, height, kCantRead);
  const uint64_t total = static_cast<uint64_t>(height * planes * bytesPerLine);
  if (total > in.Remaining() / 2 * 63 + 63) throw ImageCodecError(kCorrupted);
  CreateImage(image, width, height, bits, kCantRead);

  if (bits == 1) {
    image.SetPaletteEntry(0, 0, 0, 0);
    image.SetPaletteEntry(1, 255, 255, 255);
  } else if (bits == 4) {
    for (int i = 0; i < 16; ++i)
      image.SetPaletteEntry(i, h[16 + 3 * i], h[17 + 3 * i], h[18 + 3 * i]);
  }

  PcxRunDecoder decoder(in, total);
  std::vector<uint8_t> line(static_cast<size_t>(planes * bytesPerLine));
  for (int64_t r = 0; r < height; ++r) {
    decoder.Line(line.data(), line.size());
    const int y = static_cast<int>(height - 1 - r);  // file rows run top first
    uint8_t* out = image.Row(y);
    if (bits == 24) {
      for (int64_t x = 0; x < width; ++x) {
        out[3 * x + 2] = line[x];
        out[3 * x + 1] = line[bytesPerLine + x];
        out[3 * x] = line[2 * bytesPerLine + x];
      }
    } else if (bpp == 1 && planes > 1) {
      for (int64_t x = 0; x < width; ++x) {
        int index = 0;
        for (int p = 0; p < planes; ++p)
          if (line[p * bytesPerLine + x / 8] & (0x80 >> (x % 8))) index |= 1 << p;
        image.PutIndex(static_cast<int>(x), y, index);
      }
    } else if (bpp == 2) {
      for (int64_t x = 0; x < width; ++x)
        image.PutIndex(static_cast<int>(x), y, (line[x / 4] >> (6 - 2 * (x % 4))) & 3);
    } else {
      // 1, 4 and 8 bits are packed the same way in the file and in the image.
      const int64_t n = std::min<int64_t>(bytesPerLine, image.Stride());
      std::copy(line.begin(), line.begin() + n, out);
    }
  }

  if (bits == 8) {
    // The 256-colour palette: the marker 12 and 768 bytes at the end of the file.
    const uint64_t end = in.Tell() + in.Remaining();
    if (end < 769 + 128) throw ImageCodecError(kBadColorMap);
    in.Seek(end - 769, kBadColorMap);
    uint8_t pal[769];
    in.Read(pal, sizeof pal, kBadColorMap);
    if (pal[0] != 12) throw ImageCodecError(kBadColorMap);
    image.SetPaletteRgb(pal + 1, 256);
  }
}

}  // namespace

bool PcxImage::Read(FILE* stream) {
  return RunImageReader(*this, stream, [this](StreamReader& in) { ReadPcx(in, *this); });
}

}  // namespace bf

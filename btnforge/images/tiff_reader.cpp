// TiffImage::Read on libtiff: the page chosen by the image's frame number. Grey, bilevel
// and palette pages of 1, 2, 4, 8 and 16 bits are read strip by strip into index images;
// every other layout (RGB, YCbCr, CMYK, LogLuv, planar, extra samples) goes through the
// library's RGBA reader into a 24-bit image. Any error the library reports is a failure.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "btnforge/images/image_reader.h"
#include "btnforge/images/tiff_image.h"
#include "btnforge/images/tiff_stream.h"

namespace bf {

namespace {

constexpr const char* kOpenFailed = "Error encountered while opening TIFF file";
constexpr const char* kNoPage = "Error: page not present in TIFF file";
constexpr const char* kNoRaster = "No space for raster buffer";
constexpr const char* kCorrupted = "Corrupted TIFF file!";
constexpr const char* kNoPalette = "Unable to allocate TIFF palette";

// Closes the handle on every way out, including the exceptions thrown while reading.
struct TiffGuard {
  TIFF* tif;
  ~TiffGuard() {
    if (tif) TIFFClose(tif);
  }
};

// Converts to whole dots per inch: 28.35 per centimetre gives 72.009 and so 72. Zero, negative and
// non-finite values give 0, and the cap of one million keeps the cast within int.
int DpiFrom(float resolution, uint16_t unit) {
  double dpi = resolution;
  if (unit == RESUNIT_CENTIMETER) dpi *= 2.54;
  if (!std::isfinite(dpi) || dpi <= 0) return 0;
  return static_cast<int>(std::min(dpi, 1e6) + 0.5);
}

void ReadRgba(TIFF* tif, const TiffMessageLog& log, RasterImage& image, uint32_t width,
              uint32_t height) {
  char message[1024];
  // The library needs the message buffer, but its text is not passed on; the caller gets the fixed
  // error text.
  if (!TIFFRGBAImageOK(tif, message)) throw ImageCodecError(kCorrupted);
  std::vector<uint32_t> raster;
  try {
    raster.resize(static_cast<size_t>(width) * height);
  } catch (const std::bad_alloc&) {
    throw ImageCodecError(kNoRaster);
  }
  // A bottom-left origin puts the bottom row first in the raster, so row y goes straight to
  // Row(y). The final 1 makes libtiff stop at the first error, and the log catches errors reported
  // despite a successful return.
  if (!TIFFReadRGBAImageOriented(tif, width, height, raster.data(), ORIENTATION_BOTLEFT, 1) ||
      log.errors)
    throw ImageCodecError(kCorrupted);
  CreateImage(image, width, height, 24, kNoRaster);
  for (uint32_t y = 0; y < height; ++y) {
    const uint32_t* src = raster.data() + static_cast<size_t>(y) * width;
    uint8_t* out = image.Row(static_cast<int>(y));
    for (uint32_t x = 0; x < width; ++x) {
      // Image rows hold blue, green, red. The alpha byte of the raster is dropped.
      out[3 * x] = static_cast<uint8_t>(TIFFGetB(src[x]));
      out[3 * x + 1] = static_cast<uint8_t>(TIFFGetG(src[x]));
      out[3 * x + 2] = static_cast<uint8_t>(TIFFGetR(src[x]));
    }
  }
}

void SetIndexPalette(TIFF* tif, RasterImage& image, uint16_t photometric, int bps) {
  // 16-bit samples are cut to their high byte, so they need 256 levels and not 65536.
  const int levels = 1 << std::min(bps, 8);
  if (photometric == PHOTOMETRIC_PALETTE) {
    uint16_t *red = nullptr, *green = nullptr, *blue = nullptr;
    if (!TIFFGetField(tif, TIFFTAG_COLORMAP, &red, &green, &blue) || !red || !green || !blue)
      throw ImageCodecError(kNoPalette);
    // Colour maps should hold 16-bit values, but some files store plain bytes. If no entry exceeds
    // 255, the values are taken as they are; otherwise 65535 / 257 gives 255. The whole map must
    // be scanned first, since a single dark entry cannot tell the two apart.
    bool wide = false;
    for (int i = 0; i < levels; ++i) wide = wide || red[i] > 255 || green[i] > 255 || blue[i] > 255;
    for (int i = 0; i < levels; ++i) {
      auto v = [wide](uint16_t c) { return static_cast<uint8_t>(wide ? c / 257 : c & 0xFF); };
      image.SetPaletteEntry(i, v(red[i]), v(green[i]), v(blue[i]));
    }
    return;
  }
  for (int i = 0; i < levels; ++i) {
    // Spreads the levels over 0 to 255: 2 bits give 0, 85, 170 and 255. Min-is-white reverses the
    // ramp in the palette, so the pixel indices can be copied unchanged.
    int v = i * 255 / (levels - 1);
    if (photometric == PHOTOMETRIC_MINISWHITE) v = 255 - v;
    image.SetPaletteEntry(i, static_cast<uint8_t>(v), static_cast<uint8_t>(v),
                          static_cast<uint8_t>(v));
  }
}

void ReadStrips(TIFF* tif, const TiffMessageLog& log, RasterImage& image, uint32_t width,
                uint32_t height, int bps, uint16_t photometric) {
  // Images have no 2-bit or 16-bit index form here: 2-bit pages widen to 4 bits and 16-bit pages
  // shrink to 8.
  CreateImage(image, width, height, bps == 1 ? 1 : bps <= 4 ? 4 : 8, kNoRaster);
  SetIndexPalette(tif, image, photometric, bps);

  uint32_t rowsPerStrip = height;
  TIFFGetFieldDefaulted(tif, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
  // The tag's default is a huge number meaning one strip for the whole page. A value of 0 would
  // keep the loop below from advancing.
  if (rowsPerStrip == 0 || rowsPerStrip > height) rowsPerStrip = height;
  const tmsize_t scanline = TIFFScanlineSize(tif);
  const tmsize_t stripSize = TIFFStripSize(tif);
  const uint64_t strips = TIFFNumberOfStrips(tif);
  // Each scanline must hold all samples of a row, or the copies below would read past it: 45
  // pixels at 1 bit need (45 + 7) / 8 = 6 bytes. The 64-bit product cannot overflow.
  if (scanline <= 0 || stripSize <= 0 ||
      static_cast<uint64_t>(scanline) < (uint64_t{width} * bps + 7) / 8)
    throw ImageCodecError(kCorrupted);
  std::vector<uint8_t> buffer(static_cast<size_t>(stripSize));
  // A 64-bit row counter cannot wrap when a large strip height is added near the end.
  for (uint64_t row = 0, strip = 0; row < height; row += rowsPerStrip, ++strip) {
    if (strip >= strips) throw ImageCodecError(kCorrupted);
    // The last strip may be shorter: 19 rows in strips of 8 are read as 8, 8 and 3.
    const uint32_t rows = static_cast<uint32_t>(std::min<uint64_t>(rowsPerStrip, height - row));
    const tmsize_t got =
        TIFFReadEncodedStrip(tif, static_cast<uint32_t>(strip), buffer.data(), stripSize);
    // A short strip is refused, because the rest of the buffer would still hold rows of the strip
    // before it.
    if (got < 0 || log.errors ||
        static_cast<uint64_t>(got) < uint64_t{rows} * static_cast<uint64_t>(scanline))
      throw ImageCodecError(kCorrupted);
    for (uint32_t i = 0; i < rows; ++i) {
      const uint8_t* src = buffer.data() + static_cast<size_t>(i) * static_cast<size_t>(scanline);
      // Strips run from the top down and image rows from the bottom up: with 19 rows, file row 0
      // goes to Row(18).
      const int y = static_cast<int>(height - 1 - (row + i));
      if (bps == 1 || bps == 4 || bps == 8) {
        // The smaller size bounds both sides, as scanline and image stride may be padded
        // differently.
        const size_t n = static_cast<size_t>(std::min<int64_t>(scanline, image.Stride()));
        std::memcpy(image.Row(y), src, n);
      } else if (bps == 2) {
        // The leftmost pixel sits in the highest bits: x = 5 is in byte 1, shifted right by 4.
        for (uint32_t x = 0; x < width; ++x)
          image.PutIndex(static_cast<int>(x), y, (src[x / 4] >> (6 - 2 * (x % 4))) & 3);
      } else {  // 16 bits in the machine's byte order: keep the high byte
        uint8_t* out = image.Row(y);
        for (uint32_t x = 0; x < width; ++x) {
          uint16_t v;
          std::memcpy(&v, src + 2 * x, 2);
          out[x] = static_cast<uint8_t>(v >> 8);
        }
      }
    }
  }
}

void ReadTiff(StreamReader& in, RasterImage& image, int frame) {
  // The log is declared before the guard, so it still exists when the guard closes the handle that
  // reports to it.
  TiffMessageLog log;
  TiffGuard guard{TiffOpenImageStream(in.Stream(), "r", &log)};
  TIFF* tif = guard.tif;
  if (!tif) throw ImageCodecError(kOpenFailed);
  const tdir_t pages = TIFFNumberOfDirectories(tif);
  // Stored before the page check, so the count is set even when the requested page does not exist.
  image.SetFrameCount(static_cast<int>(pages));
  if (frame < 0 || static_cast<tdir_t>(frame) >= pages ||
      !TIFFSetDirectory(tif, static_cast<tdir_t>(frame)))
    throw ImageCodecError(kNoPage);

  uint32_t width = 0, height = 0;
  // These values stand when a tag is absent. No photometric constant tested below equals 0xFFFF,
  // so such a page goes to the RGBA reader.
  uint16_t spp = 1, bps = 1, photometric = 0xFFFF, planar = PLANARCONFIG_CONTIG,
           unit = RESUNIT_INCH;
  float xres = 0, yres = 0;
  TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
  TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &spp);
  TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bps);
  TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
  TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric);
  TIFFGetFieldDefaulted(tif, TIFFTAG_RESOLUTIONUNIT, &unit);
  CheckImageSize(width, height, kNoRaster);

  // Palette pages stop at 8 bits because SetIndexPalette fills at most 256 entries, while 16-bit
  // grey can be reduced to its high byte.
  const bool indexLayout =
      spp == 1 && planar == PLANARCONFIG_CONTIG &&
      (bps == 1 || bps == 2 || bps == 4 || bps == 8 || bps == 16) &&
      (photometric == PHOTOMETRIC_MINISWHITE || photometric == PHOTOMETRIC_MINISBLACK ||
       (photometric == PHOTOMETRIC_PALETTE && bps <= 8));
  if (indexLayout)
    ReadStrips(tif, log, image, width, height, bps, photometric);
  else
    ReadRgba(tif, log, image, width, height);

  if (TIFFGetField(tif, TIFFTAG_XRESOLUTION, &xres)) image.SetDpiX(DpiFrom(xres, unit));
  if (TIFFGetField(tif, TIFFTAG_YRESOLUTION, &yres)) image.SetDpiY(DpiFrom(yres, unit));
}

}  // namespace

bool TiffImage::Read(FILE* stream) {
  const int frame = Frame();
  return RunImageReader(*this, stream,
                        [this, frame](StreamReader& in) { ReadTiff(in, *this, frame); });
}

}  // namespace bf

// TiffImage::Write on libtiff: one page, rows from the top of the picture down.
// 1-bit pages are bilevel with CCITT Group 3 compression, 4-bit pages uncompressed, 8-bit
// pages PackBits, 24-bit pages RGB with JPEG compression at the image's JPEG quality.
#include <vector>

#include "btnforge/images/tiff_image.h"
#include "btnforge/images/tiff_stream.h"

namespace bf {

namespace {

constexpr const char* kWriteFailed = "Error writing TIFF file";

// The weights add up to 100, so the result stays within 0 to 255: (200, 100, 50) gives 12450 / 100
// = 124.
int Luminance(uint32_t rgb) {
  return (30 * static_cast<int>((rgb >> 16) & 0xFF) + 59 * static_cast<int>((rgb >> 8) & 0xFF) +
          11 * static_cast<int>(rgb & 0xFF)) /
         100;
}

bool WriteTiff(TIFF* tif, const RasterImage& image) {
  const int bits = image.Bits();
  const uint32_t width = static_cast<uint32_t>(image.Width());
  const uint32_t height = static_cast<uint32_t>(image.Height());
  const uint16_t samples = bits == 24 ? 3 : 1;
  uint16_t photometric;
  uint16_t compression = COMPRESSION_NONE;
  uint32_t rowsPerStrip = 1;
  std::vector<uint16_t> map;
  if (bits == 1) {
    // The pixel bits are written unchanged; this tag alone says which index is dark. Equal
    // luminances count as min-is-white.
    photometric = Luminance(image.GetPaletteEntry(0)) < Luminance(image.GetPaletteEntry(1))
                      ? PHOTOMETRIC_MINISBLACK
                      : PHOTOMETRIC_MINISWHITE;
    compression = COMPRESSION_CCITTFAX3;
  } else if (bits == 24) {
    photometric = PHOTOMETRIC_RGB;
    compression = COMPRESSION_JPEG;
    // JPEG codes blocks of 8 rows, and libtiff wants strip heights that are a multiple of that.
    // The other depths use one row per strip.
    rowsPerStrip = 8;
  } else {
    if (bits == 8) compression = COMPRESSION_PACKBITS;
    if (image.IsGreyRamp()) {
      photometric = PHOTOMETRIC_MINISBLACK;
    } else {
      photometric = PHOTOMETRIC_PALETTE;
      // Red starts at 0, green at 256 and blue at 512, and entries beyond the palette stay 0. A
      // byte is scaled by 257, so 128 becomes 32896, which the reader's division turns back into
      // exactly 128.
      map.assign(3 * 256, 0);
      for (int i = 0; i < image.PaletteEntries(); ++i) {
        const uint32_t c = image.GetPaletteEntry(i);
        map[i] = static_cast<uint16_t>(((c >> 16) & 0xFF) * 65535 / 255);
        map[256 + i] = static_cast<uint16_t>(((c >> 8) & 0xFF) * 65535 / 255);
        map[512 + i] = static_cast<uint16_t>((c & 0xFF) * 65535 / 255);
      }
    }
  }

  // The chain stops at the first tag the library refuses. Dividing by samples gives 8 bits per
  // channel for 24-bit images.
  bool ok = TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, width) &&
            TIFFSetField(tif, TIFFTAG_IMAGELENGTH, height) &&
            TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, samples) &&
            TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, static_cast<uint16_t>(bits / samples)) &&
            TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, photometric) &&
            TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) &&
            TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT) &&
            TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH) &&
            TIFFSetField(tif, TIFFTAG_XRESOLUTION, static_cast<float>(image.DpiX())) &&
            TIFFSetField(tif, TIFFTAG_YRESOLUTION, static_cast<float>(image.DpiY())) &&
            TIFFSetField(tif, TIFFTAG_SUBFILETYPE, uint32_t{0}) &&
            TIFFSetField(tif, TIFFTAG_COMPRESSION, compression);
  if (ok && !map.empty())
    ok = TIFFSetField(tif, TIFFTAG_COLORMAP, map.data(), map.data() + 256, map.data() + 512);
  // The quality tag belongs to the JPEG codec and is known only after the compression tag has been
  // set.
  if (ok && compression == COMPRESSION_JPEG)
    ok = TIFFSetField(tif, TIFFTAG_JPEGQUALITY, image.JpegQuality());
  if (ok) ok = TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
  if (!ok) return false;

  // Rows are copied because the red and blue swap works in place and would otherwise change the
  // image being saved.
  std::vector<uint8_t> row(static_cast<size_t>(image.Stride()));
  for (uint32_t r = 0; r < height; ++r) {
    // The page is declared top-left, so the last image row is written first.
    const uint8_t* src = image.Row(static_cast<int>(height - 1 - r));
    std::copy(src, src + row.size(), row.begin());
    if (bits == 24) image.SwapRedBlue(row.data(), static_cast<int64_t>(width) * 3);
    if (TIFFWriteScanline(tif, row.data(), r, 0) < 0) return false;
  }
  // Writes out pending strip data and the directory here, so that a failure still counts in the
  // result.
  return TIFFFlush(tif) == 1;
}

}  // namespace

bool TiffImage::Write(FILE* stream) {
  if (!stream) return false;
  if (!HasDib()) {
    SetErrorText(kWriteFailed);
    return false;
  }
  // Must outlive the handle, whose handlers keep a pointer to it until TIFFClose.
  TiffMessageLog log;
  TIFF* tif = TiffOpenImageStream(stream, "w", &log);
  if (!tif) {
    SetErrorText(kWriteFailed);
    return false;
  }
  const bool ok = WriteTiff(tif, *this) && log.errors == 0;
  // Closing comes before fflush because it may still write to the stream. The flush then brings
  // out errors, such as a full disk, that stdio buffering would hide.
  TIFFClose(tif);
  if (!ok || std::fflush(stream) != 0 || std::ferror(stream)) {
    SetErrorText(kWriteFailed);
    return false;
  }
  return true;
}

// No image is turned away beforehand; one without pixels fails in Write.
std::string TiffImage::WritePrecondition(const RasterImage&) { return {}; }

}  // namespace bf

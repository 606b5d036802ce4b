// The picture on its way to an export file: the 24-bit image made from the composite, and the
// indexed form (index rows and colour map) the palette formats and the GIF encoder use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "btnforge/images/gif_file_writer.h"
#include "btnforge/images/raster_image.h"

namespace btnforge {
struct ComposedImage;
}  // namespace btnforge

namespace bf {

class ExportBitmap {
 public:
  // A pixel of the coverage mask at or under this is the GIF's transparent entry.
  static constexpr uint8_t kTransparentCoverage = 29;

  // 24-bit picture from the composite's top-down pixels, to be written to path.
  bool FromComposed(const btnforge::ComposedImage& composed, const std::string& path);

  // Quantises to 2^bits colours (bits clamped to 5..8) and fills the index buffer (top row
  // first) and the GIF colour map. With a mask, palette entry 0 is the background colour
  // (a COLORREF, 0x00BBGGRR) and every pixel whose coverage is kTransparentCoverage or less
  // gets index 0. The mask is borrowed until SaveGif.
  bool PrepareIndexed(const uint8_t* mask, int bits, bool dither, uint32_t backgroundColorRef);

  // Writes the image as type; false with the failure message in message.
  bool SaveAs(ImageType type, std::string& message);
  bool SaveJpeg(int quality, std::string& message);
  // With a mask (top row first) the image gets an alpha plane from it.
  bool SavePngWithAlpha(const uint8_t* mask, std::string& message);
  // The GIF file through the GIF encoder, after PrepareIndexed.
  bool SaveGif(std::string& message);

 private:
  struct FreeColourMap {
    void operator()(GifColorMap* map) const;
  };

  RasterImage image_;
  int width_ = 0;
  int height_ = 0;
  std::string path_;
  int colourBits_ = 0;
  int colourCount_ = 0;
  const uint8_t* coverageMask_ = nullptr;  // borrowed, top row first
  std::vector<uint8_t> indexBuffer_;       // width x height, top row first
  std::unique_ptr<GifColorMap, FreeColourMap> colourMap_;
};

}  // namespace bf

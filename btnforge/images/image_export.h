// Export Button Image, headless: the composed button written as PNG (8, 24 or 32 bits), GIF,
// JPEG, BMP, ICO or TGA by the export settings. Failures come back as the message the user
// is shown; a failed export leaves no partial file and never destroys an existing one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "btnforge/images/export_display_settings.h"
#include "btnforge/images/gif_file_writer.h"
#include "btnforge/images/raster_image.h"

namespace btnforge {
class TextRaster;
struct RenderImage;
struct ComposedImage;
}  // namespace btnforge

namespace bf {

inline constexpr char kUnsupportedExtensionMessage[] = "Unsuppoted file extension";

// The export type of a file name by its extension, case ignored: the first extension of a
// format the export writes ("bmp" 0, "gif" 1, "jpg" 2, "png" 3, "ico" 4, "tga" 6); any other
// extension (also "jpeg") gives -1.
int ExportTypeFromPath(const std::string& path);

// The save dialog's filter extensions by filter index 1..6 (PNG, GIF, JPEG, BMP, ICO, TGA);
// "png" outside them. The dialog's filter list is ExportFilterList() (image_formats.h).
std::string ExportFilterExtension(int filterIndex);

// A RasterImage on its way to an export file, with the indexed form the palette formats use.
class ExportBitmap : public RasterImage {
 public:
  ExportBitmap() = default;
  ExportBitmap(const ExportBitmap&) = delete;
  ExportBitmap& operator=(const ExportBitmap&) = delete;
  ~ExportBitmap() override;

  // 24-bit picture from the composite's top-down pixels.
  bool FromComposed(const btnforge::ComposedImage& composed, const std::string& path);

  // Quantises to 2^bits colours (bits clamped to 5..8) and fills the index buffer (top row
  // first) and the GIF colour map. With a mask, palette entry 0 is the background colour
  // (a COLORREF, 0x00BBGGRR) and every pixel whose coverage is 29 or less gets index 0.
  bool PrepareIndexed(const uint8_t* mask, int bits, bool dither, uint32_t backgroundColorRef);

  // Writes the image as type; false with the failure message in message.
  bool SaveAs(ImageType type, std::string& message);
  bool SaveJpeg(int quality, std::string& message);
  // With a mask (top row first) the image gets an alpha plane from it.
  bool SavePngWithAlpha(const uint8_t* mask, std::string& message);
  // The GIF file through the GIF encoder, after PrepareIndexed.
  bool SaveGif(std::string& message);

  int width = 0;
  int height = 0;
  std::string path;
  int colourBits = 0;
  int colourCount = 0;
  const uint8_t* coverageMask = nullptr;  // borrowed, top row first
  std::vector<uint8_t> indexBuffer;       // width x height, top row first
  GifColorMap* colourMap = nullptr;       // owned
};

struct ExportResult {
  bool ok = true;
  std::string message;  // what to show the user; empty on success
};

// Writes one composed picture as type (ExportTypeFromPath) to path with the settings.
// backgroundColorRef is the image background of the document (the GIF's transparent entry).
ExportResult ExportComposedImage(int type, const std::string& path, const btnforge::ComposedImage& composed,
                                 const btnforge::ExportDisplaySettings& settings, uint32_t backgroundColorRef);

// Composes the renderer's picture with the text layer (un-premultiplied only for a 32-bit
// PNG) and writes it as above. Without a picture the export fails with the write message.
ExportResult ExportButtonImageFile(int type, const std::string& path, const btnforge::RenderImage& picture,
                                   const btnforge::TextRaster& text, const btnforge::ExportDisplaySettings& settings,
                                   uint32_t backgroundColorRef);

}  // namespace bf

// Export Button Image, headless: the composed button written as PNG (8, 24 or 32 bits), GIF,
// JPEG, BMP, ICO or TGA by the export settings. Failures come back as the message the user
// is shown; a failed export leaves no partial file and never destroys an existing one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "btnforge/images/export_display_settings.h"
#include "btnforge/images/raster_image.h"
#include "common/result.h"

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

// The export dialog keeps a file name and the chosen filter in step. ExportNameForFilter gives
// the name with the filter's extension: an export extension is replaced, a name without one
// gets it, any other extension stays (the export then refuses it). ExportFilterOfName gives the
// filter index of a name's export extension, 0 when it has none.
std::string ExportNameForFilter(const std::string& name, int filterIndex);
int ExportFilterOfName(const std::string& name);

// message: what to show the user; empty on success.
using ExportResult = wg::Result;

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

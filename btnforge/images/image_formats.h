// The image formats: one row per ImageType with its file extensions, the codec that reads it,
// the codec that writes it, and its place in the export dialog. Loading, saving, the type of a
// file name and the export's filter list all come from this table.
#pragma once

#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "btnforge/images/raster_image.h"

namespace bf {

struct ImageFormat {
  ImageType type;
  // Extensions without the dot, lower case; the first is the one files are written with, the
  // second (may be empty) is only read.
  std::array<std::string_view, 2> extensions;
  // Runs the codec on image: a reader replaces the image (false with the reason in its error
  // text), a writer borrows the image's buffers for the write. Null when the format has none.
  bool (*read)(RasterImage& image, FILE* stream);
  bool (*write)(RasterImage& image, FILE* stream);
  // Why write would refuse image, or empty; checked before a file is created.
  std::string (*writePrecondition)(const RasterImage& image);
  // Place in the export dialog's filter list, 1 first; 0 when the export does not write it.
  int exportFilter;
  const char* filterLabel;  // the filter's text, e.g. "PNG (*.png)"; null when not exported
};

std::span<const ImageFormat> ImageFormats();

// The row of type; null for a value outside the enumeration.
const ImageFormat* FindImageFormat(ImageType type);

// The extension of a file name or path (after the last dot of the last component), lower case;
// empty when there is none.
std::string LowerExtension(std::string_view path);

// The readable format whose extensions hold the file name's (case ignored); null otherwise.
const ImageFormat* FormatOfFileName(std::string_view name);

// The export dialog's filter list, "LABEL|*.EXT|..." in filter order, and the format of
// filter index 1.. (null outside the list).
std::string ExportFilterList();
const ImageFormat* ExportFilterFormat(int filterIndex);

}  // namespace bf

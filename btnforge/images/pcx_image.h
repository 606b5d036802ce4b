/*
 * Adds PCX decoding to RasterImage: construction tags the type, Read fills the pixels.
 */
#pragma once

#include <cstdio>
#include <string>

#include "btnforge/images/raster_image.h"

namespace bf {

class PcxImage : public RasterImage {
 public:
  PcxImage() : RasterImage(ImageType::Pcx) {}
  bool Read(FILE* stream);
};

}  // namespace bf

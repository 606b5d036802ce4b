#pragma once

#include <cstdio>
#include <string>

#include "btnforge/images/raster_image.h"

namespace bf {

class GifImage : public RasterImage {
 public:
  GifImage() : RasterImage(ImageType::Gif) {}
  bool Read(FILE* stream);
  bool Write(FILE* stream);
  // Why Write would refuse image, or empty; checked before a file is created.
  static std::string WritePrecondition(const RasterImage& image);
};

}  // namespace bf

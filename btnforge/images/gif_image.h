#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "btnforge/images/raster_image.h"

namespace bf {

class StreamReader;

class GifImage : public RasterImage {
 public:
  GifImage() : RasterImage(ImageType::Gif) {}
  // The first image of the file; false for a stream that is not a GIF or holds no image.
  // A file cut short keeps the rows decoded so far.
  bool Read(FILE* stream);
  // One image, GIF89a, always with a graphic control extension.
  bool Write(FILE* stream);
  // Why Write would refuse image, or empty; checked before a file is created.
  static std::string WritePrecondition(const RasterImage& image);

  // The LZW data of the image just created (minimum code size, then sub-blocks) decoded row
  // by row from the top of the picture, in the four passes when interlaced. 0, or a negative
  // code of GifLzwDecoder when the data stopped early.
  int DecodeLzw(StreamReader& in, bool interlaced);
  // The picture's indices, top row first, LZW-coded with the given initial code width into
  // sub-blocks of at most 254 bytes (without the 0 block that ends the data).
  std::vector<uint8_t> EncodeLzw(int initialWidth) const;
};

}  // namespace bf

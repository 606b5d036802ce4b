// What every image reader shares: the error convention at the reader's top and the size
// checks made before anything is allocated.
#pragma once

#include <cstdint>
#include <cstdio>
#include <new>
#include <utility>

#include "btnforge/images/raster_image.h"
#include "btnforge/images/stream_reader.h"

namespace bf {

// Throws text unless the size is at least 1 x 1 and within the image limits.
void CheckImageSize(int64_t width, int64_t height, const char* text);

// Creates the image or throws text (size beyond the limits or memory exhausted).
void CreateImage(RasterImage& image, int64_t width, int64_t height, int bits, const char* text);

// Resolution in dots per inch from pixels per metre: floor(ppm * 0.0254 + 0.5), kept within
// 0..1000000 so that values from a file never overflow later arithmetic.
int DpiFromPelsPerMeter(int64_t pelsPerMeter);

// Runs body(StreamReader&) on the stream; a null stream gives false without text, an
// ImageCodecError false with its text, exhausted memory false with "Out of memory".
template <class Body>
bool RunImageReader(RasterImage& image, FILE* stream, Body&& body) {
  if (!stream) return false;
  try {
    StreamReader in(stream);
    std::forward<Body>(body)(in);
    return true;
  } catch (const ImageCodecError& e) {
    image.SetErrorText(e.what());
  } catch (const std::bad_alloc&) {
    image.SetErrorText("Out of memory");
  }
  image.Clear();
  return false;
}

}  // namespace bf

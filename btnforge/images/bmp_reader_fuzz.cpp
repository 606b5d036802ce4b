/*
 * Passes each libFuzzer input to the BMP reader through FuzzImageReader.
 */
#include "btnforge/images/bmp_image.h"
#include "btnforge/images/reader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return FuzzImageReader<bf::BmpImage>(data, size);
}

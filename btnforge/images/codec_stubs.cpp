// Placeholders for the readers and for the GIF and TIFF image writers; each is replaced by
// its codec's own file.
#include "btnforge/images/bmp_image.h"
#include "btnforge/images/gif_image.h"
#include "btnforge/images/ico_image.h"
#include "btnforge/images/jpeg_image.h"
#include "btnforge/images/pcx_image.h"
#include "btnforge/images/png_image.h"
#include "btnforge/images/tga_image.h"
#include "btnforge/images/tiff_image.h"

namespace bf {

// Defines a Read that ignores its stream, records the unsupported-operation text and reports
// failure.
#define BF_READER_STUB(Cls)                       \
  bool Cls::Read(FILE*) {                         \
    SetErrorText(kUnsupportedOperationText);      \
    return false;                                 \
  }

// A program may hold just one definition of each Read, so a class's line here and its real reader
// can't be linked together.
BF_READER_STUB(BmpImage)
BF_READER_STUB(TgaImage)
BF_READER_STUB(IcoImage)
BF_READER_STUB(PcxImage)
BF_READER_STUB(PngImage)
BF_READER_STUB(JpegImage)
BF_READER_STUB(TiffImage)
BF_READER_STUB(GifImage)

#undef BF_READER_STUB

bool GifImage::Write(FILE*) {
  SetErrorText(kUnsupportedOperationText);
  return false;
}
// The depth check is real even though Write is a placeholder: GIF pixels are indices into at most
// 256 colours.
std::string GifImage::WritePrecondition(const RasterImage& image) {
  if (image.Bits() > 8) return "GIF Images must be 8 bit or less";
  return {};
}

bool TiffImage::Write(FILE*) {
  SetErrorText(kUnsupportedOperationText);
  return false;
}
// An empty string means no objection, so this check turns no image away.
std::string TiffImage::WritePrecondition(const RasterImage&) { return {}; }

}  // namespace bf

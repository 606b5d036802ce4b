// BmpImage::Write: the file header followed by the whole DIB.
#include "btnforge/images/bmp_image.h"
#include "btnforge/images/codec_io.h"

namespace bf {

namespace {
constexpr const char* kWriteFailed = "Error writing BMP file";
}

std::string BmpImage::WritePrecondition(const RasterImage& image) {
  return image.HasDib() ? std::string() : std::string("-");
}

bool BmpImage::Write(FILE* stream) {
  if (!stream || !HasDib()) return false;
  try {
    // This comes before the write because the info header goes out as part of the Dib() block.
    SyncDibHeader();
    // Pixels start after the 14-byte file header, the 40-byte info header and four bytes per
    // palette entry: 1078 with 256 entries, 54 with none.
    const uint64_t offset = 14 + 40 + 4 * uint64_t(PaletteEntries());
    const uint64_t fileSize = offset + uint64_t(Stride()) * uint64_t(Height());
    // The remaining bytes start as zero, which leaves the reserved fields at 6 to 9 correct.
    uint8_t fh[14] = {'B', 'M'};
    PutLe32(fh + 2, static_cast<uint32_t>(fileSize));
    PutLe32(fh + 10, static_cast<uint32_t>(offset));
    WriteAll(stream, fh, sizeof fh, kWriteFailed);
    WriteAll(stream, Dib(), DibSize(), kWriteFailed);
    return true;
  } catch (const ImageCodecError& e) {
    SetErrorText(e.what());
    return false;
  }
}

}  // namespace bf

// Save and load of RasterImage through the format table.
#include "btnforge/images/image_formats.h"
#include "btnforge/images/raster_image.h"
#include "common/atomic_file.h"

namespace bf {

namespace {

// Null for an unknown type and for a row that can't write, such as PCX, so callers test one
// pointer.
const ImageFormat* Writer(ImageType type) {
  const ImageFormat* f = FindImageFormat(type);
  return f && f->write ? f : nullptr;
}

const ImageFormat* Reader(ImageType type) {
  const ImageFormat* f = FindImageFormat(type);
  return f && f->read ? f : nullptr;
}

}  // namespace

std::string RasterImage::SavePrecondition(ImageType type) const {
  const ImageFormat* f = Writer(type);
  // writePrecondition is null in the row without a writer; going through Writer keeps it from
  // being called there.
  return f ? f->writePrecondition(*this) : kUnsupportedOperationText;
}

bool RasterImage::SaveToStream(FILE* stream, ImageType type) {
  const ImageFormat* f = Writer(type);
  if (!f) {
    SetErrorText(kUnsupportedOperationText);
    return false;
  }
  if (!stream) return false;
  return f->write(*this, stream);
}

bool RasterImage::Save(const std::string& path, ImageType type) {
  if (!Writer(type)) {
    SetErrorText(kUnsupportedOperationText);
    return false;
  }
  const std::string refusal = SavePrecondition(type);
  if (!refusal.empty()) {
    // A "-" is a refusal without a text, so the error text is left alone.
    if (refusal != "-") SetErrorText(refusal);
    return false;
  }
  wg::AtomicFile out;
  if (!out.Open(path)) return false;
  if (!SaveToStream(out.Stream(), type)) return false;  // out removes the temporary file
  // The file takes its final name only here, after the codec has written everything.
  return out.Commit();
}

bool RasterImage::LoadFromStream(FILE* stream, ImageType type) {
  const ImageFormat* f = Reader(type);
  if (!f) {
    SetErrorText(kUnsupportedOperationText);
    return false;
  }
  if (!stream) return false;
  return f->read(*this, stream);
}

bool RasterImage::Load(const std::string& path, ImageType type) {
  // Tested before fopen, so an unsupported type gives its text even when the file does not exist;
  // a failed fopen sets none.
  if (!Reader(type)) {
    SetErrorText(kUnsupportedOperationText);
    return false;
  }
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  const bool ok = LoadFromStream(f, type);
  // Closed before ok is returned, so a failed read does not leak the handle.
  std::fclose(f);
  return ok;
}

}  // namespace bf

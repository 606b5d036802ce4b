// Save and load of RasterImage: dispatch on ImageType to the format classes.
#include <memory>

#include "btnforge/images/bmp_image.h"
#include "btnforge/images/gif_image.h"
#include "btnforge/images/ico_image.h"
#include "btnforge/images/jpeg_image.h"
#include "btnforge/images/pcx_image.h"
#include "btnforge/images/png_image.h"
#include "btnforge/images/raster_image.h"
#include "btnforge/images/tga_image.h"
#include "btnforge/images/tiff_image.h"
#include "common/atomic_file.h"

namespace bf {

namespace {

bool Writable(ImageType type) {
  const auto t = static_cast<int32_t>(type);
  return t >= 0 && t <= 6;
}

bool Readable(ImageType type) {
  const auto t = static_cast<int32_t>(type);
  return t >= 0 && t <= 7;
}

}  // namespace

std::string RasterImage::SavePrecondition(ImageType type) const {
  switch (type) {
    case ImageType::Bmp: return BmpImage::WritePrecondition(*this);
    case ImageType::Gif: return GifImage::WritePrecondition(*this);
    case ImageType::Jpeg: return JpegImage::WritePrecondition(*this);
    case ImageType::Png: return PngImage::WritePrecondition(*this);
    case ImageType::Ico: return IcoImage::WritePrecondition(*this);
    case ImageType::Tiff: return TiffImage::WritePrecondition(*this);
    case ImageType::Tga: return TgaImage::WritePrecondition(*this);
    default: return kUnsupportedOperationText;
  }
}

bool RasterImage::SaveToStream(FILE* stream, ImageType type) {
  if (!Writable(type)) {
    SetErrorText(kUnsupportedOperationText);
    return false;
  }
  if (!stream) return false;
  // The codec borrows this image's buffers and hands them back, with what the writer
  // changed in place (the PNG writer moves the transparent entry to index 0).
  auto run = [this, stream](auto&& codec) {
    LendTo(codec);
    const bool ok = codec.Write(stream);
    ReturnFrom(codec);
    return ok;
  };
  switch (type) {
    case ImageType::Bmp: return run(BmpImage{});
    case ImageType::Gif: return run(GifImage{});
    case ImageType::Jpeg: return run(JpegImage{});
    case ImageType::Png: return run(PngImage{});
    case ImageType::Ico: return run(IcoImage{});
    case ImageType::Tiff: return run(TiffImage{});
    case ImageType::Tga: return run(TgaImage{});
    default: return false;
  }
}

bool RasterImage::Save(const std::string& path, ImageType type) {
  if (!Writable(type)) {
    SetErrorText(kUnsupportedOperationText);
    return false;
  }
  const std::string refusal = SavePrecondition(type);
  if (!refusal.empty()) {
    if (refusal != "-") SetErrorText(refusal);
    return false;
  }
  wg::AtomicFile out;
  if (!out.Open(path)) return false;
  if (!SaveToStream(out.Stream(), type)) return false;  // out removes the temporary file
  return out.Commit();
}

template <class Codec>
static bool RunReader(RasterImage& image, FILE* stream, int frame) {
  Codec codec;
  codec.SetFrame(frame);
  if (codec.Read(stream)) {
    image.TakeBuffers(codec);
    return true;
  }
  image.SetErrorText(codec.ErrorText());
  return false;
}

bool RasterImage::LoadFromStream(FILE* stream, ImageType type) {
  if (!Readable(type)) {
    SetErrorText(kUnsupportedOperationText);
    return false;
  }
  if (!stream) return false;
  switch (type) {
    case ImageType::Bmp: return RunReader<BmpImage>(*this, stream, frame_);
    case ImageType::Gif: return RunReader<GifImage>(*this, stream, frame_);
    case ImageType::Jpeg: return RunReader<JpegImage>(*this, stream, frame_);
    case ImageType::Png: return RunReader<PngImage>(*this, stream, frame_);
    case ImageType::Ico: return RunReader<IcoImage>(*this, stream, frame_);
    case ImageType::Tiff: return RunReader<TiffImage>(*this, stream, frame_);
    case ImageType::Tga: return RunReader<TgaImage>(*this, stream, frame_);
    case ImageType::Pcx: return RunReader<PcxImage>(*this, stream, frame_);
  }
  return false;
}

bool RasterImage::Load(const std::string& path, ImageType type) {
  if (!Readable(type)) {
    SetErrorText(kUnsupportedOperationText);
    return false;
  }
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  const bool ok = LoadFromStream(f, type);
  std::fclose(f);
  return ok;
}

}  // namespace bf

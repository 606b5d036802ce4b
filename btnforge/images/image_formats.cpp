/*
 * Holds the format table and the lookups over it by type, file name and filter index. Each row
 * points at template functions that wrap a codec: they create it for one call, move the image's
 * buffers through it and let it go. Loading and saving reach the codecs through these pointers,
 * while the export dialog uses the filter numbers and labels. The table is constant, so the row
 * pointers returned stay valid for the whole run.
 */
#include "btnforge/images/image_formats.h"

#include <cctype>

#include "btnforge/images/bmp_image.h"
#include "btnforge/images/gif_image.h"
#include "btnforge/images/ico_image.h"
#include "btnforge/images/jpeg_image.h"
#include "btnforge/images/pcx_image.h"
#include "btnforge/images/png_image.h"
#include "btnforge/images/tga_image.h"
#include "btnforge/images/tiff_image.h"

namespace bf {

namespace {

// The codec reads into its own image, which then hands its buffers to image.
template <class Codec>
bool ReadWith(RasterImage& image, FILE* stream) {
  Codec codec;
  // The frame must be set before Read, since the fresh codec does not know the one chosen on
  // image.
  codec.SetFrame(image.Frame());
  if (codec.Read(stream)) {
    image.TakeBuffers(codec);
    return true;
  }
  // The codec ends with this call, so its reason is copied out; image does not take its buffers.
  image.SetErrorText(codec.ErrorText());
  return false;
}

// The codec borrows the image's buffers and hands them back, with what the writer changed in
// place (the PNG writer moves the transparent entry to index 0), so nothing is copied.
template <class Codec>
bool WriteWith(RasterImage& image, FILE* stream) {
  Codec codec;
  codec.TakeBuffers(image);
  const bool ok = codec.Write(stream);
  // Runs after a failed write too; otherwise the image's pixels would be lost with the codec.
  image.TakeBuffers(codec);
  return ok;
}

// One template argument fills reader, writer and precondition, so a row built here can't mix two
// codecs.
template <class Codec>
constexpr ImageFormat Row(ImageType type, std::array<std::string_view, 2> extensions, int exportFilter,
                          const char* filterLabel) {
  return {type, extensions, ReadWith<Codec>, WriteWith<Codec>, Codec::WritePrecondition, exportFilter, filterLabel};
}

constexpr ImageFormat kFormats[] = {
    Row<BmpImage>(ImageType::Bmp, {"bmp", ""}, 4, "Bitmap (*.bmp)"),
    Row<GifImage>(ImageType::Gif, {"gif", ""}, 2, "GIF (*.gif)"),
    Row<JpegImage>(ImageType::Jpeg, {"jpg", "jpeg"}, 3, "JPEG (*.jpg)"),
    Row<PngImage>(ImageType::Png, {"png", ""}, 1, "PNG (*.png)"),
    Row<IcoImage>(ImageType::Ico, {"ico", ""}, 5, "ICO (*.ico)"),
    Row<TiffImage>(ImageType::Tiff, {"tif", "tiff"}, 0, nullptr),
    Row<TgaImage>(ImageType::Tga, {"tga", ""}, 6, "TGA (*.tga)"),
    {ImageType::Pcx, {"pcx", ""}, ReadWith<PcxImage>, nullptr, nullptr, 0, nullptr},
};

}  // namespace

std::span<const ImageFormat> ImageFormats() { return kFormats; }

const ImageFormat* FindImageFormat(ImageType type) {
  for (const ImageFormat& f : kFormats)
    if (f.type == type) return &f;
  return nullptr;
}

std::string LowerExtension(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  // In "dir.png/a" the dot lies before the slash, so it belongs to the folder.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  std::string ext(path.substr(dot + 1));
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

const ImageFormat* FormatOfFileName(std::string_view name) {
  const std::string ext = LowerExtension(name);
  // Rows with one extension hold "" as their second, so a name without extension would otherwise
  // match BMP.
  if (ext.empty()) return nullptr;
  for (const ImageFormat& f : kFormats)
    if (f.read && (ext == f.extensions[0] || ext == f.extensions[1])) return &f;
  return nullptr;
}

const ImageFormat* ExportFilterFormat(int filterIndex) {
  // 0 marks rows that are not exported; without this test index 0 would find TIFF.
  if (filterIndex < 1) return nullptr;
  for (const ImageFormat& f : kFormats)
    if (f.exportFilter == filterIndex) return &f;
  return nullptr;
}

std::string ExportFilterList() {
  std::string list;
  // Stops at the first index without a row, so the filter numbers must run from 1 without a gap.
  for (int i = 1; const ImageFormat* f = ExportFilterFormat(i); ++i) {
    if (!list.empty()) list += '|';
    list += f->filterLabel;
    list += "|*.";
    list += f->extensions[0];
  }
  return list;
}

}  // namespace bf

/*
 * Turns a composed button into an image file and keeps file names in step with the dialog's
 * filters. The name helpers look extensions up in the format table, and the type found there picks
 * the branch in ExportComposedImage. ExportButtonImageFile first composes picture and text, then
 * hands over to ExportComposedImage, which loads the pixels into an ExportBitmap, reduces them to
 * a palette where the type or setting asks for it, and saves. A failure at any step ends in a
 * result with a message.
 */
#include "btnforge/images/image_export.h"

#include <algorithm>

#include "btnforge/images/export_bitmap.h"
#include "btnforge/images/image_formats.h"
#include "btnforge/model/button_document.h"
#include "btnforge/model/composite.h"
#include "btnforge/model/render_image.h"

namespace bf {

int ExportTypeFromPath(const std::string& path) {
  const std::string ext = LowerExtension(path);
  for (const ImageFormat& f : ImageFormats())
    if (f.exportFilter > 0 && ext == f.extensions[0]) return static_cast<int>(f.type);
  return -1;
}

std::string ExportFilterExtension(int filterIndex) {
  const ImageFormat* f = ExportFilterFormat(filterIndex);
  return std::string((f ? f : ExportFilterFormat(1))->extensions[0]);
}

int ExportFilterOfName(const std::string& name) {
  const std::string ext = LowerExtension(name);
  for (const ImageFormat& f : ImageFormats())
    if (f.exportFilter > 0 && ext == f.extensions[0]) return f.exportFilter;
  return 0;
}

std::string ExportNameForFilter(const std::string& name, int filterIndex) {
  const std::string ext = LowerExtension(name);
  if (!ext.empty() && ExportFilterOfName(name) == 0) return name;
  // The 1 is the dot: "b.JPG" has 5 characters, and taking off 3 and 1 leaves "b".
  std::string stem = ext.empty() ? name : name.substr(0, name.size() - ext.size() - 1);
  // "b." has an empty extension, so its dot is still in the stem; without this step the result
  // would be "b..tga".
  if (!stem.empty() && stem.back() == '.') stem.pop_back();
  return stem + "." + ExportFilterExtension(filterIndex);
}

ExportResult ExportComposedImage(int type, const std::string& path, const btnforge::ComposedImage& composed,
                                 const btnforge::ExportDisplaySettings& s, uint32_t backgroundColorRef) {
  ExportResult result;
  const auto fail = [&](std::string message) {
    result.ok = false;
    result.message = std::move(message);
    return result;
  };
  // A type of -1 matches no row and is refused below, as is TIFF, whose filter is 0.
  const ImageFormat* format = FindImageFormat(static_cast<ImageType>(type));
  if (!format || format->exportFilter == 0) return fail(kUnsupportedExtensionMessage);
  ExportBitmap image;
  if (!image.FromComposed(composed, path)) return fail(btnforge::CannotWriteMessage(path));
  // Alpha counts only with one byte per pixel. Otherwise a 32-bit PNG fails below and a GIF is
  // written without transparency.
  const uint8_t* mask = composed.alpha.size() == composed.pixels.size() ? composed.alpha.data() : nullptr;
  std::string message;
  bool ok = false;
  switch (static_cast<ImageType>(type)) {
    case ImageType::Bmp:
    case ImageType::Tga:
      ok = image.SaveAs(static_cast<ImageType>(type), message);
      break;
    case ImageType::Jpeg:
      ok = image.SaveJpeg(s.jpg_q, message);
      break;
    case ImageType::Png:
      if (s.png_bit == 0) {
        ok = image.PrepareIndexed(nullptr, 8, s.gif_dif != 0, 0) && image.SaveAs(ImageType::Png, message);
      } else if (s.png_bit == 2) {
        ok = mask && image.SavePngWithAlpha(mask, message);
      } else {
        ok = image.SavePngWithAlpha(nullptr, message);
      }
      break;
    case ImageType::Ico:
      ok = image.PrepareIndexed(nullptr, 8, s.gif_dif != 0, 0) && image.SaveAs(ImageType::Ico, message);
      break;
    case ImageType::Gif:
      // gif_c is clamped to 0..3 and taken off 8 bits: 0 allows 256 colours, 3 leaves 5 bits or 32
      // colours.
      ok = image.PrepareIndexed(s.gif_tran && mask ? mask : nullptr, 8 - std::clamp(s.gif_c, 0, 3),
                                s.gif_dif != 0, backgroundColorRef) &&
           image.SaveGif(message);
      break;
    default:
      return fail(kUnsupportedExtensionMessage);
  }
  // A step that fails without a text, such as a 32-bit PNG without a mask, gets the general write
  // message.
  if (!ok) return fail(message.empty() ? btnforge::CannotWriteMessage(path) : message);
  return result;
}

ExportResult ExportButtonImageFile(int type, const std::string& path, const btnforge::RenderImage& picture,
                                   const btnforge::TextRaster& text, const btnforge::ExportDisplaySettings& s,
                                   uint32_t backgroundColorRef) {
  // Checked before composing, so a bad extension is reported as such even when the picture is
  // missing too.
  if (type < 0) return {false, kUnsupportedExtensionMessage};
  btnforge::ComposedImage composed;
  const bool straight = type == static_cast<int>(ImageType::Png) && s.png_bit == 2;
  if (!picture.Compose(composed, text, straight)) return {false, btnforge::CannotWriteMessage(path)};
  return ExportComposedImage(type, path, composed, s, backgroundColorRef);
}

}  // namespace bf

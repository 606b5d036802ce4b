#include "btnforge/images/image_export.h"

#include <algorithm>
#include <cstring>

#include "btnforge/images/image_formats.h"
#include "btnforge/images/octree_quantizer.h"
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

ExportBitmap::~ExportBitmap() { GifColorMapFree(colourMap); }

bool ExportBitmap::FromComposed(const btnforge::ComposedImage& composed, const std::string& target) {
  path = target;
  width = composed.width;
  height = composed.height;
  if (width <= 0 || height <= 0 || composed.pixels.size() != static_cast<size_t>(width) * height) return false;
  return FromPixels32(composed.pixels.data(), width, height);
}

bool ExportBitmap::PrepareIndexed(const uint8_t* mask, int bits, bool dither, uint32_t backgroundColorRef) {
  coverageMask = mask;
  bits = std::clamp(bits, 5, 8);
  colourBits = bits;
  colourCount = 1 << bits;
  const int t = mask ? 1 : 0;
  const int n = colourCount - t;

  OctreeQuantizer quantizer(static_cast<uint32_t>(n), 8);
  if (!quantizer.AddImage(*this)) return false;
  uint8_t buffer[256 * 4] = {};
  if (mask) {
    buffer[0] = static_cast<uint8_t>(backgroundColorRef >> 16);  // blue
    buffer[1] = static_cast<uint8_t>(backgroundColorRef >> 8);   // green
    buffer[2] = static_cast<uint8_t>(backgroundColorRef);        // red
  }
  quantizer.GetPalette(buffer + 4 * t);
  if (!ReduceToPalette(bits, n, dither, buffer + 4 * t)) return false;

  uint8_t rgb[256 * 3];
  for (int i = 0; i < colourCount; ++i) {
    rgb[3 * i] = buffer[4 * i + 2];
    rgb[3 * i + 1] = buffer[4 * i + 1];
    rgb[3 * i + 2] = buffer[4 * i];
  }
  GifColorMapFree(colourMap);
  colourMap = GifColorMapCreate(colourCount, rgb);
  if (!colourMap) return false;

  indexBuffer.assign(static_cast<size_t>(width) * height, 0);
  uint8_t* out = indexBuffer.data();
  for (int y = height - 1; y >= 0; --y) {
    const size_t maskRow = static_cast<size_t>(height - 1 - y) * width;
    for (int x = 0; x < width; ++x) {
      const int index = IndexAt(x, y);
      if (mask) {
        *out++ = mask[maskRow + x] > 29 ? static_cast<uint8_t>(index + 1) : 0;
      } else {
        *out++ = static_cast<uint8_t>(index);
      }
    }
  }
  return true;
}

bool ExportBitmap::SaveAs(ImageType type, std::string& message) {
  if (Save(path, type)) return true;
  message = btnforge::CannotWriteMessage(path);
  return false;
}

bool ExportBitmap::SaveJpeg(int quality, std::string& message) {
  SetJpegQuality(quality);
  return SaveAs(ImageType::Jpeg, message);
}

bool ExportBitmap::SavePngWithAlpha(const uint8_t* mask, std::string& message) {
  if (mask) {
    if (!AddAlpha()) {
      message = btnforge::CannotWriteMessage(path);
      return false;
    }
    for (int y = 0; y < height; ++y) {
      const uint8_t* row = mask + static_cast<size_t>(y) * width;
      for (int x = 0; x < width; ++x) PutAlpha(x, height - 1 - y, row[x]);
    }
  }
  return SaveAs(ImageType::Png, message);
}

bool ExportBitmap::SaveGif(std::string& message) {
  message = btnforge::CannotWriteMessage(path);
  GifFileWriter* writer = GifWriterOpenFile(path.c_str(), false);
  if (!writer) return false;
  // Every step is checked: a failed write abandons the temporary file, so no partial GIF is
  // left behind and an existing file stays whole.
  bool ok = GifWriterPutScreen(writer, width, height, colourBits, 0, colourMap, coverageMask != nullptr) != 0;
  if (ok && coverageMask) {
    const uint8_t control[4] = {0x05, 0, 0, 0};
    ok = GifWriterPutExtension(writer, 0xF9, 4, control) != 0;
  }
  ok = ok && GifWriterPutImage(writer, 0, 0, width, height, false, nullptr) != 0;
  for (int y = 0; ok && y < height; ++y) {
    ok = GifWriterPutLine(writer, indexBuffer.data() + static_cast<size_t>(y) * width, width) != 0;
  }
  if (!ok) {
    GifWriterAbandon(writer);
    return false;
  }
  if (!GifWriterClose(writer)) return false;
  message.clear();
  return true;
}

ExportResult ExportComposedImage(int type, const std::string& path, const btnforge::ComposedImage& composed,
                                 const btnforge::ExportDisplaySettings& s, uint32_t backgroundColorRef) {
  ExportResult result;
  const auto fail = [&](std::string message) {
    result.ok = false;
    result.message = std::move(message);
    return result;
  };
  const ImageFormat* format = FindImageFormat(static_cast<ImageType>(type));
  if (!format || format->exportFilter == 0) return fail(kUnsupportedExtensionMessage);
  ExportBitmap image;
  if (!image.FromComposed(composed, path)) return fail(btnforge::CannotWriteMessage(path));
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
      ok = image.PrepareIndexed(s.gif_tran && mask ? mask : nullptr, 8 - std::clamp(s.gif_c, 0, 3),
                                s.gif_dif != 0, backgroundColorRef) &&
           image.SaveGif(message);
      break;
    default:
      return fail(kUnsupportedExtensionMessage);
  }
  if (!ok) return fail(message.empty() ? btnforge::CannotWriteMessage(path) : message);
  return result;
}

ExportResult ExportButtonImageFile(int type, const std::string& path, const btnforge::RenderImage& picture,
                                   const btnforge::TextRaster& text, const btnforge::ExportDisplaySettings& s,
                                   uint32_t backgroundColorRef) {
  if (type < 0) return {false, kUnsupportedExtensionMessage};
  btnforge::ComposedImage composed;
  const bool straight = type == static_cast<int>(ImageType::Png) && s.png_bit == 2;
  if (!picture.Compose(composed, text, straight)) return {false, btnforge::CannotWriteMessage(path)};
  return ExportComposedImage(type, path, composed, s, backgroundColorRef);
}

}  // namespace bf

/*
 * Takes a composed picture and saves it as JPEG, PNG with optional alpha, GIF or another image
 * type. FromComposed comes first, since it sets the path, the size and the image the later calls
 * use. A GIF also needs PrepareIndexed, which reduces the image to a palette and fills the colour
 * map and index buffer that SaveGif writes out. The image's row 0 is the bottom one while masks
 * and GIF lines run from the top, so rows are flipped wherever the two meet.
 */
#include "btnforge/images/export_bitmap.h"

#include <algorithm>

#include "btnforge/images/octree_quantizer.h"
#include "btnforge/model/button_document.h"
#include "btnforge/model/composite.h"

namespace bf {

namespace {

// The GIF's graphic control extension and its packed flags.
constexpr int kGraphicControlExtension = 0xF9;
// The disposal method starts at bit 2 of the packed byte; together with the transparency flag the
// byte is 4 + 1 = 5.
constexpr uint8_t kKeepInPlace = 1 << 2;  // disposal method 1
constexpr uint8_t kHasTransparentIndex = 1;

}  // namespace

void ExportBitmap::FreeColourMap::operator()(GifColorMap* map) const { GifColorMapFree(map); }

bool ExportBitmap::FromComposed(const btnforge::ComposedImage& composed, const std::string& target) {
  path_ = target;
  width_ = composed.width;
  height_ = composed.height;
  // FromPixels32 gets a bare pointer without a length, so the pixel count must match the
  // dimensions before the call.
  if (width_ <= 0 || height_ <= 0 || composed.pixels.size() != static_cast<size_t>(width_) * height_) return false;
  return image_.FromPixels32(composed.pixels.data(), width_, height_);
}

bool ExportBitmap::PrepareIndexed(const uint8_t* mask, int bits, bool dither, uint32_t backgroundColorRef) {
  coverageMask_ = mask;
  // A request for 3 bits becomes 5, giving 32 colours; the upper limit of 8 keeps the colour count
  // within the 256-entry buffers below.
  bits = std::clamp(bits, 5, 8);
  colourBits_ = bits;
  colourCount_ = 1 << bits;
  // A mask reserves palette entry 0 for transparent pixels. At 8 bits that leaves n = 255 colours
  // for the picture, whose indices 0 to 254 later move up to 1 to 255.
  const int t = mask ? 1 : 0;
  const int n = colourCount_ - t;

  OctreeQuantizer quantizer(static_cast<uint32_t>(n), 8);
  if (!quantizer.AddImage(image_)) return false;
  uint8_t buffer[256 * 4] = {};
  if (mask) {
    // The colour value holds red in its low byte while the palette stores blue first: 0x00FF8000
    // becomes blue 255, green 128, red 0.
    buffer[0] = static_cast<uint8_t>(backgroundColorRef >> 16);  // blue
    buffer[1] = static_cast<uint8_t>(backgroundColorRef >> 8);   // green
    buffer[2] = static_cast<uint8_t>(backgroundColorRef);        // red
  }
  // The offset skips the reserved entry, so the image's own index 0 corresponds to buffer entry t.
  quantizer.GetPalette(buffer + 4 * t);
  if (!image_.ReduceToPalette(bits, n, dither, buffer + 4 * t)) return false;

  // The GIF colour map takes red, green, blue triples, so the order is swapped and the fourth byte
  // dropped.
  uint8_t rgb[256 * 3];
  for (int i = 0; i < colourCount_; ++i) {
    rgb[3 * i] = buffer[4 * i + 2];
    rgb[3 * i + 1] = buffer[4 * i + 1];
    rgb[3 * i + 2] = buffer[4 * i];
  }
  colourMap_.reset(GifColorMapCreate(colourCount_, rgb));
  if (!colourMap_) return false;

  indexBuffer_.assign(static_cast<size_t>(width_) * height_, 0);
  uint8_t* out = indexBuffer_.data();
  for (int y = height_ - 1; y >= 0; --y) {
    // With a height of 3, y = 2 reads mask row 0 and y = 0 reads mask row 2, which puts the top
    // line first in the index buffer.
    const size_t maskRow = static_cast<size_t>(height_ - 1 - y) * width_;
    for (int x = 0; x < width_; ++x) {
      const int index = image_.IndexAt(x, y);
      // The shift by one applies only with a mask; without it, entry 0 is an ordinary picture
      // colour.
      if (mask) {
        *out++ = mask[maskRow + x] > kTransparentCoverage ? static_cast<uint8_t>(index + 1) : 0;
      } else {
        *out++ = static_cast<uint8_t>(index);
      }
    }
  }
  return true;
}

bool ExportBitmap::SaveAs(ImageType type, std::string& message) {
  if (image_.Save(path_, type)) return true;
  message = btnforge::CannotWriteMessage(path_);
  return false;
}

bool ExportBitmap::SaveJpeg(int quality, std::string& message) {
  image_.SetJpegQuality(quality);
  return SaveAs(ImageType::Jpeg, message);
}

bool ExportBitmap::SavePngWithAlpha(const uint8_t* mask, std::string& message) {
  if (mask) {
    // The alpha channel has to exist before PutAlpha can fill it. A null mask skips this block and
    // the PNG is saved without added alpha.
    if (!image_.AddAlpha()) {
      message = btnforge::CannotWriteMessage(path_);
      return false;
    }
    for (int y = 0; y < height_; ++y) {
      const uint8_t* row = mask + static_cast<size_t>(y) * width_;
      for (int x = 0; x < width_; ++x) image_.PutAlpha(x, height_ - 1 - y, row[x]);
    }
  }
  return SaveAs(ImageType::Png, message);
}

bool ExportBitmap::SaveGif(std::string& message) {
  // The failure text is set in advance so that every early return carries it; only a successful
  // close clears it.
  message = btnforge::CannotWriteMessage(path_);
  GifFileWriter* writer = GifWriterOpenFile(path_.c_str(), false);
  if (!writer) return false;
  // Every step is checked: a failed write abandons the temporary file, so no partial GIF is
  // left behind and an existing file stays whole.
  bool ok = GifWriterPutScreen(writer, width_, height_, colourBits_, 0, colourMap_.get(), coverageMask_ != nullptr) != 0;
  // A graphic control extension applies to the image that follows it, so it must be written before
  // GifWriterPutImage.
  if (ok && coverageMask_) {
    // Graphic control: transparent entry 0, the picture left in place, no delay.
    const uint8_t control[4] = {kKeepInPlace | kHasTransparentIndex, 0, 0, 0};
    ok = GifWriterPutExtension(writer, kGraphicControlExtension, sizeof control, control) != 0;
  }
  ok = ok && GifWriterPutImage(writer, 0, 0, width_, height_, false, nullptr) != 0;
  // Testing ok in the loop condition stops at the first line that fails.
  for (int y = 0; ok && y < height_; ++y) {
    ok = GifWriterPutLine(writer, indexBuffer_.data() + static_cast<size_t>(y) * width_, width_) != 0;
  }
  if (!ok) {
    GifWriterAbandon(writer);
    return false;
  }
  if (!GifWriterClose(writer)) return false;
  message.clear();
  return true;
}

}  // namespace bf

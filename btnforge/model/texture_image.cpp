/*
 * Cuts one 64 x 64 grey tile out of the map bytes, repeats it over a picture and mixes the result
 * into packed colours. Build fills the texel buffer from the maps, Upsample can then enlarge it
 * four times each way, and Blend reads it with the mode and opacity of the block it is given.
 * Build and Upsample keep the buffer at width_ times height_ bytes, which the row arithmetic in
 * Blend relies on.
 */
#include "btnforge/model/texture_image.h"

#include <algorithm>
#include <cmath>

#include "btnforge/model/parallel_rows.h"

namespace btnforge {

TextureImage::TextureImage() : texels_(1, 0) { SetMaps(BuiltInTextureMaps()); }

// Copies the bytes, so the caller's buffer need not outlive the call. Texels already tiled stay as
// they are until the next Build.
void TextureImage::SetMaps(std::span<const uint8_t, kTextureMapsBytes> maps) { maps_.assign(maps.begin(), maps.end()); }

void TextureImage::Build(const ButtonParams& block, int width, int height) {
  auto inRange = [](int v, int size) { return v >= 0 && v < size ? v : 0; };
  const int ox = inRange(block.textureColumn, kTextureTileSize);
  const int oy = inRange(block.textureRow, kTextureTileSize);
  const int group = inRange(block.textureGroup, kTextureGroups);
  const int tile = inRange(block.textureTile, kTexturesPerGroup);
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  texels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
  // A group is 10 tiles of 4096 bytes, so group 1, tile 2 starts at 40960 + 8192 = 49152.
  const uint8_t* map = maps_.data() + static_cast<size_t>(group) * 40960 + static_cast<size_t>(tile) * 4096;
  for (int r = 0; r < height_; ++r) {
    const uint8_t* src = map + static_cast<size_t>((oy + r) & 63) * 64;
    uint8_t* dst = texels_.data() + static_cast<size_t>(r) * static_cast<size_t>(width_);
    // The mask wraps because 64 is a power of two: with offset 10, column 54 reads 64 & 63 = 0.
    for (int c = 0; c < width_; ++c) dst[c] = src[(ox + c) & 63];
  }
}

void TextureImage::Upsample() {
  const int w4 = width_ * 4, h4 = height_ * 4;
  std::vector<uint8_t> out(static_cast<size_t>(w4) * static_cast<size_t>(h4));
  for (int y = 0; y < h4; ++y) {
    const uint8_t* src = texels_.data() + static_cast<size_t>(y / 4) * static_cast<size_t>(width_);
    uint8_t* dst = out.data() + static_cast<size_t>(y) * static_cast<size_t>(w4);
    for (int x = 0; x < w4; ++x) dst[x] = src[x / 4];
  }
  texels_ = std::move(out);
  width_ = w4;
  height_ = h4;
}

bool TextureImage::Blend(const ButtonParams& block, std::span<wg::PackedPixel> colour) const {
  if (colour.size() != texels_.size()) return false;
  const int mode = block.textureBlend;
  double o = std::trunc(static_cast<double>(block.textureOpacity) * 255.0);
  // std::clamp would let NaN through, and converting NaN to an integer is undefined, so it is
  // tested first. An opacity of 0.5 gives 127.
  o = std::isnan(o) ? 0.0 : std::clamp(o, 0.0, 255.0);
  const uint32_t O = static_cast<uint32_t>(o);
  const int rows = height_;
  const size_t width = static_cast<size_t>(width_);
  ParallelFor(rows, LinesPerSlice(width_), [&](int begin, int end) {
    const size_t from = static_cast<size_t>(begin) * width, to = static_cast<size_t>(end) * width;
    // One loop per mode, so the mode is not tested for every channel.
    auto blendAll = [&](auto channel) {
      for (size_t i = from; i < to; ++i) {
        const uint32_t c = colour[i], T = texels_[i];
        colour[i] = wg::PackRgbBytes(channel((c >> 16) & 0xFF, T), channel((c >> 8) & 0xFF, T), channel(c & 0xFF, T));
      }
    };
    switch (mode) {
      case 1: blendAll([O](uint32_t ch, uint32_t T) { return BlendTexelChannel(1, ch, T, O); }); break;
      case 2: blendAll([O](uint32_t ch, uint32_t T) { return BlendTexelChannel(2, ch, T, O); }); break;
      case 3: blendAll([O](uint32_t ch, uint32_t T) { return BlendTexelChannel(3, ch, T, O); }); break;
      case 4: blendAll([O](uint32_t ch, uint32_t T) { return BlendTexelChannel(4, ch, T, O); }); break;
      // Other modes keep the three channels, but each pixel is still repacked from them.
      default: blendAll([](uint32_t ch, uint32_t) { return ch; }); break;
    }
  });
  return true;
}

}  // namespace btnforge

#pragma once
// The texture maps and the tiled texture blended over the button's colours.

#include <cstdint>
#include <span>
#include <vector>

#include "btnforge/model/button_params.h"
#include "btnforge/model/texture_maps.h"
#include "common/pixel.h"

namespace btnforge {

class TextureImage {
 public:
  TextureImage();  // starts with the built-in maps

  void SetMaps(std::span<const uint8_t, kTextureMapsBytes> maps);
  // Tiles the block's texture (group, tile, column and row offsets; out-of-range selections
  // become 0) over a width x height picture.
  void Build(const ButtonParams& block, int width, int height);
  // Repeats every texel as a 4 x 4 block (for the four-times draft picture).
  void Upsample();
  // Blends the tiled texture into `colour` (the texture's size) by the block's blend mode and
  // opacity. False when the sizes differ.
  bool Blend(const ButtonParams& block, std::span<wg::PackedPixel> colour) const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<uint8_t>& Texels() const { return texels_; }

 private:
  std::vector<uint8_t> maps_;
  std::vector<uint8_t> texels_;
  int width_ = 1;
  int height_ = 1;
};

// The blend of one channel with a texel, for modes 1..4 (others leave the channel).
inline uint32_t BlendTexelChannel(int mode, uint32_t ch, uint32_t texel, uint32_t opacity) {
  const uint32_t k = (255 - opacity) * texel / 255;
  switch (mode) {
    case 1: return ch * (opacity + texel < 255 ? opacity + texel : 255) / 255;
    case 2: return ((255 - opacity) * texel + opacity * ch) / 255;
    case 3: return ch + k < 255 ? ch + k : 255;
    case 4: return ch > k ? ch - k : 0;
    default: return ch;
  }
}

}  // namespace btnforge

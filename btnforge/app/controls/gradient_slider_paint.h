#pragma once
// The Quick Colors slider: a colour strip with a 12-pixel thumb, and the list of colour
// components its shift applies to.

#include <cstddef>
#include <vector>

#include "btnforge/model/button_params.h"
#include "common/paint/control_palette.h"
#include "common/paint/pixel_canvas.h"

namespace btnforge {

enum class GradientMode { Hue = 0, Saturation = 1, Grey = 2 };

inline constexpr int kGradientThumbWidth = 12;
inline constexpr int kGradientStripHeight = 15;
inline constexpr wg::PackedPixel kGradientThumbColor = 0xDBDBC9;  // RGB 219, 219, 201

// The strip's colour at fraction t (0..1) of its width.
wg::PackedPixel GradientStripColor(GradientMode mode, float t, float referenceHue);

// The slider at `position` (0..1); below 12 x 15 pixels a flat fill.
void PaintGradientSlider(wg::PixelCanvas& canvas, GradientMode mode, float position,
                         float referenceHue, const wg::ControlPalette& pal);

// The colour components one slider shifts, each named by its offset in ButtonParams, with its
// value when it was added. At most 99; only float fields of the block are taken.
class GradientEntries {
 public:
  static constexpr size_t kMaxEntries = 99;
  struct Entry {
    size_t offset;
    float start;
  };

  // Adds the float at `offset` of `block` with its current value; false (nothing added) when
  // the list is full or the offset names no float field.
  bool Add(const ButtonParams& block, size_t offset);
  void Clear() { entries_.clear(); }
  const std::vector<Entry>& Entries() const { return entries_; }
  // The entry's field in the block it is applied to.
  static float& Field(ButtonParams& block, const Entry& e);

 private:
  std::vector<Entry> entries_;
};

}  // namespace btnforge

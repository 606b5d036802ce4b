#pragma once
// The Shape and Texture windows' list items: the shape strips drawn from the renderer's own
// outlines, and the items that show a strip's preview or a texture tile.

#include <cstdint>
#include <span>

#include "common/paint/control_palette.h"
#include "common/paint/pixel_canvas.h"

namespace btnforge {

inline constexpr int kShapePreviewWidth = 100;
inline constexpr int kShapePreviewHeight = 25;
inline constexpr int kShapeItemHeight = 50;
inline constexpr int kTextureItemHeight = 40;

struct ShapeStrips {
  wg::PixelCanvas normal;    // 1100 x 25: shape n at x = (n - 1) * 100
  wg::PixelCanvas selected;
};
// Both strips, from the outline of each of the eleven shapes.
ShapeStrips BuildShapeStrips();

// One shape item (shape 1..11) into a canvas of the item's size (its top at 0). Nothing is
// drawn unless both strips are given.
void PaintShapeItem(wg::PixelCanvas& item, const wg::PixelCanvas* normal,
                    const wg::PixelCanvas* selected, int shape, bool isSelected);

// One texture item (tile 1..10 of a 64 x 640 grey map) into a canvas of the item's size.
// Nothing is drawn without a map.
void PaintTextureItem(wg::PixelCanvas& item, std::span<const uint8_t> map, int tile, bool isSelected,
                      const wg::ControlPalette& pal);

}  // namespace btnforge

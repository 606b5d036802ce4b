/*
 * Draws the rows of two list boxes, shapes and textures. Shape previews are rendered once into two
 * strips, normal and selected, with one cell per shape, and an item then copies its cell. Texture
 * items are drawn straight from the greyscale map. Shape and tile numbers count from 1.
 */
#include "btnforge/app/controls/list_items_paint.h"

#include <algorithm>

#include "btnforge/model/shape_outline.h"

namespace btnforge {

namespace {

constexpr wg::PackedPixel kWhite = 0xFFFFFF;
constexpr wg::PackedPixel kBlack = 0x000000;
constexpr wg::PackedPixel kSelectionFill = 0x80FFFF;   // RGB 128, 255, 255
constexpr wg::PackedPixel kSelectionFrame = 0x000080;  // RGB 0, 0, 128

// One shape's preview into its cell of a strip: the body filled, its row ends marked.
void DrawShape(wg::PixelCanvas& strip, int shape, wg::PackedPixel ground, wg::PackedPixel body,
               wg::PackedPixel edge) {
  constexpr int kMargin = 2;
  const int left = (shape - 1) * kShapePreviewWidth;
  strip.FillRect(left, 0, left + kShapePreviewWidth, kShapePreviewHeight, ground);
  ShapeOutline outline;
  const int w = kShapePreviewWidth - 2 * kMargin, h = kShapePreviewHeight - 2 * kMargin;
  // The outline's shape types count from 0, hence shape - 1.
  outline.Build(ShapeStyle{shape - 1, false, false, 0}, w, h);
  for (int y = 0; y < h; ++y) {
    const SpanRecord span = outline.RowSpan(y);
    if (span.Empty()) continue;
    // Clamping keeps a span that overshoots the box from painting into the margin or the
    // neighbouring cell. last is inclusive, so the fill below ends at last + 1.
    const int first = std::max(span.first, 0), last = std::min(span.last, w - 1);
    const int row = kMargin + y;
    strip.FillRect(left + kMargin + first, row, left + kMargin + last + 1, row + 1, body);
    strip.Set(left + kMargin + first, row, edge);
    strip.Set(left + kMargin + last, row, edge);
  }
  // Row ends alone leave gaps where the outline runs nearly flat, since such a row has many edge
  // pixels but only two ends. Marking the column ends closes them.
  for (int x = 0; x < w; ++x) {
    const SpanRecord span = outline.ColumnSpan(x);
    if (span.Empty()) continue;
    strip.Set(left + kMargin + x, kMargin + std::max(span.first, 0), edge);
    strip.Set(left + kMargin + x, kMargin + std::min(span.last, h - 1), edge);
  }
}

}  // namespace

ShapeStrips BuildShapeStrips() {
  constexpr int kWidth = ShapeOutline::kShapeTypes * kShapePreviewWidth;
  ShapeStrips s{wg::PixelCanvas(kWidth, kShapePreviewHeight), wg::PixelCanvas(kWidth, kShapePreviewHeight)};
  for (int n = 1; n <= ShapeOutline::kShapeTypes; ++n) {
    DrawShape(s.normal, n, kWhite, 0xB0B0B0, 0x404040);
    // The ground is the fill PaintShapeItem puts behind a selected item, so the copied cell shows
    // no border against it.
    DrawShape(s.selected, n, kSelectionFill, 0x4070D0, 0x000080);
  }
  return s;
}

void PaintShapeItem(wg::PixelCanvas& item, const wg::PixelCanvas* normal,
                    const wg::PixelCanvas* selected, int shape, bool isSelected) {
  // Without both strips the item is left untouched, not even cleared.
  if (!normal || !selected) return;
  item.FillRect(0, 0, item.Width(), item.Height(), kWhite);
  const int sx = (shape - 1) * kShapePreviewWidth;
  if (isSelected) {
    item.FillRect(10, 5, 140, 50, kSelectionFill);
    item.Blit(*selected, sx, 0, kShapePreviewWidth, kShapePreviewHeight, 25, 15);
    item.FrameRect(10, 5, 140, 50, kSelectionFrame);
  } else {
    item.Blit(*normal, sx, 0, kShapePreviewWidth, kShapePreviewHeight, 25, 15);
  }
}

void PaintTextureItem(wg::PixelCanvas& item, std::span<const uint8_t> map, int tile, bool isSelected,
                      const wg::ControlPalette& pal) {
  constexpr int kTile = 64, kW = 60, kH = 30;
  // The map holds ten 64 x 64 tiles stacked vertically, one byte per pixel, so at least 40960
  // bytes are needed.
  if (map.size() < static_cast<size_t>(kTile) * kTile * 10 || tile < 1 || tile > 10) return;
  const int w = item.Width(), h = item.Height();
  const int left = w / 2 - kW / 2, top = h / 2 - kH / 2;
  item.FillRect(0, 0, w, h, isSelected ? pal.btnFace : kWhite);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      // Only the top left 60 x 30 pixels of a tile are shown. Row 1 of tile 3 starts at (2 * 64 +
      // 1) * 64 = 8256.
      const uint32_t g = map[static_cast<size_t>((tile - 1) * kTile + y) * kTile + x];
      item.Set(left + x, top + y, wg::PackRgbBytes(g, g, g));
    }
  }
  if (isSelected) {
    item.FrameRect(0, 0, w, h, kBlack);
    // Drawn after the pixels, over the outermost ones of the picture.
    item.FrameRect(left, top, left + kW, top + kH, kWhite);
  } else {
    item.FrameRect(left, top, left + kW, top + kH, kBlack);
  }
}

}  // namespace btnforge

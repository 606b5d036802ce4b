#pragma once
// A small raster of 0x00RRGGBB pixels with the drawing rules the owner-drawn controls are
// written against: rectangles exclude their right and bottom edge, lines exclude their end
// point, everything is clipped to the canvas.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/pixel.h"

namespace wg {

class PixelCanvas {
 public:
  PixelCanvas() = default;
  // Sizes below 0 count as 0.
  PixelCanvas(int width, int height, PackedPixel fill = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<PackedPixel>& Pixels() const { return pixels_; }
  PackedPixel At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  PackedPixel* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
  void Set(int x, int y, PackedPixel c) {
    if (Contains(x, y)) pixels_[static_cast<size_t>(y) * width_ + x] = c;
  }

  // Solid fill of (l, t)..(r, b), right and bottom excluded.
  void FillRect(int l, int t, int r, int b, PackedPixel c);
  // One-pixel frame just inside (l, t, r, b).
  void FrameRect(int l, int t, int r, int b, PackedPixel c);
  // Diagonal-cross hatch: lines of `line` on `ground`, an 8 x 8 pattern anchored at the canvas
  // origin.
  void HatchRect(int l, int t, int r, int b, PackedPixel line, PackedPixel ground);
  // A three-dimensional frame round (l, t, r, b): top and left in `topLeft`, bottom and right
  // in `bottomRight`, which owns the top-right and bottom-left corners.
  void Frame3d(int l, int t, int r, int b, PackedPixel topLeft, PackedPixel bottomRight);
  // Outline in `pen`, inside filled with `brush` (both right and bottom excluded).
  void Rectangle(int l, int t, int r, int b, PackedPixel pen, PackedPixel brush);
  // Inverts every channel of (l, t, r, b).
  void Invert(int l, int t, int r, int b);
  // A one-pixel line from (x0, y0) towards (x1, y1), the end point excluded.
  void Line(int x0, int y0, int x1, int y1, PackedPixel c);
  // The same for the dotted pen: 3 pixels on, 3 off; `phase` carries the pattern from one
  // segment of a polyline to the next.
  void DottedLine(int x0, int y0, int x1, int y1, PackedPixel c, int& phase);
  // Copies w x h pixels from (sx, sy) of `src` to (dx, dy), clipped on both sides.
  void Blit(const PixelCanvas& src, int sx, int sy, int w, int h, int dx, int dy);

 private:
  template <typename Plot>
  static void Walk(int x0, int y0, int x1, int y1, Plot plot);

  int width_ = 0;
  int height_ = 0;
  std::vector<PackedPixel> pixels_;
};

// NaN becomes 0; everything else is held to 0..1. Every stored fraction passes here before it
// becomes a pixel position.
float UnitFraction(float v);

}  // namespace wg

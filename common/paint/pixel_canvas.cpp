/*
 * Draws fills, frames, hatches, lines and copies into one row-major pixel vector. Fills, hatching
 * and inversion clip their bounds and then write directly, while lines and copies go through Set,
 * which drops points outside. Frames and outlined rectangles are built from FillRect and so share
 * its clipping and excluded edges.
 */
#include "common/paint/pixel_canvas.h"

#include <algorithm>
#include <cstdlib>

namespace wg {

// The pixel count uses the members, not the parameters, so it sees sizes already held to 0; this
// relies on pixels_ being declared after them.
PixelCanvas::PixelCanvas(int width, int height, PackedPixel fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, fill) {}

void PixelCanvas::FillRect(int l, int t, int r, int b, PackedPixel c) {
  l = std::max(l, 0);
  t = std::max(t, 0);
  r = std::min(r, width_);
  b = std::min(b, height_);
  for (int y = t; y < b; ++y) {
    std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + l, std::max(r - l, 0), c);
  }
}

void PixelCanvas::FrameRect(int l, int t, int r, int b, PackedPixel c) {
  // Without this an empty rectangle would still leave marks, as the strip from r - 1 to r has a
  // width of its own.
  if (r <= l || b <= t) return;
  FillRect(l, t, r, t + 1, c);
  FillRect(l, b - 1, r, b, c);
  FillRect(l, t, l + 1, b, c);
  FillRect(r - 1, t, r, b, c);
}

void PixelCanvas::HatchRect(int l, int t, int r, int b, PackedPixel line, PackedPixel ground) {
  l = std::max(l, 0);
  t = std::max(t, 0);
  r = std::min(r, width_);
  b = std::min(b, height_);
  for (int y = t; y < b; ++y) {
    for (int x = l; x < r; ++x) {
      const int u = x & 7, v = y & 7;
      pixels_[static_cast<size_t>(y) * width_ + x] = (u == v || u == 7 - v) ? line : ground;
    }
  }
}

void PixelCanvas::Frame3d(int l, int t, int r, int b, PackedPixel topLeft, PackedPixel bottomRight) {
  if (r <= l || b <= t) return;
  FillRect(l, t, r - 1, t + 1, topLeft);
  FillRect(l, t, l + 1, b - 1, topLeft);
  FillRect(r - 1, t, r, b, bottomRight);
  FillRect(l, b - 1, r, b, bottomRight);
}

void PixelCanvas::Rectangle(int l, int t, int r, int b, PackedPixel pen, PackedPixel brush) {
  FillRect(l + 1, t + 1, r - 1, b - 1, brush);
  FrameRect(l, t, r, b, pen);
}

void PixelCanvas::Invert(int l, int t, int r, int b) {
  l = std::max(l, 0);
  t = std::max(t, 0);
  r = std::min(r, width_);
  b = std::min(b, height_);
  for (int y = t; y < b; ++y) {
    for (int x = l; x < r; ++x) pixels_[static_cast<size_t>(y) * width_ + x] ^= 0xFFFFFF;
  }
}

template <typename Plot>
void PixelCanvas::Walk(int x0, int y0, int x1, int y1, Plot plot) {
  // Bresenham; the end point is not plotted.
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  // dy is kept negative, so one error term and the same two tests serve every direction.
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  while (x0 != x1 || y0 != y1) {
    plot(x0, y0);
    // Both tests use the value saved before err changes, so one pass can step in x and y together
    // for a diagonal move.
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void PixelCanvas::Line(int x0, int y0, int x1, int y1, PackedPixel c) {
  Walk(x0, y0, x1, y1, [&](int x, int y) { Set(x, y, c); });
}

void PixelCanvas::DottedLine(int x0, int y0, int x1, int y1, PackedPixel c, int& phase) {
  Walk(x0, y0, x1, y1, [&](int x, int y) {
    // The phase also advances for points off the canvas, so clipping does not shift the dashes.
    if (phase % 6 < 3) Set(x, y, c);
    ++phase;
  });
}

void PixelCanvas::Blit(const PixelCanvas& src, int sx, int sy, int w, int h, int dx, int dy) {
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // At has no bounds check, so the source is tested here; Set tests the destination.
      if (src.Contains(sx + x, sy + y)) Set(dx + x, dy + y, src.At(sx + x, sy + y));
    }
  }
}

float UnitFraction(float v) {
  // Comparisons with NaN are false, so the negated form catches it where v < 0 would let it
  // through.
  if (!(v >= 0.0f)) return 0.0f;
  return v > 1.0f ? 1.0f : v;
}

}  // namespace wg

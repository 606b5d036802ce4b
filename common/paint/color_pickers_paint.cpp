/*
 * Draws the colour pickers on a PixelCanvas and turns pointer positions back into values. The
 * grid's painting and hit test share the cell sizes from the constructor, so a press finds the
 * colour drawn there. Both sliders paint the colours first, then the marker, then the sunken edge:
 * the marker inverts what lies under its centre, and the edge has to end on top. MarkerCentre and
 * DragFraction are not inverses, since a value of 0 is drawn 2 percent in from the side.
 */
#include "common/paint/color_pickers_paint.h"

#include <cmath>

namespace wg {

namespace {

constexpr PackedPixel kBlack = 0x000000;
constexpr PackedPixel kWhite = 0xFFFFFF;

// HSL2RGB channels times 255, truncated (the field's segment ends).
void TruncBytes(const HslColor& c, int out[3]) {
  const Vector3 v = c.HSL2RGB();
  out[0] = static_cast<int>(v.x * 255.0f);
  out[1] = static_cast<int>(v.y * 255.0f);
  out[2] = static_cast<int>(v.z * 255.0f);
}

}  // namespace

PackedPixel SwatchColor(const HslColor& c) { return c.HSL2RGB().ToPackedRgb(); }

void PaintColorInd(PixelCanvas& canvas, PackedPixel colour, bool disabled, const ControlPalette& pal) {
  const int w = canvas.Width(), h = canvas.Height();
  if (disabled) {
    canvas.HatchRect(0, 0, w, h, colour, pal.btnFace);
  } else {
    canvas.FillRect(0, 0, w, h, colour);
  }
  canvas.FrameRect(0, 0, w, h, kBlack);
  canvas.FrameRect(1, 1, w - 1, h - 1, kWhite);
}

// Two pixels of each dimension are left for the border; the factors are 1/17 and 1/13, one share
// per column and row. A 216 x 164 grid has cells of about 12.59 by 12.46 pixels.
HlGrid::HlGrid(int width, int height)
    : width_(width), height_(height),
      cellW_(static_cast<float>(width - 2) * 0.05882353f),
      cellH_(static_cast<float>(height - 2) * 0.07692308f) {}

void HlGrid::CellRect(int row, int column, int& l, int& t, int& r, int& b) const {
  // Floor on the near side and ceil on the far side let neighbours overlap rather than leave a
  // gap. At width 216 column 1 spans 13 to 27 and column 2 starts at 26.
  l = static_cast<int>(std::floor(static_cast<float>(column) * cellW_)) + 1;
  t = static_cast<int>(std::floor(static_cast<float>(row) * cellH_)) + 1;
  r = static_cast<int>(std::ceil(static_cast<float>(column + 1) * cellW_)) + 1;
  b = static_cast<int>(std::ceil(static_cast<float>(row + 1) * cellH_)) + 1;
}

HslColor HlGrid::CellColor(int row, int column) {
  if (row == 0) return {0.0f, 0.0f, static_cast<float>(column * 15)};
  // Row 1 gives 60 and row 9 gives 220; row 10 reaches 240 and becomes 0, and row 12 ends at 40.
  int hue = (row - 1) * 20 + 60;
  if (hue >= 240) hue -= 240;  // the rows wrap at 240, unlike hue arithmetic elsewhere
  if (hue > 239) hue = 239;
  return {static_cast<float>(hue), 240.0f, 20.0f + static_cast<float>(column) * 12.5f};
}

PackedPixel HlGrid::CellPixel(int row, int column) {
  if (row == 0) {
    // Integer division meets both ends exactly: column 0 gives 0, column 8 gives 127 and column 16
    // gives 255.
    const uint32_t g = static_cast<uint32_t>(column * 255) / 16;
    return PackRgbBytes(g, g, g);
  }
  return HslToPackedRgb(CellColor(row, column));
}

std::optional<HslColor> HlGrid::Hit(int x, int y) const {
  // Usable comes first because a width or height of 2 makes the cell size zero, and the divisions
  // below need a positive one.
  if (!Usable() || x <= 0 || y <= 0 || x >= width_ || y >= height_) return std::nullopt;
  const int column = static_cast<int>(static_cast<float>(x - 1) / cellW_);
  // The last pixel within the bounds can come out as 17, one past the last column: at width 216, x
  // = 215 divides 214 by about 12.59.
  if (column > 16) return std::nullopt;
  const int row = static_cast<int>(static_cast<float>(y - 1) / cellH_);
  if (row >= kRows) return std::nullopt;
  return CellColor(row, column);
}

void HlGrid::Paint(PixelCanvas& canvas, const ControlPalette& pal) const {
  const int w = canvas.Width(), h = canvas.Height();
  if (!Usable()) {
    canvas.FillRect(0, 0, w, h, pal.btnFace);
    return;
  }
  canvas.FillRect(0, 0, w, h, kBlack);
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      int l, t, rr, b;
      CellRect(r, c, l, t, rr, b);
      canvas.FillRect(l, t, rr, b, CellPixel(r, c));
    }
  }
  // The separators go over the finished cells and cover the columns and rows where neighbours
  // overlap. At width 216 the first vertical one is at x = 13, where column 1 begins.
  for (int k = 1; k <= 12; ++k) {
    const int y = static_cast<int>(1.0f + static_cast<float>(k) * cellH_);
    canvas.Line(0, y, w, y, kBlack);
  }
  for (int k = 1; k <= 16; ++k) {
    const int x = static_cast<int>(1.0f + static_cast<float>(k) * cellW_);
    canvas.Line(x, 0, x, h, kBlack);
  }
  SunkenEdge(canvas, 0, 0, w, h, pal);
}

// Each arm is 5 by 3 pixels with a 3 by 1 black core, and a one-pixel gap separates it from the 3
// x 3 centre. The centre is inverted in place, so the background must already be painted.
void PaintCrossMarker(PixelCanvas& canvas, int x, int y) {
  canvas.Rectangle(x - 7, y - 1, x - 2, y + 2, kWhite, kBlack);
  canvas.Rectangle(x - 1, y - 7, x + 2, y - 2, kWhite, kBlack);
  canvas.Rectangle(x + 3, y - 1, x + 8, y + 2, kWhite, kBlack);
  canvas.Rectangle(x - 1, y + 3, x + 2, y + 8, kWhite, kBlack);
  canvas.Invert(x - 1, y - 1, x + 2, y + 2);
}

// UnitFraction turns NaN into 0 before the cast, which would otherwise be undefined. With an
// extent of 200, 0 lands on 4 and 1 on 196.
int MarkerCentre(float v, int extent) {
  return static_cast<int>((static_cast<double>(UnitFraction(v)) * 0.96 + 0.02) * extent);
}

std::optional<float> DragFraction(int x, int extent) {
  // This also keeps an extent of 0 out of the division.
  if (extent <= 10) return std::nullopt;
  if (x < 0) x = 0;
  if (x > extent) x = extent;
  return UnitFraction(static_cast<float>(x) / static_cast<float>(extent));
}

void PaintHueSlider(PixelCanvas& canvas, float position, const ControlPalette& pal) {
  const int w = canvas.Width(), h = canvas.Height();
  // A width of 1 would make the divisor w - 1 zero.
  if (w < kHueSliderMinWidth || h < 1) {
    canvas.FillRect(0, 0, w, h, pal.btnFace);
    return;
  }
  for (int n = 0; n < w; ++n) {
    const float hue = static_cast<float>(n) / static_cast<float>(w - 1) * 239.0f;
    canvas.FillRect(n, 0, n + 1, h, SwatchColor({hue, 240.0f, 120.0f}));
  }
  PaintCrossMarker(canvas, MarkerCentre(position, w), h / 2);
  SunkenEdge(canvas, 0, 0, w, h, pal);
}

void PaintSlSlider(PixelCanvas& canvas, float x, float y, float hue, const ControlPalette& pal) {
  const int w = canvas.Width(), h = canvas.Height();
  if (w < kSlSliderMinWidth || h < kSlSliderMinHeight) {
    canvas.FillRect(0, 0, w, h, pal.btnFace);
    return;
  }
  PaintSlField(canvas, hue);
  PaintCrossMarker(canvas, MarkerCentre(x, w), MarkerCentre(y, h));
  SunkenEdge(canvas, 0, 0, w, h, pal);
}

// Only the ends of three pieces per row are converted from HSL; the pixels between them are
// blended in integers.
void PaintSlField(PixelCanvas& canvas, float hue) {
  const int w = canvas.Width(), h = canvas.Height();
  if (w < kSlSliderMinWidth || h < kSlSliderMinHeight) return;
  const float third = static_cast<float>(w) * 0.33333334f;
  const float hueUnits = UnitFraction(hue) * 239.0f;
  const float xDen = static_cast<float>(w - 1);
  int x0s[3], x1s[3];
  for (int k = 1; k <= 3; ++k) {
    // At width 200 the pieces run 0 to 67, 66 to 134 and 133 to 199, ends included. The later
    // piece overwrites the shared columns, so the start of each piece keeps its exact conversion.
    x0s[k - 1] = static_cast<int>(std::floor(static_cast<float>(k - 1) * third));
    int x1 = static_cast<int>(std::ceil(static_cast<float>(k) * third));
    if (x1 >= w) x1 = w - 1;
    x1s[k - 1] = x1;
  }
  for (int row = 0; row < h; ++row) {
    const float l = static_cast<float>(row) / static_cast<float>(h - 1) * 240.0f;
    PackedPixel* line = canvas.Row(row);
    for (int k = 0; k < 3; ++k) {
      // The minimum width keeps n above zero: at width 4 the last piece runs from 2 to 3, while at
      // width 3 it would start and end on column 2.
      const int x0 = x0s[k], n = x1s[k] - x0;
      int a[3], b[3];
      TruncBytes({hueUnits, static_cast<float>(x0) / xDen * 240.0f, l}, a);
      TruncBytes({hueUnits, static_cast<float>(x1s[k]) / xDen * 240.0f, l}, b);
      for (int i = 0; i <= n; ++i) {
        // The weights add up to n, so i = 0 gives a and i = n gives b without error. From 0 to 255
        // with n = 67, i = 33 gives 8415 / 67 = 125.
        const int red = (a[0] * (n - i) + b[0] * i) / n;
        const int green = (a[1] * (n - i) + b[1] * i) / n;
        const int blue = (a[2] * (n - i) + b[2] * i) / n;
        line[x0 + i] = PackRgbBytes(red, green, blue);
      }
    }
  }
}

std::array<uint8_t, kPenCursorSize * kPenCursorSize> PenCursorImage() {
  std::array<uint8_t, kPenCursorSize * kPenCursorSize> img{};
  auto put = [&](int x, int y, uint8_t v) {
    if (x >= 0 && y >= 0 && x < kPenCursorSize && y < kPenCursorSize) img[y * kPenCursorSize + x] = v;
  };
  // The pen's body runs from the top right down to the nib at the hot spot: a band three
  // pixels wide along the diagonal, outlined in black, filled white.
  for (int i = 0; i <= 14; ++i) {
    // The band's centre climbs from (13, 18) to (27, 4), one column right for each row up.
    const int cx = kPenCursorHotX + 2 + i, cy = kPenCursorHotY - 2 - i;
    for (int d = -2; d <= 2; ++d) {
      put(cx + d, cy, (d == -2 || d == 2 || i == 14) ? 1 : 2);
    }
  }
  // The nib.
  put(kPenCursorHotX, kPenCursorHotY, 1);
  // With the hot spot these form a 2 x 2 black block that touches the body's lowest row, y = 18.
  put(kPenCursorHotX + 1, kPenCursorHotY - 1, 1);
  put(kPenCursorHotX, kPenCursorHotY - 1, 1);
  put(kPenCursorHotX + 1, kPenCursorHotY, 1);
  return img;
}

}  // namespace wg

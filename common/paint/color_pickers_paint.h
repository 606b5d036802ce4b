#pragma once
// Pictures and hit tests of the colour dialog's four pickers: the swatch, the preset grid,
// the hue strip and the saturation and lightness field. Each painter fills a canvas of the
// control's size; below a control's minimum size it draws a flat button-face fill.

#include <array>
#include <optional>

#include "common/hsl_color.h"
#include "common/paint/control_palette.h"
#include "common/paint/pixel_canvas.h"

namespace wg {

// The colour a swatch shows for an HSL value: every channel truncated (trunc(c * 255)).
PackedPixel SwatchColor(const HslColor& c);

// The swatch: the colour (diagonal-cross hatched over button face when disabled), a black
// frame and a white frame inside it.
void PaintColorInd(PixelCanvas& canvas, PackedPixel colour, bool disabled, const ControlPalette& pal);

// The preset grid: 13 rows of 17 cells, greys in row 0, then hue rows 60, 80, ... 220, 0, 20, 40.
class HlGrid {
 public:
  static constexpr int kRows = 13;
  static constexpr int kColumns = 17;
  static constexpr int kMinWidth = kColumns + 2;
  static constexpr int kMinHeight = kRows + 2;

  HlGrid(int width, int height);
  bool Usable() const { return width_ >= kMinWidth && height_ >= kMinHeight; }
  float CellWidth() const { return cellW_; }
  float CellHeight() const { return cellH_; }
  // The cell's rectangle (right and bottom excluded).
  void CellRect(int row, int column, int& l, int& t, int& r, int& b) const;
  // The cell's HSL value and the colour it is drawn in (rounded channels; greys c * 255 / 16).
  static HslColor CellColor(int row, int column);
  static PackedPixel CellPixel(int row, int column);
  // The cell under a press at (x, y); nothing on the outer pixel, the margin or below the
  // minimum size.
  std::optional<HslColor> Hit(int x, int y) const;

  void Paint(PixelCanvas& canvas, const ControlPalette& pal) const;

 private:
  int width_;
  int height_;
  float cellW_;
  float cellH_;
};

// The white-outlined black cross with an inverted centre, centred on (x, y).
void PaintCrossMarker(PixelCanvas& canvas, int x, int y);

// The marker's centre along a control of `extent` pixels: trunc((v * 0.96 + 0.02) * extent),
// v first held to 0..1.
int MarkerCentre(float v, int extent);

// A pointer position as a fraction of the control: x held to 0..extent, then x / extent.
// Nothing for a control 10 pixels or less across: a drag there changes nothing.
std::optional<float> DragFraction(int x, int extent);

inline constexpr int kHueSliderMinWidth = 2;
// The hue strip: hue n / (w - 1) * 239 in column n, the cross marker at the position, a sunken
// edge.
void PaintHueSlider(PixelCanvas& canvas, float position, const ControlPalette& pal);

inline constexpr int kSlSliderMinWidth = 4;
inline constexpr int kSlSliderMinHeight = 2;
// The field's colours alone (no marker, no edge): lightness from black (top row) to white
// (bottom row), saturation from grey (left column) up.
void PaintSlField(PixelCanvas& canvas, float hue);
// The saturation (x) and lightness (y) field at one hue (0..1 of 239), three linear pieces per
// row, the cross marker at (x, y), a sunken edge.
void PaintSlSlider(PixelCanvas& canvas, float x, float y, float hue, const ControlPalette& pal);

// The grid's pointer: a 32 x 32 two-colour pen slanting down to the left, hot spot (11, 20).
// Pixels: 0 transparent, 1 black, 2 white.
inline constexpr int kPenCursorSize = 32;
inline constexpr int kPenCursorHotX = 11;
inline constexpr int kPenCursorHotY = 20;
std::array<uint8_t, kPenCursorSize * kPenCursorSize> PenCursorImage();

}  // namespace wg

/*
 * Builds a table of named controls, each with a size and a painter, and flows them left to right
 * into rows on a sheet of fixed width. Places are worked out for the whole table before anything
 * is painted, because the sheet's height is known only after the last row. Each control is then
 * painted on a canvas of its own, copied to its place and listed on stdout, and the finished sheet
 * is written as an opaque PNG. Table order sets both the layout and the order of the printed
 * lines, so a new entry moves those after it.
 */
#include "tools/vnbtool/controls_command.h"

#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "btnforge/app/controls/color_button_paint.h"
#include "btnforge/app/controls/gradient_slider_paint.h"
#include "btnforge/app/controls/list_items_paint.h"
#include "btnforge/app/controls/tool_controls_paint.h"
#include "btnforge/model/texture_maps.h"
#include "common/paint/color_pickers_paint.h"
#include "tools/vnbtool/rgba_png.h"

namespace {

using btnforge::GradientMode;
using Painter = std::function<void(wg::PixelCanvas&)>;

// One cell of the sheet. The painter is handed a canvas of exactly width by height, so painters
// that ask the canvas for its size see these numbers.
struct Control {
  std::string name;
  int width;
  int height;
  Painter paint;
};

// The widest entries are 1100 pixels, and with a gap on both sides they need 8 + 1100 + 8 = 1116,
// which still fits. A wider control needs a wider sheet.
constexpr int kSheetWidth = 1120;
constexpr int kGap = 8;

// The painters run after this function has returned, so they capture the palette and the numbers
// by value. The shape strips are static, which lets the painters that use them do without a
// capture.
std::vector<Control> Controls() {
  const wg::ControlPalette pal = wg::ControlPalette::Fixed();
  // Fed to the painters together with huge values such as 1e30, to show what a control draws when
  // its position is not a usable number.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Built once, as the Shape window does at start-up.
  static const btnforge::ShapeStrips strips = btnforge::BuildShapeStrips();
  const auto maps = btnforge::BuiltInTextureMaps();
  // Skips the first 40960 bytes and takes the next 40960, so the maps must hold at least 81920
  // bytes.
  const std::span<const uint8_t> group(maps.data() + 40960, 40960);
  std::vector<Control> c = {
      {"grid", 216, 164, [=](auto& k) { wg::HlGrid(k.Width(), k.Height()).Paint(k, pal); }},
      {"field", 200, 200, [=](auto& k) { wg::PaintSlSlider(k, 0.5f, 0.5f, 0.4f, pal); }},
      {"field_nan", 100, 100, [=](auto& k) { wg::PaintSlSlider(k, nan, 1e30f, nan, pal); }},
      {"hue_0", 200, 28, [=](auto& k) { wg::PaintHueSlider(k, 0.0f, pal); }},
      {"hue_1", 200, 28, [=](auto& k) { wg::PaintHueSlider(k, 1.0f, pal); }},
      {"hue_nan", 200, 28, [=](auto& k) { wg::PaintHueSlider(k, nan, pal); }},
      {"swatch", 130, 108, [=](auto& k) { wg::PaintColorInd(k, 0x3366CC, false, pal); }},
      {"swatch_disabled", 130, 108, [=](auto& k) { wg::PaintColorInd(k, 0x3366CC, true, pal); }},
      {"colorbutton", 60, 24, [=](auto& k) { btnforge::PaintColorButton(k, 0x0000FF, false, pal); }},
      {"colorbutton_disabled", 60, 24, [=](auto& k) { btnforge::PaintColorButton(k, 0x0000FF, true, pal); }},
      {"hslbutton", 60, 24, [=](auto& k) { btnforge::PaintHslColorButton(k, {160, 240, 120}, false, pal); }},
      {"hslbutton_disabled", 60, 24, [=](auto& k) { btnforge::PaintHslColorButton(k, {160, 240, 120}, true, pal); }},
      {"gradient_hue_0", 200, 21, [=](auto& k) { btnforge::PaintGradientSlider(k, GradientMode::Hue, 0.0f, 0.0f, pal); }},
      {"gradient_hue_1", 200, 21, [=](auto& k) { btnforge::PaintGradientSlider(k, GradientMode::Hue, 1.0f, 0.0f, pal); }},
      {"gradient_sat", 200, 21, [=](auto& k) { btnforge::PaintGradientSlider(k, GradientMode::Saturation, 0.5f, 80.0f, pal); }},
      {"gradient_grey", 200, 21, [=](auto& k) { btnforge::PaintGradientSlider(k, GradientMode::Grey, 0.5f, 0.0f, pal); }},
      {"gradient_nan", 200, 21, [=](auto& k) { btnforge::PaintGradientSlider(k, GradientMode::Hue, nan, nan, pal); }},
      {"marker", 114, 14, [=](auto& k) { btnforge::PaintMarkerSlider(k, 0.5f, false, pal); }},
      {"marker_disabled", 114, 14, [=](auto& k) { btnforge::PaintMarkerSlider(k, 0.5f, true, pal); }},
      {"marker_nan", 114, 14, [=](auto& k) { btnforge::PaintMarkerSlider(k, nan, false, pal); }},
      {"pad_0", 60, 60, [=](auto& k) { btnforge::PaintOffsetPad(k, 0.0f, 0.0f, pal); }},
      {"pad_1", 60, 60, [=](auto& k) { btnforge::PaintOffsetPad(k, 1.0f, 1.0f, pal); }},
      {"pad_nan", 60, 60, [=](auto& k) { btnforge::PaintOffsetPad(k, nan, -1e30f, pal); }},
      {"shapes_normal", 1100, 25, [](auto& k) { k.Blit(strips.normal, 0, 0, 1100, 25, 0, 0); }},
      {"shapes_selected", 1100, 25, [](auto& k) { k.Blit(strips.selected, 0, 0, 1100, 25, 0, 0); }},
      {"shape_item_11", 160, 50, [](auto& k) { btnforge::PaintShapeItem(k, &strips.normal, &strips.selected, 11, false); }},
      {"shape_item_3_selected", 160, 50, [](auto& k) { btnforge::PaintShapeItem(k, &strips.normal, &strips.selected, 3, true); }},
      {"texture_item_4", 120, 40, [=](auto& k) { btnforge::PaintTextureItem(k, group, 4, false, pal); }},
      {"texture_item_4_selected", 120, 40, [=](auto& k) { btnforge::PaintTextureItem(k, group, 4, true, pal); }},
  };
  // Every painter at 1 to 4 pixels: below its minimum size a flat fill, never a fault.
  const std::pair<const char*, Painter> tiny[] = {
      {"grid", [=](auto& k) { wg::HlGrid(k.Width(), k.Height()).Paint(k, pal); }},
      {"field", [=](auto& k) { wg::PaintSlSlider(k, 0.5f, 0.5f, 0.5f, pal); }},
      {"hue", [=](auto& k) { wg::PaintHueSlider(k, 0.5f, pal); }},
      {"swatch", [=](auto& k) { wg::PaintColorInd(k, 0x3366CC, true, pal); }},
      {"colorbutton", [=](auto& k) { btnforge::PaintColorButton(k, 0xFF, true, pal); }},
      {"gradient", [=](auto& k) { btnforge::PaintGradientSlider(k, GradientMode::Hue, nan, nan, pal); }},
      {"marker", [=](auto& k) { btnforge::PaintMarkerSlider(k, nan, true, pal); }},
      {"pad", [=](auto& k) { btnforge::PaintOffsetPad(k, nan, nan, pal); }},
  };
  for (const auto& [name, paint] : tiny) {
    // Each of the eight painters gives four square entries, for example tiny_grid_1 at 1 by 1 up
    // to tiny_grid_4 at 4 by 4, so this adds 32 cells.
    for (int n = 1; n <= 4; ++n) c.push_back({std::string("tiny_") + name + "_" + std::to_string(n), n, n, paint});
  }
  return c;
}

}  // namespace

int ControlsCommand(int argc, char** argv) {
  if (argc != 1) {
    std::fprintf(stderr, "usage: vnbtool controls OUT.png\n");
    return 2;
  }
  const std::vector<Control> controls = Controls();
  // Top left corner of a cell on the sheet; places[i] belongs to controls[i].
  struct Place { int x, y; };
  std::vector<Place> places;
  int x = kGap, y = kGap, rowHeight = 0;
  for (const Control& c : controls) {
    // Starts a new row when the cell and the gap to its right would pass the sheet's edge. The
    // first five cells bring x to 964; hue_nan would need 964 + 200 + 8 = 1172, more than 1120, so
    // it goes to x = 8 and y = 8 + 200 + 8 = 216, below the 200 pixel field.
    if (x + c.width + kGap > kSheetWidth) {
      x = kGap;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    places.push_back({x, y});
    x += c.width + kGap;
    // The tallest cell sets the row's height, so the next row clears all of this one.
    rowHeight = std::max(rowHeight, c.height);
  }
  // The loop adds a row's height only when it wraps, so the last row is added here.
  const int height = y + rowHeight + kGap;
  wg::PixelCanvas sheet(kSheetWidth, height, 0xFFFFFF);
  for (size_t i = 0; i < controls.size(); ++i) {
    const Control& c = controls[i];
    // A canvas per control keeps the painter's coordinates starting at 0, 0, and its white fill
    // matches the sheet wherever the painter leaves pixels alone.
    wg::PixelCanvas canvas(c.width, c.height, 0xFFFFFF);
    c.paint(canvas);
    sheet.Blit(canvas, 0, 0, c.width, c.height, places[i].x, places[i].y);
    std::printf("%s %d %d %d %d\n", c.name.c_str(), places[i].x, places[i].y, c.width, c.height);
  }
  std::string error;
  // The alpha plane is 255 throughout and has one entry per pixel, as the writer refuses planes
  // whose size differs from width times height.
  if (!WriteRgbaPng(argv[0], kSheetWidth, height, sheet.Pixels(),
                    std::vector<uint8_t>(sheet.Pixels().size(), 255), error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}

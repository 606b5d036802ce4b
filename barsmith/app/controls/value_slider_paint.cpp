/*
 * Paints the slider from back to front: face, focus frame, track, marker. The order matters
 * because the marker's base lies on the bottom row, where the focus frame also runs. A disabled
 * slider keeps its shape but is drawn dotted and in grey.
 */
#include "barsmith/app/controls/value_slider_paint.h"

#include <initializer_list>
#include <utility>

namespace barsmith {

namespace {

using Point = std::pair<int, int>;

// A polyline through `points`, solid or dotted; the last point is drawn too.
void Polyline(wg::PixelCanvas& c, std::initializer_list<Point> points, wg::PackedPixel color, bool dotted) {
  // Kept outside the loop so that one phase serves all segments of the polyline.
  int phase = 0;
  const Point* prev = nullptr;
  for (const Point& p : points) {
    if (prev) {
      if (dotted) {
        c.DottedLine(prev->first, prev->second, p.first, p.second, color, phase);
      } else {
        c.Line(prev->first, prev->second, p.first, p.second, color);
      }
    }
    prev = &p;
  }
}

}  // namespace

void PaintValueSlider(wg::PixelCanvas& c, const ValueSlider& slider, const SliderLook& look,
                      const wg::ControlPalette& pal) {
  const int dx = c.Width();
  const int dy = c.Height();
  c.FillRect(0, 0, dx, dy, pal.btnFace);
  if (look.focused) {
    Polyline(c, {{0, dy - 1}, {0, 0}, {dx - 1, 0}, {dx - 1, dy - 1}, {0, dy - 1}}, pal.grayText, true);
  }
  const bool dotted = !look.enabled;
  const wg::PackedPixel pen = look.enabled ? pal.btnText : pal.grayText;
  // The track runs along dy - 7, with its ends turned up by 3 pixels on the left and 4 on the
  // right.
  Polyline(c, {{5, dy - 10}, {5, dy - 7}, {dx - 6, dy - 7}, {dx - 6, dy - 11}}, pen, dotted);
  const int m = slider.MarkerX(dx);
  // The marker is a triangle 11 pixels wide at its base, from m to m + 10, with its tip just under
  // the track; the closing stroke ends on the track line.
  Polyline(c, {{m + 5, dy - 6}, {m, dy - 1}, {m + 10, dy - 1}, {m + 4, dy - 7}}, pen, dotted);
}

}  // namespace barsmith

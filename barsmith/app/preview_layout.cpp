/*
 * Computes header and player rectangles from a client size with plain integer arithmetic, stacking
 * them from the top so that each starts where the one above ends.
 */
#include "barsmith/app/preview_layout.h"

#include <algorithm>

namespace barsmith {

PanelLayout LayoutPanel(int cx, int cy) {
  const int left = kPreviewMargin, right = cx - kPreviewMargin;
  const int headerBottom = kPreviewMargin + kPreviewHeaderHeight;
  PanelLayout l;
  l.hd1 = {left, kPreviewMargin, right, headerBottom};
  // What remains for the upper player after the fixed parts, cy - 174: a height of 400 leaves 226,
  // and 184 leaves 10, which is too little.
  const int upper = cy - (2 * kPreviewMargin + 2 * kPreviewHeaderHeight + kLowerPlayerHeight);
  if (upper <= 10) return l;
  l.full = true;
  l.flash1 = {left, headerBottom, right, headerBottom + upper};
  l.hd2 = {left, l.flash1.bottom, right, l.flash1.bottom + kPreviewHeaderHeight};
  l.flash2 = {left, l.hd2.bottom, right, cy - kPreviewMargin};
  return l;
}

SingleLayout LayoutSingle(int cx, int cy) {
  const int headerBottom = kPreviewMargin + kPreviewHeaderHeight;
  return {{kPreviewMargin, kPreviewMargin, cx - kPreviewMargin, headerBottom},
          {kPreviewMargin, headerBottom, cx - kPreviewMargin, cy - kPreviewMargin}};
}

PxRect CentreInArea(const PxRect& area, int w, int h) {
  w = std::min(w, area.Width());
  h = std::min(h, area.Height());
  // Both halves are cut separately: width 11 in an area of 480 starting at 7 gives 7 + 240 - 5 =
  // 242, where halving the difference would give 241.
  const int left = area.left + area.Width() / 2 - w / 2;
  const int top = area.top + area.Height() / 2 - h / 2;
  return {left, top, left + w, top + h};
}

}  // namespace barsmith

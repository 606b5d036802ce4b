#include "btnforge/model/text_layout.h"

namespace btnforge {

namespace {

// One axis: bounds from the margin (collapsed to the middle when the margins meet), then the
// aligned position when the layer fits, else the centred one.
int PlaceOnAxis(int size, int margin, int layer, int align, int pad) {
  int lo = margin, hi = size - margin;
  if (lo >= hi) {
    lo = size / 2 - 1;
    hi = size / 2 + 1;
  }
  if (!(layer - 2 * pad < hi - lo)) align = 1;
  switch (align) {
    case 0: return lo - pad;
    case 1: return (hi + lo) / 2 - layer / 2;
    case 2: return hi + pad - layer;
    default: return 0;
  }
}

}  // namespace

TextOrigin PlaceTextLayer(const ButtonParams& params, int w, int h, int tw, int th, bool draft) {
  const int k = draft ? 4 : 1;
  const int pad = 3 * k;
  return {PlaceOnAxis(w, k * params.marginH, tw, params.alignH, pad),
          PlaceOnAxis(h, k * params.marginV, th, params.alignV, pad)};
}

}  // namespace btnforge

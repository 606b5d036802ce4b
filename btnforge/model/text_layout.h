#pragma once
// Where the text layer goes on the button: between the text margins, aligned as the image
// group says when the text fits between them, centred when it does not. Shared by the
// composite and the view, so both place the text alike.

#include "btnforge/model/button_params.h"

namespace btnforge {

struct TextOrigin {
  int x = 0;
  int y = 0;
  bool operator==(const TextOrigin&) const = default;
};

// Top-left corner of the text layer (tw x th, its 3-pixel margins included) in the button's
// own coordinates, for a button of w x h. In draft mode the button, the layer and the margins
// are at four times the size. The alignment and margins come from `params` (clamped copy).
TextOrigin PlaceTextLayer(const ButtonParams& params, int w, int h, int tw, int th, bool draft);

}  // namespace btnforge

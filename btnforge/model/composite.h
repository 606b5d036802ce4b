#pragma once
// The final picture: the button image with its shadow and the text layer with its shadow,
// composed for the exports and the clipboard (RenderImage::Compose, which the callers pass
// unpremultiply = true only for a PNG with alpha) and for the view (RenderImage::PaintCanvas
// and LayoutView). Layers, bottom to top: background, button
// shadow, button, text shadow, text. The alpha plane holds the button and its shadow only:
// text and text shadow change colours, never alpha.

#include <cstdint>
#include <vector>

#include "btnforge/model/button_params.h"
#include "btnforge/model/render_image.h"
#include "btnforge/model/text_raster.h"

namespace btnforge {

// A composed picture: packed pixels 0x00RRGGBB and one alpha byte per pixel, rows top to
// bottom.
struct ComposedImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  std::vector<uint8_t> alpha;
};

// Text shadow and text onto a canvas of cw x ch (the padded canvas), the button at (bx, by).
void DrawTextOverlay(const TextRaster& text, uint32_t* canvas, int bx, int by, int cw, int ch,
                     int w, int h, const ButtonParams& params, bool draft);

// Where the view copies the padded canvas (unscaled, centred) and the bands around it that
// it fills with the background colour.
struct ViewRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ViewRect&) const = default;
};
struct ViewLayout {
  int x = 0;  // canvas position in the client area
  int y = 0;
  std::vector<ViewRect> bands;  // above, left, below, right: only those that are not empty
};
ViewLayout LayoutView(int clientWidth, int clientHeight, int canvasWidth, int canvasHeight);

}  // namespace btnforge

/*
 * Builds the final picture from a rendered button and its text layer. Compose and PaintCanvas
 * first check that the image is complete, then share ComposeCanvas, which lays the layers on a
 * canvas with a margin on each side and tracks alpha in a separate plane. Compose returns colours
 * and alpha, cropped to the button when there is no shadow, while PaintCanvas keeps the margin and
 * drops the alpha. LayoutView stands apart and only does the geometry for showing the canvas.
 */
#include "btnforge/model/composite.h"

#include <algorithm>
#include <new>

#include "btnforge/model/clamped_params.h"
#include "btnforge/model/text_layout.h"
#include "common/hsl_color.h"
#include "common/pixel.h"

namespace btnforge {

namespace {

// Un-premultiplied colour of a button pixel of colour `button` and coverage a over `under`
// whose alpha is s, the new alpha being n.
uint32_t Unpremultiply(uint32_t button, uint32_t under, unsigned a, unsigned s, unsigned n) {
  // The weights of button and shadow are divided by the new alpha. Red at a = 128 over black at s
  // = 100 has n = 178, so kb is about 0.719 and the red byte becomes 183. An n of 0 would divide
  // by zero; with u = 1 both weights are 0 and the pixel is black.
  const double u = n == 0 ? 1.0 : n / 255.0;
  const double kb = (a / 255.0) / u;
  const double ks = (s / 255.0) * (1.0 - a / 255.0) / u;
  uint32_t out = 0;
  for (int shift = 16; shift >= 0; shift -= 8) {
    const double v = kb * ((button >> shift) & 0xFF) + ks * ((under >> shift) & 0xFF);
    out |= static_cast<uint32_t>(std::min(static_cast<int>(v), 255)) << shift;
  }
  return out;
}

}  // namespace

void DrawTextOverlay(const TextRaster& text, uint32_t* canvas, int bx, int by, int cw, int ch,
                     int w, int h, const ButtonParams& params, bool draft) {
  if (!text.HasBuffers()) return;
  const int k = draft ? 4 : 1;
  const int tw = k * text.w, th = k * text.h;
  // The draft mask is checked against the size of the layer, because the blend below reads tw x th
  // bytes from it.
  if (draft && text.text4.size() != size_t(tw) * th) return;
  // The block is clamped here, so callers can pass it as stored.
  const TextOrigin at = PlaceTextLayer(ClampedParams(params), w, h, tw, th, draft);
  const int x = bx + at.x, y = by + at.y;

  const ShadowParams& shadow = text.textShadow;
  const std::vector<uint8_t>& shadowMask = draft ? text.shadow4 : text.shadow1;
  if (shadow.on && shadowMask.size() == size_t(tw) * th) {
    // The offset follows the point size, also in draft mode.
    const double pt = text.textParams.pointSize;
    // A stored 0.5 means no offset: at 20 points, 0.75 moves the shadow 5 pixels right and 0.25
    // moves it 5 left. The cast cuts towards zero.
    const int ox = static_cast<int>(pt * (static_cast<double>(shadow.x) - 0.5));
    const int oy = static_cast<int>(pt * (static_cast<double>(shadow.y) - 0.5));
    wg::BlendColorThroughMask(canvas, cw, ch, shadowMask.data(), tw, th, x + ox, y + oy,
                              wg::HslToPackedRgb(shadow.color));
  }
  // Drawn after the shadow so that the text covers it.
  const std::vector<uint8_t>& textMask = draft ? text.text4 : text.text1;
  wg::BlendColorThroughMask(canvas, cw, ch, textMask.data(), tw, th, x, y,
                            wg::HslToPackedRgb(text.textParams.color));
}

namespace {

// Background, button shadow, button, text shadow and text on the padded canvas; the alpha
// plane (shadow and button) into `alpha` when given.
std::vector<uint32_t> ComposeCanvas(const RenderImage& image, const TextRaster& text,
                                    bool unpremultiply, std::vector<uint8_t>* alpha) {
  const int w = image.w, h = image.h;
  const int cw = w + 2 * RenderImage::kMargin, ch = h + 2 * RenderImage::kMargin;
  const size_t count = size_t(cw) * ch;
  // The mask spans the whole padded canvas; one of another size counts as no shadow.
  const bool shadowOn = image.shadowOn && image.shadowMask.size() == count;

  // Background and button shadow.
  std::vector<uint32_t> canvas(count, image.background & 0xFFFFFF);
  std::vector<uint8_t> plane(count, 0);
  if (shadowOn) {
    plane = image.shadowMask;
    // For unpremultiplied output the shadow colour goes in at full strength, since the alpha plane
    // already carries its coverage.
    for (size_t i = 0; i < count; ++i)
      canvas[i] = unpremultiply ? image.shadowColour & 0xFFFFFF
                                : wg::BlendRgb(canvas[i], image.shadowColour, plane[i]);
  }

  // The button over it, clipped to the canvas.
  const int bx = image.buttonX, by = image.buttonY;
  // With bx = -7 the first seven button columns fall off the canvas and the loop starts at 7. A
  // button wholly outside gives an empty range.
  const int col0 = std::max(0, -bx), col1 = std::min(w, cw - bx);
  const int row0 = std::max(0, -by), row1 = std::min(h, ch - by);
  for (int row = row0; row < row1; ++row) {
    const size_t src = size_t(row) * w;
    // A negative bx can wrap this unsigned value, but adding col, which is at least -bx, brings it
    // back into the row.
    const size_t dst = size_t(by + row) * cw + bx;
    for (int col = col0; col < col1; ++col) {
      const unsigned a = image.coverage[src + col];
      const unsigned s = plane[dst + col];
      // For example 128 + 100 - 50 = 178. The result never exceeds 255, so it fits the byte.
      const unsigned n = a + s - a * s / 255;
      uint32_t& pixel = canvas[dst + col];
      // The blend needs the pixel and alpha from below the button, so the plane is updated only
      // afterwards.
      pixel = unpremultiply ? Unpremultiply(image.colour[src + col], pixel, a, s, n)
                            : wg::BlendRgb(pixel, image.colour[src + col], a);
      plane[dst + col] = static_cast<uint8_t>(n);
    }
  }

  DrawTextOverlay(text, canvas.data(), bx, by, cw, ch, w, h, image.params, image.draft);
  if (alpha) *alpha = std::move(plane);
  return canvas;
}

// ComposeCanvas indexes colour and coverage without checks and relies on these sizes. The shadow
// mask is not tested here because a wrong size there only turns the shadow off.
bool IsComplete(const RenderImage& image) {
  const size_t n = size_t(image.w) * image.h;
  return image.HasPicture() && image.w > 0 && image.h > 0 && image.colour.size() == n &&
         image.coverage.size() == n;
}

}  // namespace

// Everything is allocated before the first write to out, so out is unchanged when this returns
// false.
bool RenderImage::Compose(ComposedImage& out, const TextRaster& text, bool unpremultiply) const {
  if (!IsComplete(*this)) return false;
  try {
    std::vector<uint8_t> alpha;
    std::vector<uint32_t> canvas = ComposeCanvas(*this, text, unpremultiply, &alpha);
    const int cw = w + 2 * kMargin, ch = h + 2 * kMargin;
    // Has to stay the same condition as shadowOn in ComposeCanvas, or the size of the result would
    // not match the layers drawn.
    if (shadowOn && shadowMask.size() == size_t(cw) * ch) {
      out.width = cw;
      out.height = ch;
      out.pixels = std::move(canvas);
      out.alpha = std::move(alpha);
      return true;
    }
    // No shadow: the button alone, without the margin.
    std::vector<uint32_t> pixels(size_t(w) * h);
    std::vector<uint8_t> plane(size_t(w) * h);
    for (int row = 0; row < h; ++row) {
      // The crop starts at the margin whatever buttonX and buttonY say, so without a shadow the
      // button is expected at (kMargin, kMargin).
      const size_t from = size_t(row + kMargin) * cw + kMargin;
      std::copy_n(canvas.begin() + from, w, pixels.begin() + size_t(row) * w);
      std::copy_n(alpha.begin() + from, w, plane.begin() + size_t(row) * w);
    }
    out.width = w;
    out.height = h;
    out.pixels = std::move(pixels);
    out.alpha = std::move(plane);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

std::vector<wg::PackedPixel> RenderImage::PaintCanvas(const TextRaster& text) const {
  if (!IsComplete(*this)) return {};
  return ComposeCanvas(*this, text, false, nullptr);
}

ViewLayout LayoutView(int clientWidth, int clientHeight, int canvasWidth, int canvasHeight) {
  ViewLayout v;
  // Each size is halved on its own: a client height of 201 and a canvas height of 30 give 100 - 15
  // = 85. A canvas larger than the client gets a negative position.
  v.x = clientWidth / 2 - canvasWidth / 2;
  v.y = clientHeight / 2 - canvasHeight / 2;
  const int top = std::max(v.y, 0);
  const int bottom = std::min(v.y + canvasHeight, clientHeight);
  const int left = std::max(v.x, 0);
  const int right = std::min(v.x + canvasWidth, clientWidth);
  auto add = [&](int x, int y, int w, int h) {
    // Where the canvas reaches or passes the client's edge, the size is zero or less and the band
    // is dropped.
    if (w > 0 && h > 0) v.bands.push_back({x, y, w, h});
  };
  // The bands above and below take the full width and the side bands only the canvas rows, so no
  // two overlap.
  add(0, 0, clientWidth, top);                                 // above
  add(0, top, left, bottom - top);                             // left
  add(0, bottom, clientWidth, clientHeight - bottom);          // below
  add(right, top, clientWidth - right, bottom - top);          // right
  return v;
}

}  // namespace btnforge

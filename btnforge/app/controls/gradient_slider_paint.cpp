/*
 * Computes and paints a gradient slider and keeps the list of float fields it shifts. The painter
 * asks GradientStripColor for each column and lays the thumb on top; GradientEntries checks an
 * offset once in Add, and Field then relies on that check.
 */
#include "btnforge/app/controls/gradient_slider_paint.h"

#include <cstring>

#include "btnforge/model/button_params_fields.h"
#include "common/hsl_color.h"

namespace btnforge {

namespace {

// Shifts by one turn of 239 at most, so the input must lie within -239 to 478.
float WrapOnce(float hue) {
  if (hue < 0.0f) hue += 239.0f;
  if (hue > 239.0f) hue -= 239.0f;
  return hue;
}

float SaneHue(float hue) {
  // Written as a negated comparison because any comparison with NaN is false.
  if (!(hue >= -239.0f)) return 0.0f;  // NaN and far below
  return hue > 478.0f ? 239.0f : hue;
}

}  // namespace

wg::PackedPixel GradientStripColor(GradientMode mode, float t, float referenceHue) {
  referenceHue = SaneHue(referenceHue);
  switch (mode) {
    case GradientMode::Hue: {
      // The middle of the strip shows the reference hue and the ends lie half a turn away: with
      // reference 200, t = 1 gives 319.5, which wraps to 80.5.
      const float hue = WrapOnce(t * 239.0f + referenceHue - 119.5f);
      return wg::HslColor(hue, 240.0f, 120.0f).HSL2RGB().ToPackedRgb();
    }
    case GradientMode::Saturation:
      return wg::HslColor(WrapOnce(referenceHue), t * 240.0f, 120.0f).HSL2RGB().ToPackedRgb();
    case GradientMode::Grey:
      break;
  }
  const uint32_t g = static_cast<uint32_t>(wg::UnitFraction(t) * 255.0f);
  return wg::PackRgbBytes(g, g, g);
}

void PaintGradientSlider(wg::PixelCanvas& canvas, GradientMode mode, float position,
                         float referenceHue, const wg::ControlPalette& pal) {
  const int w = canvas.Width(), h = canvas.Height();
  canvas.FillRect(0, 0, w, h, pal.btnFace);
  if (w < kGradientThumbWidth || h < kGradientStripHeight) return;
  const int b = (h - 15) / 2, e = (h - 5) / 2;
  // The thumb travels w - 12 pixels, so it stays inside: at w = 112 a fraction of 0.5 puts it at
  // columns 50 to 61.
  const int d = static_cast<int>(static_cast<float>(w - 12) * wg::UnitFraction(position));
  for (int i = 0; i < w; ++i) {  // column w lies outside the canvas
    const float t = static_cast<float>(i) / static_cast<float>(w);
    canvas.FillRect(i, b, i + 1, b + 15, GradientStripColor(mode, t, referenceHue));
  }
  constexpr wg::PackedPixel kBlack = 0x000000, kWhite = 0xFFFFFF;
  canvas.Frame3d(0, b, w, b + 15, kBlack, kWhite);
  // Four rectangles leave a 5 x 5 hole through which the strip, painted before, stays visible.
  canvas.FillRect(d, 0, d + 12, e, kGradientThumbColor);
  canvas.FillRect(d, e, d + 4, e + 5, kGradientThumbColor);
  canvas.FillRect(d + 9, e, d + 12, e + 5, kGradientThumbColor);
  canvas.FillRect(d, e + 5, d + 12, h, kGradientThumbColor);
  canvas.Frame3d(d, 0, d + 12, h, kBlack, kWhite);
  canvas.Frame3d(d + 4, e, d + 9, e + 5, kBlack, kWhite);
}

bool GradientEntries::Add(const ButtonParams& block, size_t offset) {
  if (entries_.size() >= kMaxEntries) return false;
  bool found = false;
  // The offset must be the exact start of a float part, which also keeps the read below inside the
  // block.
  wg::ForEachPart(ButtonParamFields(), [&](const wg::FieldPart& part) {
    if (part.offset == offset && part.kind == wg::FieldKind::Float) found = true;
  });
  if (!found) return false;
  float v;
  std::memcpy(&v, reinterpret_cast<const unsigned char*>(&block) + offset, sizeof v);
  entries_.push_back({offset, v});
  return true;
}

float& GradientEntries::Field(ButtonParams& block, const Entry& e) {
  return *reinterpret_cast<float*>(reinterpret_cast<unsigned char*>(&block) + e.offset);
}

}  // namespace btnforge

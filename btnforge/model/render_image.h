#pragma once
// One rendered button picture: the button's colours, its antialiased coverage and the blurred
// mask of its drop shadow, with everything the composite needs to place them. The renderer
// keeps two and swaps them after each completed render; the text is not part of this picture.

#include <cstdint>
#include <vector>

#include "btnforge/model/button_params.h"
#include "common/pixel.h"

namespace btnforge {

class HeightField;
class ShapeSpans;
class TextRaster;
struct ComposedImage;

struct RenderImage {
  // Width of the shadow margin on every side of the padded canvas.
  static constexpr int kMargin = 5;

  std::vector<wg::PackedPixel> colour;  // w x h, 0x00RRGGBB, rows top to bottom; 0 outside the button
  std::vector<uint8_t> coverage;        // w x h: 0 outside, 255 inside, fractions at the edges
  std::vector<uint8_t> shadowMask;      // paddedW x paddedH: the blurred coverage, placed at (5, 5)
  bool shadowOn = false;                // copy of the button shadow's on flag
  wg::PackedPixel shadowColour = 0;
  int buttonX = kMargin;  // the button's top-left pixel in the padded canvas (0..10)
  int buttonY = kMargin;
  bool draft = false;        // the picture is at four times the block's size
  bool textMargins = false;  // kept with the picture; the picture does not depend on it
  int w = 0;
  int paddedW = 0;  // w + 10
  int h = 0;
  int paddedH = 0;  // h + 10
  wg::PackedPixel background = 0;  // the image group's background as a packed pixel
  wg::ColorRef backgroundRef = 0;  // and as the stored COLORREF
  ButtonParams params{};           // the (clamped) block the picture was made from

  bool HasPicture() const { return !colour.empty(); }

  // Copies the block and flags, takes the size from the block (the supersampled size while
  // rendering) and sizes the colour and coverage buffers (buffers already of that size are kept
  // as they are: the shading and the coverage write every pixel).
  bool Setup(const ButtonParams& block, bool draftMode, bool textMarginsFlag);
  // Lights the height field into the colour buffer; pixels of height 0 get the background.
  // `scale` is accepted and not used. False when the buffers do not match the height field.
  bool Shade(const ButtonParams& block, const HeightField& heights, float scale, bool lowColour);
  // 255 where the height is non-zero, scaled down at the span ends for antialiased edges.
  bool BuildCoverage(const ButtonParams& block, const HeightField& heights, const ShapeSpans& spans);
  // Reduces 4 x 4 blocks: colour weighted by coverage, coverage averaged. The supersampled
  // buffers are freed, or handed to the caller for the next render when it asks for them.
  bool Downsample(std::vector<wg::PackedPixel>* keepColour = nullptr, std::vector<uint8_t>* keepCoverage = nullptr);
  // Places the button and blurs its coverage into the shadow mask (built even when off).
  bool MakeShadow(const ShadowParams& shadow);
  void FreeBuffers();

  // The final picture with the text layer over it (composite.h): the padded canvas with its
  // alpha plane, or the button alone when the shadow is off. False without a picture.
  bool Compose(ComposedImage& out, const TextRaster& text, bool unpremultiply) const;
  // The padded canvas the view shows centred, margin included (empty without a picture).
  std::vector<wg::PackedPixel> PaintCanvas(const TextRaster& text) const;
};

}  // namespace btnforge

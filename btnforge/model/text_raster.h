#pragma once
// The text layer: the caption (or one navbar label) rasterised as 8-bit coverage at the
// final size and at four times the size, with the text shadow's blurred mask at both sizes.
// The composite and the view lay the text colour and the shadow colour through these masks.
// The same measuring gives the text extent the automatic button size uses.
//
// Layer size: the text extent plus 3 pixels of margin on every side. Antialiased text is
// drawn at four times the size and reduced by 4 x 4 sums; crisp text is drawn at the final
// size (the four-times layer is drawn in both modes, for the enlarged draft view).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "btnforge/model/button_params.h"
#include "common/text_engine.h"

namespace btnforge {

// The program's text engine: FreeType glyphs in black and white (the layer antialiases by
// drawing at four times the size), bold and italic made up as fontconfig says. Created on
// first use; user-interface thread only.
wg::TextEngine& DefaultTextEngine();

struct TextSize {
  int width = 0;
  int height = 0;
  bool operator==(const TextSize&) const = default;
};

class TextRaster {
 public:
  // The one failure the layer reports; the layer is then left without buffers.
  static constexpr const char* kOutOfMemoryMessage = "Rendering text. Out of memory.";

  // Rasterises `text` (the caption of the block, or a label) with the text group and the
  // text shadow. False when the buffers could not be allocated (show kOutOfMemoryMessage).
  bool Render(const TextParams& text, const ShadowParams& shadow, std::string_view caption,
              wg::TextEngine& engine = DefaultTextEngine());

  // Width of the widest line and the sum of the line heights, in pixels, with the font at
  // `scale` times the point size; (1, 1) when no face can be used.
  static TextSize MeasureText(const TextParams& text, std::string_view caption,
                              wg::TextEngine& engine = DefaultTextEngine(), int scale = 1);

  // The text extent of the layer's mode: crisp at the point size, antialiased at four times
  // the point size with both results divided by 4 and rounded up.
  static TextSize MeasureForMode(const TextParams& text, std::string_view caption,
                                 wg::TextEngine& engine = DefaultTextEngine());

  // The largest width and the largest height over the last rasterised caption and every
  // label of `labels` (0 x 0 before anything was rasterised).
  TextSize MeasureLabels(const TextParams& text,
                         wg::TextEngine& engine = DefaultTextEngine()) const;

  // Draws all lines, each centred, from the top of the rectangle (3s, 3s)-(s*w - 3s, s*h - 3s),
  // white on black, into `out` (s*w x s*h bytes, cleared first); the font is the point size
  // times `scale`.
  void DrawTextToBuffer(const TextParams& text, int scale, uint8_t* out, std::string_view caption,
                        wg::TextEngine& engine = DefaultTextEngine()) const;

  // text 1x := the 4 x 4 block sums of text 4x, shifted right by 4.
  void Downsample();
  // shadow 1x := text 1x blurred with 1 + trunc(5 * blur) passes and normalised so that its
  // peak is 255; shadow 4x := each shadow 1x pixel repeated as a 4 x 4 block.
  void BlurShadow(const ShadowParams& shadow);

  void FreeBuffers();
  bool HasBuffers() const { return w > 0 && h > 0 && text1.size() == size_t(w) * h; }

  // Rows top to bottom.
  std::vector<uint8_t> text4;    // 4w x 4h
  std::vector<uint8_t> shadow4;  // 4w x 4h
  std::vector<uint8_t> text1;    // w x h
  std::vector<uint8_t> shadow1;  // w x h
  int w = 0;
  int h = 0;
  TextParams textParams{};    // clamped copy of the text group last rasterised
  ShadowParams textShadow{};  // clamped copy of the text shadow last rasterised
  std::vector<std::string> labels;  // the navbar labels (Windows-1252)

  // For tests: when set and returning true, Render fails as if memory had run out.
  std::function<bool()> failAllocation;

 private:
  void DrawWith(wg::TextFace* face, int scale, uint8_t* out, std::string_view caption) const;
};

}  // namespace btnforge

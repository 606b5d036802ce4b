#pragma once
// The small interface through which both programs measure and draw lines of text. The
// programs use FreeType with fontconfig (FreeTypeTextEngine); tests may use a fake whose
// glyphs are plain boxes of fixed size.
//
// Text reaches an engine as Unicode code points, one line at a time, without line breaks.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wg {

// Screen resolution the point sizes are converted at.
inline constexpr int kTextDpi = 96;

// Character (em) height in pixels of a point size at kTextDpi: point size x 96 / 72,
// rounded to the nearest pixel (10 pt gives 13 px, 40 pt gives 53 px).
int PixelSizeForPoints(int pointSize);

struct FontRequest {
  std::string face;    // family name, UTF-8
  bool bold = false;   // weight 700, else 400
  bool italic = false;
  int pixelSize = 13;  // em height, at least 1
};

// Bold and italic from a font style: 0 regular, 1 italic, 2 bold, 3 bold italic; any other
// value is regular.
FontRequest FontRequestForStyle(std::string_view face, int32_t style, int pixelSize);

// One face at one size: the face actually used for a request, so measuring and drawing agree.
class TextFace {
 public:
  virtual ~TextFace() = default;
  // Height of one line: ascent plus descent.
  virtual int LineHeight() = 0;
  // Width of a line: the sum of the glyph advances (no kerning).
  virtual int LineWidth(std::u32string_view line) = 0;
  // Draws a line with the top of its line box at y and its pen starting at x into an 8-bit
  // coverage mask of width x height bytes; each pixel keeps the larger of its value and the
  // glyph's coverage. Anything outside the mask is clipped.
  virtual void DrawLine(std::u32string_view line, int x, int y, uint8_t* mask, int width,
                        int height) = 0;
};

class TextEngine {
 public:
  virtual ~TextEngine() = default;
  // The face for the request, or null when no face can be used at all.
  virtual std::unique_ptr<TextFace> OpenFace(const FontRequest& request) = 0;
  // The names of the scalable font families installed, each once (case ignored), sorted
  // (case ignored). Engines without installed fonts list none.
  virtual std::vector<std::string> ScalableFamilies() { return {}; }
};

}  // namespace wg

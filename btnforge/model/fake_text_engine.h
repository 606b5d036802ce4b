#pragma once
// A text engine for tests: every character is a box of fixed size, so layer sizes and
// positions are exact numbers.
//   advance     = pixel size x 6 / 10 (integer division)
//   line height = pixel size x 12 / 10
//   ink         = every pixel of the glyph cell except a 1-pixel frame; spaces have no ink
// Requests for the face named `missingFace` find no face at all.

#include <vector>

#include "common/text_engine.h"

namespace btnforge {

class FakeTextEngine : public wg::TextEngine {
 public:
  static int Advance(int pixelSize) { return pixelSize * 6 / 10; }
  static int LineHeightFor(int pixelSize) { return pixelSize * 12 / 10; }

  std::unique_ptr<wg::TextFace> OpenFace(const wg::FontRequest& request) override;

  std::string missingFace = "No Such Face";
  std::vector<wg::FontRequest> requests;  // every request seen, in order
};

}  // namespace btnforge

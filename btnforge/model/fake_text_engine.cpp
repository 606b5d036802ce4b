/*
 * Serves text faces whose glyphs are plain boxes. OpenFace logs each request and hands out a
 * FakeFace, which takes its two cell measures from the pixel size once and uses them for measuring
 * and drawing alike.
 */
#include "btnforge/model/fake_text_engine.h"

#include <algorithm>

namespace btnforge {

namespace {

class FakeFace : public wg::TextFace {
 public:
  explicit FakeFace(int pixelSize)
      : advance_(FakeTextEngine::Advance(pixelSize)),
        lineHeight_(FakeTextEngine::LineHeightFor(pixelSize)) {}

  int LineHeight() override { return lineHeight_; }
  int LineWidth(std::u32string_view line) override {
    return static_cast<int>(line.size()) * advance_;
  }
  void DrawLine(std::u32string_view line, int x, int y, uint8_t* mask, int width,
                int height) override {
    for (size_t i = 0; i < line.size(); ++i) {
      if (line[i] == U' ') continue;
      const int left = x + static_cast<int>(i) * advance_;
      // Pixel size 10 gives a 6 x 12 cell, so a glyph at x = 0, y = 0 inks columns 1..4 and rows
      // 1..10. Clamping to the mask lets text hang over any edge.
      const int x0 = std::max(left + 1, 0), x1 = std::min(left + advance_ - 1, width);
      const int y0 = std::max(y + 1, 0), y1 = std::min(y + lineHeight_ - 1, height);
      for (int row = y0; row < y1; ++row)
        for (int col = x0; col < x1; ++col) mask[size_t(row) * width + col] = 255;
    }
  }

 private:
  int advance_;
  int lineHeight_;
};

}  // namespace

std::unique_ptr<wg::TextFace> FakeTextEngine::OpenFace(const wg::FontRequest& request) {
  // Logged before the face check, so failed requests are in the list too.
  requests.push_back(request);
  if (request.face == missingFace) return nullptr;
  return std::make_unique<FakeFace>(request.pixelSize);
}

}  // namespace btnforge

#include "btnforge/model/text_raster.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "btnforge/model/blur_mask.h"
#include "btnforge/model/clamped_params.h"
#include "btnforge/model/text_lines.h"

namespace btnforge {

namespace {

bool IsCrisp(const TextParams& t) { return t.renderMode == 1; }

std::unique_ptr<TextFace> OpenTextFace(const TextParams& t, int scale, TextEngine& engine) {
  const std::string_view face(t.face, strnlen(t.face, sizeof t.face));
  const int pt = std::clamp(t.pointSize, 1, 4 * 48);
  return engine.OpenFace(FontRequestForStyle(face, t.style, PixelSizeForPoints(pt * scale)));
}

int CeilQuarter(int v) { return (v + 3) / 4; }

}  // namespace

TextSize TextRaster::MeasureText(const TextParams& text, std::string_view caption,
                                 TextEngine& engine, int scale) {
  std::unique_ptr<TextFace> face = OpenTextFace(text, scale, engine);
  if (!face) return {1, 1};
  TextSize size;
  const int lineHeight = face->LineHeight();
  for (std::string_view line : SplitTextLines(caption)) {
    size.width = std::max(size.width, face->LineWidth(line));
    size.height += lineHeight;
  }
  return size;
}

TextSize TextRaster::MeasureForMode(const TextParams& text, std::string_view caption,
                                    TextEngine& engine) {
  if (IsCrisp(text)) return MeasureText(text, caption, engine, 1);
  const TextSize s = MeasureText(text, caption, engine, 4);
  return {CeilQuarter(s.width), CeilQuarter(s.height)};
}

TextSize TextRaster::MeasureLabels(const TextParams& text, TextEngine& engine) const {
  const TextParams t = ClampedTextParams(text);
  TextSize size{std::max(w - 6, 0), std::max(h - 6, 0)};
  for (const std::string& label : labels) {
    const TextSize s = MeasureForMode(t, label, engine);
    size.width = std::max(size.width, s.width);
    size.height = std::max(size.height, s.height);
  }
  return size;
}

void TextRaster::DrawTextToBuffer(const TextParams& text, int scale, uint8_t* out,
                                  std::string_view caption, TextEngine& engine) const {
  const int bw = scale * w, bh = scale * h;
  if (bw <= 0 || bh <= 0) return;
  std::memset(out, 0, size_t(bw) * bh);
  std::unique_ptr<TextFace> face = OpenTextFace(text, scale, engine);
  if (!face) return;
  const int left = 3 * scale, right = bw - 3 * scale;
  const int lineHeight = face->LineHeight();
  int y = 3 * scale;
  for (std::string_view line : SplitTextLines(caption)) {
    const int x = left + (right - left - face->LineWidth(line)) / 2;
    face->DrawLine(line, x, y, out, bw, bh);
    y += lineHeight;
  }
}

void TextRaster::Downsample() {
  if (w <= 0 || h <= 0 || text4.size() != size_t(16) * w * h) return;
  text1.resize(size_t(w) * h);
  const size_t stride = size_t(4) * w;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint8_t* block = text4.data() + size_t(4) * y * stride + size_t(4) * x;
      unsigned sum = 0;
      for (int r = 0; r < 4; ++r, block += stride)
        sum += block[0] + block[1] + block[2] + block[3];
      text1[size_t(y) * w + x] = static_cast<uint8_t>(sum >> 4);
    }
  }
}

void TextRaster::BlurShadow(const ShadowParams& shadow) {
  if (!HasBuffers()) return;
  const ShadowParams s = ClampedShadow(shadow);
  const int passes = 1 + static_cast<int>(5.0 * static_cast<double>(s.blur));
  shadow1 = BlurMask(text1, w, h, passes);
  const uint8_t peak = shadow1.empty() ? 0 : *std::max_element(shadow1.begin(), shadow1.end());
  const unsigned m = std::max<unsigned>(peak, 1);
  for (uint8_t& v : shadow1) v = static_cast<uint8_t>(v * 255u / m);

  shadow4.resize(size_t(16) * w * h);
  const size_t stride = size_t(4) * w;
  for (int y = 0; y < h; ++y) {
    uint8_t* row = shadow4.data() + size_t(4) * y * stride;
    for (int x = 0; x < w; ++x) std::memset(row + size_t(4) * x, shadow1[size_t(y) * w + x], 4);
    for (int r = 1; r < 4; ++r) std::memcpy(row + r * stride, row, stride);
  }
}

void TextRaster::FreeBuffers() {
  text4 = {};
  shadow4 = {};
  text1 = {};
  shadow1 = {};
}

bool TextRaster::Render(const TextParams& text, const ShadowParams& shadow,
                        std::string_view caption, TextEngine& engine) {
  FreeBuffers();
  textParams = ClampedTextParams(text);
  textShadow = ClampedShadow(shadow);

  const TextSize extent = MeasureForMode(textParams, caption, engine);
  w = extent.width + 6;
  h = extent.height + 6;
  try {
    if (failAllocation && failAllocation()) throw std::bad_alloc();
    text1.assign(size_t(w) * h, 0);
    shadow1.assign(size_t(w) * h, 0);
    text4.assign(size_t(16) * w * h, 0);
    shadow4.assign(size_t(16) * w * h, 0);
  } catch (const std::bad_alloc&) {
    FreeBuffers();
    return false;
  }

  DrawTextToBuffer(textParams, 4, text4.data(), caption, engine);
  if (IsCrisp(textParams))
    DrawTextToBuffer(textParams, 1, text1.data(), caption, engine);
  else
    Downsample();
  if (textShadow.on) BlurShadow(textShadow);
  return true;
}

}  // namespace btnforge

/*
 * Turns a caption into coverage masks at the final size and at four times that size, with matching
 * shadow masks. Render runs the whole chain: clamp the parameters, open the faces, measure, set w
 * and h, allocate, draw, then reduce and blur. The drawing code derives its buffer size and
 * centring from w and h, so they must be set first. Measuring and drawing split lines the same way
 * and take line height and width from the face, so the extent matches what is drawn.
 */
#include "btnforge/model/text_raster.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "btnforge/model/blur_mask.h"
#include "btnforge/model/clamped_params.h"
#include "btnforge/model/text_lines.h"
#include "common/cp1252.h"
#include "common/freetype_text_engine.h"

namespace btnforge {

namespace {

bool IsCrisp(const TextParams& t) { return t.renderMode == 1; }

std::unique_ptr<wg::TextFace> OpenTextFace(const TextParams& t, int scale,
                                          wg::TextEngine& engine) {
  const std::string face =
      wg::Cp1252ToUtf8(std::string_view(t.face, strnlen(t.face, sizeof t.face)));
  // Bounds the size here too, because MeasureText, MeasureForMode and DrawTextToBuffer pass the
  // caller's block on without ClampedTextParams.
  const int pt = std::clamp(t.pointSize, 1, 4 * 48);
  return engine.OpenFace(
      wg::FontRequestForStyle(face, t.style, wg::PixelSizeForPoints(pt * scale)));
}

// Rounds up for v >= 0, so a partly used last pixel keeps its place: 93 gives 96 / 4 = 24.
int CeilQuarter(int v) { return (v + 3) / 4; }

// Antialiased text is measured at four times the size.
int ModeScale(const TextParams& t) { return IsCrisp(t) ? 1 : 4; }

// Widest line and the sum of the line heights; (1, 1) without a face.
TextSize MeasureWith(wg::TextFace* face, std::string_view caption) {
  if (!face) return {1, 1};
  // Starts at 0 x 0, so an empty caption, which has no lines, leaves a layer of margins only.
  TextSize size;
  const int lineHeight = face->LineHeight();
  for (std::string_view line : SplitTextLines(caption)) {
    size.width = std::max(size.width, face->LineWidth(wg::Cp1252ToCodePoints(line)));
    size.height += lineHeight;
  }
  return size;
}

// The extent at the mode's scale with a face opened at that scale, divided by 4 and rounded
// up for antialiased text.
TextSize ExtentForMode(const TextParams& t, wg::TextFace* face, std::string_view caption) {
  const TextSize s = MeasureWith(face, caption);
  if (IsCrisp(t)) return s;
  return {CeilQuarter(s.width), CeilQuarter(s.height)};
}

}  // namespace

wg::TextEngine& DefaultTextEngine() {
  static wg::FreeTypeTextEngine engine;
  return engine;
}

TextSize TextRaster::MeasureText(const TextParams& text, std::string_view caption,
                                 wg::TextEngine& engine, int scale) {
  // The temporary face lives until the end of the full expression, so the raw pointer stays valid
  // throughout the measuring.
  return MeasureWith(OpenTextFace(text, scale, engine).get(), caption);
}

TextSize TextRaster::MeasureForMode(const TextParams& text, std::string_view caption,
                                    wg::TextEngine& engine) {
  return ExtentForMode(text, OpenTextFace(text, ModeScale(text), engine).get(), caption);
}

TextSize TextRaster::MeasureLabels(const TextParams& text, wg::TextEngine& engine) const {
  const TextParams t = ClampedTextParams(text);
  // Takes the 3-pixel margins off both sides again; before the first Render w and h are 0 and max
  // stops the result at 0 instead of -6.
  TextSize size{std::max(w - 6, 0), std::max(h - 6, 0)};
  if (labels.empty()) return size;
  // One face for every label.
  const std::unique_ptr<wg::TextFace> face = OpenTextFace(t, ModeScale(t), engine);
  for (const std::string& label : labels) {
    const TextSize s = ExtentForMode(t, face.get(), label);
    size.width = std::max(size.width, s.width);
    size.height = std::max(size.height, s.height);
  }
  return size;
}

void TextRaster::DrawTextToBuffer(const TextParams& text, int scale, uint8_t* out,
                                  std::string_view caption, wg::TextEngine& engine) const {
  DrawWith(OpenTextFace(text, scale, engine).get(), scale, out, caption);
}

void TextRaster::DrawWith(wg::TextFace* face, int scale, uint8_t* out,
                          std::string_view caption) const {
  const int bw = scale * w, bh = scale * h;
  if (bw <= 0 || bh <= 0) return;
  // Cleared before the face check, so a missing face gives an empty mask rather than leftover
  // bytes.
  std::memset(out, 0, size_t(bw) * bh);
  if (!face) return;
  const int left = 3 * scale, right = bw - 3 * scale;
  const int lineHeight = face->LineHeight();
  int y = 3 * scale;
  for (std::string_view line : SplitTextLines(caption)) {
    const std::u32string codePoints = wg::Cp1252ToCodePoints(line);
    const int x = left + (right - left - face->LineWidth(codePoints)) / 2;
    face->DrawLine(codePoints, x, y, out, bw, bh);
    y += lineHeight;
  }
}

void TextRaster::Downsample() {
  // After a failed Render w and h still hold the new size, so the buffer size has to be checked as
  // well.
  if (w <= 0 || h <= 0 || text4.size() != size_t(16) * w * h) return;
  text1.resize(size_t(w) * h);
  const size_t stride = size_t(4) * w;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint8_t* block = text4.data() + size_t(4) * y * stride + size_t(4) * x;
      unsigned sum = 0;
      for (int r = 0; r < 4; ++r, block += stride)
        sum += block[0] + block[1] + block[2] + block[3];
      // Sixteen bytes sum to at most 4080, and 4080 >> 4 is 255, so the cast loses nothing.
      text1[size_t(y) * w + x] = static_cast<uint8_t>(sum >> 4);
    }
  }
}

void TextRaster::BlurShadow(const ShadowParams& shadow) {
  if (!HasBuffers()) return;
  const ShadowParams s = ClampedShadow(shadow);
  // The cast truncates: a blur of 0.3 gives 1 + 1 = 2 passes.
  const int passes = 1 + static_cast<int>(5.0 * static_cast<double>(s.blur));
  shadow1 = BlurMask(text1, w, h, passes);
  const uint8_t peak = shadow1.empty() ? 0 : *std::max_element(shadow1.begin(), shadow1.end());
  // At least 1, so an all-zero mask is not divided by zero. With a peak of 100, a value of 40
  // becomes 40 * 255 / 100 = 102.
  const unsigned m = std::max<unsigned>(peak, 1);
  for (uint8_t& v : shadow1) v = static_cast<uint8_t>(v * 255u / m);

  shadow4.resize(size_t(16) * w * h);
  const size_t stride = size_t(4) * w;
  for (int y = 0; y < h; ++y) {
    uint8_t* row = shadow4.data() + size_t(4) * y * stride;
    // Widens one shadow row to four times its width, then copies it to the three rows below.
    for (int x = 0; x < w; ++x) std::memset(row + size_t(4) * x, shadow1[size_t(y) * w + x], 4);
    for (int r = 1; r < 4; ++r) std::memcpy(row + r * stride, row, stride);
  }
}

// Leaves w and h alone; HasBuffers turns false because text1 no longer has w * h bytes.
void TextRaster::FreeBuffers() {
  text4 = {};
  shadow4 = {};
  text1 = {};
  shadow1 = {};
}

bool TextRaster::Render(const TextParams& text, const ShadowParams& shadow,
                        std::string_view caption, wg::TextEngine& engine) {
  FreeBuffers();
  textParams = ClampedTextParams(text);
  textShadow = ClampedShadow(shadow);

  // The face of the four-times layer also measures antialiased text; crisp text is measured
  // with the face that draws the final size.
  const std::unique_ptr<wg::TextFace> face4 = OpenTextFace(textParams, 4, engine);
  const std::unique_ptr<wg::TextFace> face1 =
      IsCrisp(textParams) ? OpenTextFace(textParams, 1, engine) : nullptr;
  const TextSize extent =
      ExtentForMode(textParams, IsCrisp(textParams) ? face1.get() : face4.get(), caption);
  w = extent.width + 6;
  h = extent.height + 6;
  try {
    // Thrown inside the try block, so the test hook takes the same path as a real allocation
    // failure.
    if (failAllocation && failAllocation()) throw std::bad_alloc();
    text1.assign(size_t(w) * h, 0);
    // The shadow masks get their full size and zeros even when the shadow is off, so their
    // dimensions match the text masks.
    shadow1.assign(size_t(w) * h, 0);
    text4.assign(size_t(16) * w * h, 0);
    shadow4.assign(size_t(16) * w * h, 0);
  } catch (const std::bad_alloc&) {
    FreeBuffers();
    return false;
  }

  // Must come before Downsample, which reads text4; BlurShadow comes last because it reads the
  // finished text1.
  DrawWith(face4.get(), 4, text4.data(), caption);
  if (IsCrisp(textParams))
    DrawWith(face1.get(), 1, text1.data(), caption);
  else
    Downsample();
  if (textShadow.on) BlurShadow(textShadow);
  return true;
}

}  // namespace btnforge

#include "btnforge/model/height_field.h"

#include <algorithm>
#include <cmath>

#include "btnforge/model/profile_curve.h"
#include "btnforge/model/random15.h"

namespace btnforge {

namespace {

// A ramp value combined with what is already there: the lower one wins.
inline void CombineRamp(float& height, float v) { height = height == 0 ? v : std::fmin(height, v); }

}  // namespace

bool HeightField::Assign(int width, int height, std::vector<float> values) {
  if (width <= 0 || height <= 0 || values.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) return false;
  width_ = width;
  height_ = height;
  values_ = std::move(values);
  return true;
}

bool HeightField::Build(const ButtonParams& block, const ShapeSpans& spans) {
  return Build(block, spans, ProcessRandom());
}

bool HeightField::Build(const ButtonParams& block, const ShapeSpans& spans, Random15& random) {
  const int W = spans.Width(), H = spans.Height();
  if (W <= 0 || H <= 0 || W != block.width || H != block.height) return false;
  width_ = W;
  height_ = H;
  values_.assign(static_cast<size_t>(W) * static_cast<size_t>(H), 0.0f);
  const float Wf = static_cast<float>(W), Hf = static_cast<float>(H);
  float* v = values_.data();
  auto at = [&](int x, int y) -> float& { return v[static_cast<size_t>(y) * static_cast<size_t>(W) + static_cast<size_t>(x)]; };

  // Bevel ramps.
  float c = (block.borderWidth + 0.2f) * 0.05f;
  if (!(c > 0)) c = 0.01f;
  const float cw = c * Wf, ch = c * Hf;
  // A bevel of zero pixels would divide by zero; it is at least one pixel.
  const float f = std::fmax(std::trunc(std::sqrt(cw * cw + ch * ch)), 1.0f);
  if (block.bevelLeft) {
    for (const SpanRecord& s : spans.Rows()) {
      const int stop = std::min(s.last, static_cast<int>(std::ceil(s.start + f)));
      for (int x = s.first; x <= stop; ++x) at(x, s.index) = std::fmin(static_cast<float>(x) - s.start, f) / f;
    }
  }
  if (block.bevelRight) {
    for (const SpanRecord& s : spans.Rows()) {
      const int from = std::max(s.first, static_cast<int>(std::floor(s.end - f)));
      for (int x = from; x <= s.last; ++x) CombineRamp(at(x, s.index), std::fmin(s.end - static_cast<float>(x), f) / f);
    }
  }
  if (block.bevelTop) {
    for (const SpanRecord& s : spans.Columns()) {
      const int stop = std::min(s.last, static_cast<int>(std::ceil(s.start + f)));
      for (int y = s.first; y <= stop; ++y) CombineRamp(at(s.index, y), std::fmin(static_cast<float>(y) - s.start, f) / f);
    }
  }
  if (block.bevelBottom) {
    for (const SpanRecord& s : spans.Columns()) {
      const int from = std::max(s.first, static_cast<int>(std::floor(s.end - f)));
      for (int y = from; y <= s.last; ++y) CombineRamp(at(s.index, y), std::fmin(s.end - static_cast<float>(y), f) / f);
    }
  }

  // Depths.
  const bool extrudeH = block.extrudeH != 0, extrudeV = block.extrudeV != 0;
  const float U = extrudeV ? static_cast<float>(block.depthV) * Hf * 0.01f : 0.01f;
  const float V = extrudeH ? static_cast<float>(block.depthH) * Wf * 0.01f : 0.01f;
  const float M = std::fmax(U, V);
  const float vScale = U / M, hScale = V / M;

  ProfileCurve border;
  border.Build(block.borderShape, 1.0f);
  ProfileCurve rowProfile, columnProfile;
  rowProfile.BuildExtrusion(block.profileMethodH, block.splitH != 0, block.splitPosH, hScale);
  columnProfile.BuildExtrusion(block.profileMethodV, block.splitV != 0, block.splitPosV, vScale);

  // Horizontal pass.
  for (const SpanRecord& s : spans.Rows()) {
    const float length = s.end - s.start;
    const float d = extrudeV ? 1.0f : length / Wf;
    for (int x = s.first; x <= s.last; ++x) {
      const float cval = extrudeH ? rowProfile.Evaluate((static_cast<float>(x) - s.start) / length) * d : 0.0f;
      float& h = at(x, s.index);
      if (h != 0) {
        h = extrudeH ? border.Evaluate(h) * cval : border.Evaluate(h);
      } else {
        h = cval;
      }
    }
  }

  // Vertical pass, with one jitter draw per pixel, column by column.
  const float A = std::sqrt(Wf * Wf + Hf * Hf) * 0.0001f;
  for (const SpanRecord& s : spans.Columns()) {
    const float length = s.end - s.start;
    const float d = extrudeH ? 1.0f : length / Hf;
    for (int y = s.first; y <= s.last; ++y) {
      const float n = static_cast<float>(random.Next()) * 0.00003051851f * A;
      float& h = at(s.index, y);
      if (extrudeV) {
        const float p = columnProfile.Evaluate((static_cast<float>(y) - s.start) / length);
        h = h != 0 ? n + h * p * d * M : p * d * M + n;
      } else {
        h = h != 0 ? n + h * M : n + 0.01f;
      }
    }
  }
  return true;
}

}  // namespace btnforge

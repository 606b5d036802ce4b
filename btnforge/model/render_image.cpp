#include "btnforge/model/render_image.h"

#include <algorithm>
#include <cmath>

#include "btnforge/model/blur_mask.h"
#include "btnforge/model/height_field.h"
#include "btnforge/model/parallel_rows.h"
#include "btnforge/model/shape_spans.h"
#include "common/hsl_color.h"

namespace btnforge {

namespace {

// sum / weight in integers, for sum <= 255 * weight and weight <= 16 * 255. Computed as a float
// quotient: both are exact floats, and the rounded quotient never reaches the next integer (the
// gap is at least 1 / 4080, the rounding error below 255 * 2^-24), so truncating it is exact.
inline uint32_t WeightedMean(uint32_t sum, uint32_t weight) {
  return static_cast<uint32_t>(static_cast<float>(sum) / static_cast<float>(weight));
}

// trunc(fraction * value) for a coverage byte.
inline uint8_t Scaled(uint8_t value, float fraction) {
  return static_cast<uint8_t>(static_cast<int>(fraction * static_cast<float>(value)));
}

// The two end pixels of a span get the part of them the outline covers.
template <typename PixelAt>
void ScaleSpanEnds(const SpanRecord& s, int size, PixelAt pixel) {
  if (s.Empty()) return;
  const float first = std::ceil(s.start);
  if (first >= 0 && first < static_cast<float>(size)) {
    uint8_t& p = pixel(static_cast<int>(first));
    p = Scaled(p, first - s.start);
  }
  const float last = std::floor(s.end);
  if (last < static_cast<float>(size) && last >= 0) {
    uint8_t& p = pixel(static_cast<int>(last));
    p = Scaled(p, s.end - last);
  }
}

}  // namespace

bool RenderImage::Setup(const ButtonParams& block, bool draftMode, bool textMarginsFlag) {
  std::vector<uint8_t>().swap(shadowMask);
  params = block;
  draft = draftMode;
  textMargins = textMarginsFlag;
  w = block.width;
  h = block.height;
  if (w <= 0 || h <= 0) {
    FreeBuffers();
    return false;
  }
  paddedW = w + 2 * kMargin;
  paddedH = h + 2 * kMargin;
  backgroundRef = block.background;
  background = wg::ColorRefToPacked(block.background);
  const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
  if (colour.size() != n) colour.assign(n, 0);
  if (coverage.size() != n) coverage.assign(n, 0);
  return true;
}

bool RenderImage::BuildCoverage(const ButtonParams&, const HeightField& heights, const ShapeSpans& spans) {
  const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
  if (heights.Width() != w || heights.Height() != h || coverage.size() != n || spans.Width() != w ||
      spans.Height() != h) {
    return false;
  }
  const float* hv = heights.Values().data();
  const std::vector<SpanRecord>& rows = spans.Rows();
  ParallelFor(h, 64, [&](int begin, int end) {
    const size_t from = static_cast<size_t>(begin) * static_cast<size_t>(w);
    const size_t to = static_cast<size_t>(end) * static_cast<size_t>(w);
    for (size_t i = from; i < to; ++i) coverage[i] = hv[i] != 0 ? 255 : 0;
    for (int y = begin; y < end; ++y) {
      const SpanRecord& s = rows[static_cast<size_t>(y)];
      uint8_t* row = coverage.data() + static_cast<size_t>(s.index) * static_cast<size_t>(w);
      ScaleSpanEnds(s, w, [&](int x) -> uint8_t& { return row[x]; });
    }
  });
  for (const SpanRecord& s : spans.Columns()) {
    ScaleSpanEnds(s, h, [&](int y) -> uint8_t& {
      return coverage[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(s.index)];
    });
  }
  return true;
}

bool RenderImage::Downsample(std::vector<wg::PackedPixel>* keepColour, std::vector<uint8_t>* keepCoverage) {
  const int fw = w / 4, fh = h / 4;
  if (fw <= 0 || fh <= 0 || colour.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) return false;
  std::vector<wg::PackedPixel> outColour(static_cast<size_t>(fw) * static_cast<size_t>(fh));
  std::vector<uint8_t> outCoverage(outColour.size());
  ParallelFor(fh, 16, [&](int rowBegin, int rowEnd) {
    for (int by = rowBegin; by < rowEnd; ++by) {
      for (int bx = 0; bx < fw; ++bx) {
        uint32_t a = 0, r = 0, g = 0, b = 0;
        for (int j = 0; j < 4; ++j) {
          const size_t row = static_cast<size_t>(4 * by + j) * static_cast<size_t>(w);
          for (int i = 0; i < 4; ++i) {
            const size_t k = row + static_cast<size_t>(4 * bx + i);
            const uint32_t cov = coverage[k], c = colour[k];
            a += cov;
            r += ((c >> 16) & 0xFF) * cov;
            g += ((c >> 8) & 0xFF) * cov;
            b += (c & 0xFF) * cov;
          }
        }
        const size_t o = static_cast<size_t>(by) * static_cast<size_t>(fw) + static_cast<size_t>(bx);
        outColour[o] = a == 0 ? 0 : wg::PackRgbBytes(WeightedMean(r, a), WeightedMean(g, a), WeightedMean(b, a));
        outCoverage[o] = static_cast<uint8_t>(a >> 4);
      }
    }
  });
  std::swap(colour, outColour);
  std::swap(coverage, outCoverage);
  if (keepColour) *keepColour = std::move(outColour);
  if (keepCoverage) *keepCoverage = std::move(outCoverage);
  w = fw;
  h = fh;
  paddedW = w + 2 * kMargin;
  paddedH = h + 2 * kMargin;
  return true;
}

bool RenderImage::MakeShadow(const ShadowParams& shadow) {
  if (w <= 0 || h <= 0 || coverage.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) return false;
  shadowOn = shadow.on != 0;
  if (shadowOn) {
    // Evaluated on the exact value of the stored float; kept inside the 10-pixel play.
    auto place = [](float v) {
      const double t = std::trunc(10.0 * static_cast<double>(v));
      return static_cast<int>(std::clamp(std::isnan(t) ? 0.0 : t, 0.0, 10.0));
    };
    buttonX = place(shadow.x);
    buttonY = place(shadow.y);
  } else {
    buttonX = buttonY = kMargin;
  }
  shadowColour = wg::HslToPackedRgb(shadow.color);
  paddedW = w + 2 * kMargin;
  paddedH = h + 2 * kMargin;
  std::vector<uint8_t> mask(static_cast<size_t>(paddedW) * static_cast<size_t>(paddedH), 0);
  for (int y = 0; y < h; ++y) {
    std::copy_n(coverage.data() + static_cast<size_t>(y) * static_cast<size_t>(w), w,
                mask.data() + static_cast<size_t>(y + kMargin) * static_cast<size_t>(paddedW) + kMargin);
  }
  double blur = static_cast<double>(shadow.blur);
  blur = std::isnan(blur) ? 0.0 : std::clamp(blur, 0.0, 1.0);
  const int passes = 1 + static_cast<int>(std::trunc(20.0 * blur));
  shadowMask = BlurMask(std::move(mask), paddedW, paddedH, passes);
  return true;
}

void RenderImage::FreeBuffers() {
  std::vector<wg::PackedPixel>().swap(colour);
  std::vector<uint8_t>().swap(coverage);
  std::vector<uint8_t>().swap(shadowMask);
}

}  // namespace btnforge

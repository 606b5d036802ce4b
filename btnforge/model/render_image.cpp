/*
 * Carries a button picture through the steps around its shading: sizing the buffers, marking
 * antialiased coverage, reducing a supersampled picture by four and blurring the shadow mask.
 * Setup has to come first, because the later steps check the buffers against the w and h it sets.
 * Downsample replaces both the buffers and the size, so MakeShadow must follow it when both are
 * used, or the mask would keep the supersampled size. Work on rows is split with ParallelFor,
 * while column ends are handled afterwards on the calling thread.
 */
#include "btnforge/model/render_image.h"

#include <algorithm>
#include <cmath>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "btnforge/model/block_reduce.h"
#include "btnforge/model/blur_mask.h"
#include "btnforge/model/height_field.h"
#include "btnforge/model/parallel_rows.h"
#include "btnforge/model/shape_spans.h"
#include "common/hsl_color.h"

namespace btnforge {

namespace {

// 255 where the height is non-zero, else 0.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) void MarkInsideAvx2(const float* h, uint8_t* out, size_t n) {
  size_t i = 0;
  const __m256 zero = _mm256_setzero_ps();
  for (; i + 32 <= n; i += 32) {
    __m256i m[4];
    // The unordered comparison counts NaN as non-zero, as != does in the scalar loop.
    for (int q = 0; q < 4; ++q) m[q] = _mm256_castps_si256(_mm256_cmp_ps(_mm256_loadu_ps(h + i + 8 * q), zero, _CMP_NEQ_UQ));
    // Saturating packs keep -1 as -1 (byte 255) and 0 as 0; the permute restores the order.
    const __m256i packed = _mm256_packs_epi16(_mm256_packs_epi32(m[0], m[1]), _mm256_packs_epi32(m[2], m[3]));
    // The packs work within each 128-bit half, so the four-byte groups come out as the low halves
    // of m[0]..m[3] followed by their high halves; this order interleaves them again.
    const __m256i ordered = _mm256_permutevar8x32_epi32(packed, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), ordered);
  }
  for (; i < n; ++i) out[i] = h[i] != 0 ? 255 : 0;
}
#endif

void MarkInside(const float* h, uint8_t* out, size_t n) {
#if defined(__x86_64__) && defined(__GNUC__)
  static const bool vector = __builtin_cpu_supports("avx2");
  if (vector) return MarkInsideAvx2(h, out, n);
#endif
  for (size_t i = 0; i < n; ++i) out[i] = h[i] != 0 ? 255 : 0;
}

// trunc(fraction * value) for a coverage byte.
inline uint8_t Scaled(uint8_t value, float fraction) {
  return static_cast<uint8_t>(static_cast<int>(fraction * static_cast<float>(value)));
}

// The two end pixels of a span get the part of them the outline covers.
template <typename PixelAt>
void ScaleSpanEnds(const SpanRecord& s, int size, PixelAt pixel) {
  if (s.Empty()) return;
  // A start of 2.25 scales pixel 3 by 0.75, taking 255 to 191. A start on a whole number gives the
  // fraction 0 and clears that pixel.
  const float first = std::ceil(s.start);
  // The range is tested before the cast, since converting a float that does not fit an int is
  // undefined; NaN fails the test too.
  if (first >= 0 && first < static_cast<float>(size)) {
    uint8_t& p = pixel(static_cast<int>(first));
    p = Scaled(p, first - s.start);
  }
  // When both ends fall on one pixel, both fractions apply: a span from 2.25 to 3.5 takes pixel 3
  // from 255 to 191 and then to 95.
  const float last = std::floor(s.end);
  if (last < static_cast<float>(size) && last >= 0) {
    uint8_t& p = pixel(static_cast<int>(last));
    p = Scaled(p, s.end - last);
  }
}

}  // namespace

bool RenderImage::Setup(const ButtonParams& block, bool draftMode, bool textMarginsFlag) {
  // Swapping with an empty vector gives the memory back, which clear() need not do. The old mask
  // goes even when the size is refused.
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
  ParallelFor(h, LinesPerSlice(w), [&](int begin, int end) {
    const size_t from = static_cast<size_t>(begin) * static_cast<size_t>(w);
    const size_t to = static_cast<size_t>(end) * static_cast<size_t>(w);
    // Must come before the span ends are scaled, because it overwrites the whole slice.
    MarkInside(hv + from, coverage.data() + from, to - from);
    for (int y = begin; y < end; ++y) {
      const SpanRecord& s = rows[static_cast<size_t>(y)];
      // The line written is the span's own index, so that index must lie within this slice;
      // otherwise another thread could be writing the same line.
      uint8_t* row = coverage.data() + static_cast<size_t>(s.index) * static_cast<size_t>(w);
      ScaleSpanEnds(s, w, [&](int x) -> uint8_t& { return row[x]; });
    }
  });
  // Runs after all rows are done, as a column crosses every slice. A pixel that ends both a row
  // span and a column span is scaled twice.
  for (const SpanRecord& s : spans.Columns()) {
    ScaleSpanEnds(s, h, [&](int y) -> uint8_t& {
      return coverage[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(s.index)];
    });
  }
  return true;
}

bool RenderImage::Downsample(std::vector<wg::PackedPixel>* keepColour, std::vector<uint8_t>* keepCoverage) {
  // Columns and rows left over after division by four are dropped.
  const int fw = w / 4, fh = h / 4;
  if (fw <= 0 || fh <= 0 || colour.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) return false;
  std::vector<wg::PackedPixel> outColour(static_cast<size_t>(fw) * static_cast<size_t>(fh));
  std::vector<uint8_t> outCoverage(outColour.size());
  // One output row reads four input rows, hence the cost of 4 * w; the long long keeps that
  // product from overflowing an int.
  ParallelFor(fh, LinesPerSlice(4LL * w), [&](int rowBegin, int rowEnd) {
    for (int by = rowBegin; by < rowEnd; ++by) {
      const size_t in = static_cast<size_t>(4 * by) * static_cast<size_t>(w);
      const size_t out = static_cast<size_t>(by) * static_cast<size_t>(fw);
      ReduceBlockRow(colour.data() + in, coverage.data() + in, static_cast<size_t>(w), fw, outColour.data() + out,
                     outCoverage.data() + out);
    }
  });
  std::swap(colour, outColour);
  std::swap(coverage, outCoverage);
  // After the swap these vectors hold the supersampled buffers, which are released on return
  // unless handed over here.
  if (keepColour) *keepColour = std::move(outColour);
  if (keepCoverage) *keepCoverage = std::move(outCoverage);
  // The size changes only now, because the slices above use the old w as their row stride.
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
      // 0.75 gives 7. NaN is replaced first, since clamp would pass it through to the cast.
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
    // The mask always sits at the margin; the offset is applied to the button, which moves over a
    // fixed shadow.
    std::copy_n(coverage.data() + static_cast<size_t>(y) * static_cast<size_t>(w), w,
                mask.data() + static_cast<size_t>(y + kMargin) * static_cast<size_t>(paddedW) + kMargin);
  }
  double blur = static_cast<double>(shadow.blur);
  blur = std::isnan(blur) ? 0.0 : std::clamp(blur, 0.0, 1.0);
  // Gives 1 to 21 passes. The double matters: the float nearest 0.35 lies just below it, so 20 *
  // blur truncates to 6 and gives 7 passes, where a float product would round up to 7 and give 8.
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

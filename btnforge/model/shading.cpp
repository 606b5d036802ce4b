// RenderImage::Shade: per-pixel lighting of the height field, row by row over a few threads.
#include <cstddef>
#include <vector>

#include "btnforge/model/height_field.h"
#include "btnforge/model/lighting.h"
#include "btnforge/model/parallel_rows.h"
#include "common/random15.h"
#include "btnforge/model/render_image.h"
#include "btnforge/model/shade_row.h"

namespace btnforge {

bool RenderImage::Shade(const ButtonParams& block, const HeightField& heights, float, bool lowColour) {
  const int W = heights.Width(), H = heights.Height();
  // Rows are written straight into colour by offset, so any size mismatch is refused before a
  // pixel is touched.
  if (W != w || H != h || colour.size() != static_cast<size_t>(W) * static_cast<size_t>(H) ||
      heights.Values().size() != colour.size()) {
    return false;
  }
  const Lighting light = Lighting::From(block, W, H);
  const float* field = heights.Values().data();
  auto rowAt = [&](int y) { return field + static_cast<size_t>(y) * static_cast<size_t>(W); };

  // Low colour: three draws per pixel of non-zero height, in row order. Each row starts from
  // the generator skipped past the draws of the rows above it.
  std::vector<uint64_t> drawsBefore;
  // The shared generator is read once here and set once at the end; the slices work on their own
  // copies, so no thread touches it in between.
  const uint32_t startState = wg::ProcessRandom().State();
  if (lowColour) {
    drawsBefore.resize(static_cast<size_t>(H) + 1, 0);
    for (int y = 0; y < H; ++y) {
      const float* r = rowAt(y);
      uint64_t inside = 0;
      for (int x = 0; x < W; ++x) inside += r[x] != 0;
      // Running totals: rows with 2, 0 and 5 inside pixels give 0, 6, 6, 21. Entry y is the number
      // of draws before row y, and the last entry is the total.
      drawsBefore[static_cast<size_t>(y) + 1] = drawsBefore[static_cast<size_t>(y)] + 3 * inside;
    }
  }

  // A row's dither depends only on its own starting state, so the picture is the same however the
  // rows are sliced.
  ParallelFor(H, LinesPerSlice(W), [&](int begin, int end) {
    std::vector<float> dither(lowColour ? static_cast<size_t>(W) * 3 : 0);
    for (int y = begin; y < end; ++y) {
      const float* r = rowAt(y);
      if (lowColour) {
        wg::Random15 random(wg::Random15::Advance(startState, drawsBefore[static_cast<size_t>(y)]));
        for (int x = 0; x < W; ++x) {
          float* d = dither.data() + 3 * x;
          if (r[x] == 0) {
            d[0] = d[1] = d[2] = 0;
            continue;
          }
          // The draws are used in reverse: the first goes to blue and the third to red. Swapping
          // them changes the low colour picture.
          const int r1 = random.Next(), r2 = random.Next(), r3 = random.Next();
          d[0] = static_cast<float>(r3) * kRandomUnit * kDitherScale;
          d[1] = static_cast<float>(r2) * kRandomUnit * kDitherScale;
          d[2] = static_cast<float>(r1) * kRandomUnit * kDitherScale;
        }
      }
      ShadeRowInput in;
      in.row = r;
      in.up = y >= 1 ? rowAt(y - 1) : r;
      in.down = y < H - 1 ? rowAt(y + 1) : r;
      in.width = W;
      in.y = y;
      in.light = &light;
      in.background = background;
      in.dither = lowColour ? dither.data() : nullptr;
      ShadeRow(in, colour.data() + static_cast<size_t>(y) * static_cast<size_t>(W));
    }
  });
  // Leaves the shared generator where one sequential pass over all rows would have left it, so
  // later draws do not depend on the threading.
  if (lowColour) wg::ProcessRandom().SetState(wg::Random15::Advance(startState, drawsBefore.back()));
  return true;
}

}  // namespace btnforge

#pragma once
// Turns a parameter block into a RenderImage: shape spans, height field, lighting, coverage at
// four times the size, then the 4 x 4 reduction (or the four-times draft picture), the shadow
// mask and the texture. Builds into the back image and swaps when a render completes, so the
// front image is always a complete picture.

#include <functional>
#include <memory>
#include <span>

#include "btnforge/model/button_params.h"
#include "btnforge/model/height_field.h"
#include "btnforge/model/render_image.h"
#include "btnforge/model/shape_spans.h"
#include "btnforge/model/texture_image.h"

namespace btnforge {

class ButtonRenderer {
 public:
  static constexpr int kFactor = 4;

  ButtonRenderer();

  // The live render: stores the block and flags, then runs the pipeline. The block is rendered
  // through its clamped copy. A render that fails (out of memory) keeps the previous picture.
  bool Render(const ButtonParams& block, bool draft, bool lowColour, bool textMargins);
  // The same pipeline on the stored block and flags; false when it fails.
  bool RenderCurrent();

  const RenderImage& Front() const { return *front_; }
  void SwapImages() { std::swap(front_, back_); }
  void FreeAll();

  void SetTextureMaps(std::span<const uint8_t, kTextureMapsBytes> maps) { texture_.SetMaps(maps); }

  // 1 once the front image has been shown; every completed render sets it to 0.
  int shown = 1;
  ButtonParams working{};  // the block being rendered; its size is multiplied during a render
  ButtonParams given{};    // the block as last given
  bool draft = false;
  bool lowColour = false;
  bool textMargins = false;

  // For tests: called before each allocating step with its name; returning true makes that
  // step fail as if memory had run out.
  std::function<bool(const char* step)> failStep;

 private:
  bool RunPipeline();
  bool BuildGeometry();
  void ScaleSize(bool multiply);
  bool Fails(const char* step) const { return failStep && failStep(step); }

  std::unique_ptr<RenderImage> front_;
  std::unique_ptr<RenderImage> back_;
  ShapeSpans spans_;
  HeightField heights_;
  TextureImage texture_;
  // Large colour and coverage buffers kept for the next render (the supersampled ones of the
  // last reduced render, or the last replaced draft picture's).
  std::vector<wg::PackedPixel> superColour_;
  std::vector<uint8_t> superCoverage_;
};

}  // namespace btnforge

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

// How a render is made; none of these changes the block.
struct RenderOptions {
  bool draft = false;        // keep the four-times picture instead of reducing it
  bool lowColour = false;    // shading dithered for a display of fewer than 24 bits
  bool textMargins = false;  // the view's text margins are on
};

class ButtonRenderer {
 public:
  static constexpr int kFactor = 4;

  ButtonRenderer();

  // The live render: stores the block and options, then runs the pipeline. The block is
  // rendered through its clamped copy. A render that fails (out of memory) keeps the previous
  // picture.
  bool Render(const ButtonParams& block, const RenderOptions& options = {});
  // The same pipeline on the stored block and options; false when it fails.
  bool RenderCurrent();

  const RenderImage& Front() const { return *front_; }
  void FreeAll();

  void SetTextureMaps(std::span<const uint8_t, kTextureMapsBytes> maps) { texture_.SetMaps(maps); }

  // True, once, after a completed render whose picture has not been taken for showing yet.
  bool TakeUnshownPicture();

  const ButtonParams& Given() const { return given_; }      // the block as last given
  const ButtonParams& Working() const { return working_; }  // its clamped copy, block size
  const RenderOptions& Options() const { return options_; }

  // For tests: called before each allocating step with its name; returning true makes that
  // step fail as if memory had run out.
  void SetFailStep(std::function<bool(const char* step)> fails) { failStep_ = std::move(fails); }

 private:
  bool RunPipeline();
  bool BuildGeometry();
  void ScaleSize(bool multiply);
  void SwapImages() { std::swap(front_, back_); }
  bool Fails(const char* step) const { return failStep_ && failStep_(step); }

  bool shown_ = true;    // the front picture has been taken for showing
  ButtonParams working_{};  // the block being rendered; its size is multiplied during a render
  ButtonParams given_{};
  RenderOptions options_;
  std::function<bool(const char* step)> failStep_;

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

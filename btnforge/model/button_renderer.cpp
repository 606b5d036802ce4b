#include "btnforge/model/button_renderer.h"

#include <new>

#include "btnforge/model/clamped_params.h"

namespace btnforge {

ButtonRenderer::ButtonRenderer() : front_(std::make_unique<RenderImage>()), back_(std::make_unique<RenderImage>()) {}

bool ButtonRenderer::Render(const ButtonParams& block, const RenderOptions& options) {
  given_ = block;
  working_ = block;
  options_ = options;
  return RunPipeline();
}

bool ButtonRenderer::RenderCurrent() { return RunPipeline(); }

bool ButtonRenderer::TakeUnshownPicture() {
  if (shown_) return false;
  shown_ = true;
  return true;
}

void ButtonRenderer::ScaleSize(bool multiply) {
  if (multiply) {
    working_.width *= kFactor;
    working_.height *= kFactor;
  } else {
    working_.width /= kFactor;
    working_.height /= kFactor;
  }
}

bool ButtonRenderer::BuildGeometry() {
  if (Fails("spans")) return false;
  spans_.Build(working_);
  if (Fails("heights")) return false;
  return heights_.Build(working_, spans_);
}

bool ButtonRenderer::RunPipeline() {
  // Everything below works on the clamped copy, so no stored value can size or index a buffer
  // wrongly; the stored blocks stay as given.
  working_ = ClampedParams(working_);
  const int savedWidth = working_.width, savedHeight = working_.height;
  bool ok = false;
  try {
    ok = [&] {
      const bool textured = working_.textureBlend != 0;
      if (textured) {
        if (Fails("texture")) return false;
        texture_.Build(working_, working_.width, working_.height);
      }
      ScaleSize(true);
      if (!BuildGeometry()) return false;
      RenderImage& image = *back_;
      // Reuse the big buffers of an earlier render.
      image.colour = std::move(superColour_);
      image.coverage = std::move(superCoverage_);
      if (Fails("setup") || !image.Setup(working_, options_.draft, options_.textMargins)) return false;
      if (!image.Shade(working_, heights_, 1.0f / kFactor, options_.lowColour)) return false;
      if (!image.BuildCoverage(working_, heights_, spans_)) return false;
      if (options_.draft) {
        if (Fails("shadow") || !image.MakeShadow(working_.buttonShadow)) return false;
        if (textured) {
          texture_.Upsample();
          if (!texture_.Blend(working_, image.colour)) return false;
        }
      } else {
        if (Fails("downsample") || !image.Downsample(&superColour_, &superCoverage_)) return false;
        if (Fails("shadow") || !image.MakeShadow(working_.buttonShadow)) return false;
        if (textured && !texture_.Blend(working_, image.colour)) return false;
      }
      return true;
    }();
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  // The working_ size goes back to the block's on every path.
  working_.width = savedWidth;
  working_.height = savedHeight;
  if (!ok) {
    back_->FreeBuffers();
    return false;
  }
  // The picture's copy of the block carries the block's own size, not the supersampled one.
  back_->params.width = savedWidth;
  back_->params.height = savedHeight;
  // The front picture is replaced; its buffers serve the next render when none are kept yet.
  if (superColour_.empty()) superColour_ = std::move(front_->colour);
  if (superCoverage_.empty()) superCoverage_ = std::move(front_->coverage);
  front_->FreeBuffers();
  SwapImages();
  shown_ = false;
  return true;
}

void ButtonRenderer::FreeAll() {
  front_->FreeBuffers();
  back_->FreeBuffers();
  std::vector<wg::PackedPixel>().swap(superColour_);
  std::vector<uint8_t>().swap(superCoverage_);
}

}  // namespace btnforge

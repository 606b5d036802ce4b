#include "btnforge/model/button_renderer.h"

#include <new>

#include "btnforge/model/clamped_params.h"

namespace btnforge {

ButtonRenderer::ButtonRenderer() : front_(std::make_unique<RenderImage>()), back_(std::make_unique<RenderImage>()) {}

bool ButtonRenderer::Render(const ButtonParams& block, bool draftMode, bool lowColourMode, bool textMarginsFlag) {
  given = block;
  working = block;
  draft = draftMode;
  lowColour = lowColourMode;
  textMargins = textMarginsFlag;
  return RunPipeline();
}

bool ButtonRenderer::RenderCurrent() { return RunPipeline(); }

void ButtonRenderer::ScaleSize(bool multiply) {
  if (multiply) {
    working.width *= kFactor;
    working.height *= kFactor;
  } else {
    working.width /= kFactor;
    working.height /= kFactor;
  }
}

bool ButtonRenderer::BuildGeometry() {
  if (Fails("spans")) return false;
  spans_.Build(working);
  if (Fails("heights")) return false;
  return heights_.Build(working, spans_);
}

bool ButtonRenderer::RunPipeline() {
  // Everything below works on the clamped copy, so no stored value can size or index a buffer
  // wrongly; the stored blocks stay as given.
  working = ClampedParams(working);
  const int savedWidth = working.width, savedHeight = working.height;
  bool ok = false;
  try {
    ok = [&] {
      const bool textured = working.textureBlend != 0;
      if (textured) {
        if (Fails("texture")) return false;
        texture_.Build(working, working.width, working.height);
      }
      ScaleSize(true);
      if (!BuildGeometry()) return false;
      RenderImage& image = *back_;
      // Reuse the big buffers of an earlier render.
      image.colour = std::move(superColour_);
      image.coverage = std::move(superCoverage_);
      if (Fails("setup") || !image.Setup(working, draft, textMargins)) return false;
      if (!image.Shade(working, heights_, 1.0f / kFactor, lowColour)) return false;
      if (!image.BuildCoverage(working, heights_, spans_)) return false;
      if (draft) {
        if (Fails("shadow") || !image.MakeShadow(working.buttonShadow)) return false;
        if (textured) {
          texture_.Upsample();
          if (!texture_.Blend(working, image.colour)) return false;
        }
      } else {
        if (Fails("downsample") || !image.Downsample(&superColour_, &superCoverage_)) return false;
        if (Fails("shadow") || !image.MakeShadow(working.buttonShadow)) return false;
        if (textured && !texture_.Blend(working, image.colour)) return false;
      }
      return true;
    }();
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  // The working size goes back to the block's on every path.
  working.width = savedWidth;
  working.height = savedHeight;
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
  shown = 0;
  return true;
}

void ButtonRenderer::FreeAll() {
  front_->FreeBuffers();
  back_->FreeBuffers();
  std::vector<wg::PackedPixel>().swap(superColour_);
  std::vector<uint8_t>().swap(superCoverage_);
}

}  // namespace btnforge

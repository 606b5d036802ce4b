/*
 * Draws the button and its text for the polling step, and keeps the last label measurement between
 * ticks. RenderText sets the labels that MeasureLabels later compares, so a label change reaches
 * the measurement after the text is rendered.
 */
#include "btnforge/app/button_engine.h"

#include <cstring>

#include "btnforge/model/text_params.h"
#include "btnforge/model/texture_maps.h"

namespace btnforge {

ButtonEngine::ButtonEngine() { renderer.SetTextureMaps(BuiltInTextureMaps()); }

bool ButtonEngine::TakeUnshownPicture() { return renderer.TakeUnshownPicture(); }

bool ButtonEngine::RenderText(const ButtonParams& params) {
  text.labels = NavbarLabels(params.text);
  return text.Render(params.text, params.textShadow, Caption(params.text));
}

TextSize ButtonEngine::MeasureLabels(const ButtonParams& params) {
  // Measuring opens the font for every label; the polling step asks 40 times a second.
  if (measuredW_ == text.w && measuredH_ == text.h && measuredLabels_ == text.labels &&
      std::memcmp(&measuredText_, &params.text, sizeof measuredText_) == 0) {
    return measured_;
  }
  measured_ = text.MeasureLabels(params.text);
  // These copies are the key for the next call. The text group is compared as raw bytes, so a
  // difference behind a string's end merely costs another measurement.
  measuredText_ = params.text;
  measuredLabels_ = text.labels;
  measuredW_ = text.w;
  measuredH_ = text.h;
  return measured_;
}

bool ButtonEngine::RenderButton(const ButtonParams& params, const RenderOptions& options) {
  return renderer.Render(params, options);
}

}  // namespace btnforge

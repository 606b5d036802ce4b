#pragma once
#include <string>
#include <vector>

#include "btnforge/model/button_renderer.h"
#include "btnforge/model/text_raster.h"

namespace btnforge {

// What the main frame owns to draw the button: the renderer with its two pictures and the
// text layer, and the work the polling step asks of them. No window here, so the step can be
// measured and tested without a display.
class ButtonEngine {
 public:
  ButtonEngine();  // loads the texture maps into the renderer

  // True (once) when the renderer holds a picture not shown yet.
  bool TakeUnshownPicture();
  // Rasterises the caption; false when the layer's buffers could not be allocated.
  bool RenderText(const ButtonParams& params);
  // The largest text extent over the caption and every navbar label. Measured again only
  // when the text group, the labels or the layer changed since the last call.
  TextSize MeasureLabels(const ButtonParams& params);
  bool RenderButton(const ButtonParams& params, const RenderOptions& options);

  ButtonRenderer renderer;
  TextRaster text;

 private:
  TextParams measuredText_{};
  std::vector<std::string> measuredLabels_;
  int measuredW_ = -1, measuredH_ = -1;
  TextSize measured_;
};

}  // namespace btnforge

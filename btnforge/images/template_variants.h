// The 21 variants of a saved template: seven sizes in each of three columns and 21 hue steps
// of 12.6 over all six colours. Pure functions; the saver writes what they give.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "btnforge/model/button_params.h"

namespace bf {

inline constexpr int kTemplateVariants = 21;
inline constexpr int kTemplateRows = 7;
inline constexpr float kTemplateHueStep = 12.6f;
inline constexpr int kMinVariantSize = 3;
inline constexpr int kMaxVariantSize = 1000;

struct TemplateVariant {
  int width = 0;
  int height = 0;
  int marginH = 0;  // used with auto size only
  int marginV = 0;
  float hueStep = 0;  // added to each of the six hues
};

// One wrap of the 239-unit hue circle: above 239 subtracts 239 once, below 0 adds 239 once.
float WrapHueOnce(float hue);

// Variant k sits in column k / 7, row k % 7. Without auto size every column of row j has
// (width - 2j, height - j); with it, the sizes follow the text extent plus twice the margins,
// columns 0 and 2 shrinking the document's margins by (2, 1) per row down to (4, 2), column 1
// growing (4 + 2j, 2 + j). Sizes are held to 3..1000. The hue step is accumulated in single
// precision, 12.6 per variant.
std::array<TemplateVariant, kTemplateVariants> TemplateVariantTable(const btnforge::ButtonParams& params,
                                                                    int textWidth, int textHeight);

// params with the variant's size, hues and (auto size only) margins.
btnforge::ButtonParams MakeVariant(const btnforge::ButtonParams& params, const TemplateVariant& variant);

}  // namespace bf

/*
 * Computes the sizes, margins and hue shifts of the template variants and applies one of them to a
 * copy of a design. TemplateVariantTable fills the entries column by column, and MakeVariant turns
 * an entry into complete parameters. Neither keeps any state between calls.
 */
#include "btnforge/images/template_variants.h"

#include <algorithm>

namespace bf {

float WrapHueOnce(float hue) {
  if (hue > 239.0f) return hue - 239.0f;
  if (hue < 0.0f) return hue + 239.0f;
  return hue;
}

std::array<TemplateVariant, kTemplateVariants> TemplateVariantTable(const btnforge::ButtonParams& p, int textWidth,
                                                                    int textHeight) {
  const auto held = [](long v) {
    return static_cast<int>(std::clamp<long>(v, kMinVariantSize, kMaxVariantSize));
  };
  std::array<TemplateVariant, kTemplateVariants> table{};
  float step = 0.0f;
  for (int k = 0; k < kTemplateVariants; ++k, step += kTemplateHueStep) {
    const int column = k / kTemplateRows;
    const int row = k % kTemplateRows;
    TemplateVariant& v = table[static_cast<size_t>(k)];
    v.hueStep = step;
    v.marginH = p.marginH;
    v.marginV = p.marginV;
    // Only the row changes the size here, so the three columns differ in hue alone.
    if (!p.autoSize) {
      v.width = held(static_cast<long>(p.width) - 2L * row);
      v.height = held(static_cast<long>(p.height) - row);
      continue;
    }
    if (column == 1) {
      v.marginH = 4 + 2 * row;
      v.marginV = 2 + row;
    } else {
      // The floor is applied at each step: 10 goes 8, 6, 4, 4. A margin already below it, say 3,
      // stays in row 0 and rises to 4 in row 1.
      for (int j = 0; j < row; ++j) {
        v.marginH = std::max(v.marginH - 2, 4);
        v.marginV = std::max(v.marginV - 1, 2);
      }
    }
    v.width = held(static_cast<long>(textWidth) + 2L * v.marginH);
    v.height = held(static_cast<long>(textHeight) + 2L * v.marginV);
  }
  return table;
}

btnforge::ButtonParams MakeVariant(const btnforge::ButtonParams& params, const TemplateVariant& v) {
  btnforge::ButtonParams out = params;
  for (wg::HslColor* c : {&out.light1Color, &out.light2Color, &out.selfIllumColor, &out.text.color,
                          &out.buttonShadow.color, &out.textShadow.color}) {
    c->h = WrapHueOnce(c->h + v.hueStep);
  }
  out.width = v.width;
  out.height = v.height;
  if (out.autoSize) {
    out.marginH = v.marginH;
    out.marginV = v.marginV;
  }
  return out;
}

}  // namespace bf

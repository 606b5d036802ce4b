/*
 * Clamps a whole parameter block, or only its shadow or text part, by the ranges in the block's
 * field table. The part versions place their argument in a zeroed block so that the table's
 * offsets fit, then return just that part.
 */
#include "btnforge/model/clamped_params.h"

#include "btnforge/model/button_params_fields.h"

namespace btnforge {

namespace {

// Clamps the fields of the block that lie inside the `size` bytes at `offset`.
void ClampPart(ButtonParams& p, size_t offset, size_t size) {
  for (const wg::FieldDesc& f : ButtonParamFields()) {
    // A field has to lie wholly inside the range; one that only overlaps it is skipped.
    if (f.clampedCopy && f.offset >= offset && f.offset + f.size <= offset + size) wg::ClampField(&p, f);
  }
}

}  // namespace

ShadowParams ClampedShadow(const ShadowParams& shadow) {
  ButtonParams p{};
  p.buttonShadow = shadow;
  ClampPart(p, offsetof(ButtonParams, buttonShadow), sizeof(ShadowParams));
  return p.buttonShadow;
}

TextParams ClampedTextParams(const TextParams& text) {
  ButtonParams p{};
  p.text = text;
  ClampPart(p, offsetof(ButtonParams, text), sizeof(TextParams));
  return p.text;
}

ButtonParams ClampedParams(const ButtonParams& params) {
  ButtonParams p = params;
  wg::ClampCopyFields(&p, ButtonParamFields());
  return p;
}

}  // namespace btnforge

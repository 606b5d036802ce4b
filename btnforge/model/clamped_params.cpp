#include "btnforge/model/clamped_params.h"

#include <algorithm>
#include <cmath>

namespace btnforge {

namespace {

float ClampF(float v, float lo, float hi) {
  if (std::isnan(v)) return lo;
  return std::clamp(v, lo, hi);
}

int32_t ClampI(int32_t v, int32_t lo, int32_t hi) { return std::clamp(v, lo, hi); }

}  // namespace

ShadowParams ClampedShadow(const ShadowParams& shadow) {
  ShadowParams s = shadow;
  s.x = ClampF(s.x, 0.0f, 1.0f);
  s.y = ClampF(s.y, 0.0f, 1.0f);
  s.blur = ClampF(s.blur, 0.0f, 1.0f);
  return s;
}

TextParams ClampedTextParams(const TextParams& text) {
  TextParams t = text;
  t.text[sizeof(t.text) - 1] = '\0';
  t.labels[sizeof(t.labels) - 1] = '\0';
  t.face[sizeof(t.face) - 1] = '\0';
  t.pointSize = ClampI(t.pointSize, 5, 48);
  return t;
}

ButtonParams ClampedParams(const ButtonParams& params) {
  ButtonParams p = params;
  p.width = ClampI(p.width, 3, 1000);
  p.height = ClampI(p.height, 3, 1000);
  p.marginH = ClampI(p.marginH, 0, 100);
  p.marginV = ClampI(p.marginV, 0, 100);
  p.light1Rotate = ClampF(p.light1Rotate, 0.0f, 1.0f);
  p.light1FrontBack = ClampF(p.light1FrontBack, 0.0f, 1.0f);
  p.light2Rotate = ClampF(p.light2Rotate, 0.0f, 1.0f);
  p.light2FrontBack = ClampF(p.light2FrontBack, 0.0f, 1.0f);
  p.text = ClampedTextParams(p.text);
  p.depthV = ClampI(p.depthV, 1, 50);
  p.depthH = ClampI(p.depthH, 1, 50);
  p.splitPosH = ClampF(p.splitPosH, 0.0f, 1.0f);
  p.splitPosV = ClampF(p.splitPosV, 0.0f, 1.0f);
  p.shininess = ClampI(p.shininess, 0, 100);
  p.highlight = ClampI(p.highlight, 0, 100);
  p.borderWidth = ClampF(p.borderWidth, 0.0f, 1.0f);
  p.sharpness = ClampI(p.sharpness, 0, 100);
  p.buttonShadow = ClampedShadow(p.buttonShadow);
  p.textShadow = ClampedShadow(p.textShadow);
  p.textureOpacity = ClampF(p.textureOpacity, 0.0f, 1.0f);
  return p;
}

}  // namespace btnforge

#pragma once
// Parameter blocks for the renderer's tests.

#include <cstring>

#include "btnforge/model/button_params.h"

namespace btnforge::testing {

// A plain lit button: one white light straight above, no relief, no shadow, no texture.
inline ButtonParams PlainBlock(int shape, int w, int h) {
  ButtonParams p;
  std::memset(static_cast<void*>(&p), 0, sizeof p);
  p.width = w;
  p.height = h;
  p.background = 0x00FFFFFF;
  p.light1Color = wg::HslColor(0, 0, 240);
  p.light1Rotate = 0.5f;
  p.light1FrontBack = 0.5f;
  p.light1On = 1;
  p.depthV = 10;
  p.depthH = 10;
  p.borderWidth = 0.5f;
  p.borderShape = 3;
  p.shapeType = shape;
  p.buttonShadow.color = wg::HslColor(0, 0, 0);
  p.buttonShadow.x = 0.5f;
  p.buttonShadow.y = 0.5f;
  p.textureOpacity = 1.0f;
  return p;
}

// A typical relief: two coloured lights, bevels on every edge, both extrusions, a soft shadow.
inline ButtonParams ReliefBlock(int shape, int w, int h) {
  ButtonParams p = PlainBlock(shape, w, h);
  p.light1Color = wg::HslColor(150, 200, 150);
  p.light1Rotate = 0.375f;
  p.light1FrontBack = 0.6f;
  p.light2Color = wg::HslColor(20, 180, 90);
  p.light2Rotate = 0.875f;
  p.light2FrontBack = 0.35f;
  p.light2On = 1;
  p.selfIllumColor = wg::HslColor(160, 120, 30);
  p.selfIllumOn = 1;
  p.bevelLeft = p.bevelRight = p.bevelTop = p.bevelBottom = 1;
  p.borderShape = 2;
  p.borderWidth = 0.3f;
  p.extrudeH = 1;
  p.extrudeV = 1;
  p.depthH = 8;
  p.depthV = 20;
  p.shininess = 30;
  p.highlight = 40;
  p.buttonShadow.on = 1;
  p.buttonShadow.x = 0.7f;
  p.buttonShadow.y = 0.8f;
  p.buttonShadow.blur = 0.5f;
  return p;
}

}  // namespace btnforge::testing

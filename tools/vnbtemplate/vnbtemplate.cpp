// vnbtemplate: writes the default button template, the design a new document starts from, and
// the designs of the shipped template library.
//   vnbtemplate OUT              (the shipped file is data/templates/std/Vava 1/tmp1.vnb)
//   vnbtemplate --library DIR    one DIR/<category>.vnb per library design; the build makes
//                                each category's 21 variants from it with `vnbtool template`

#include <cstdio>
#include <string>
#include <string_view>

#include "tools/vnbtemplate/library_designs.h"

#include "btnforge/model/button_params.h"
#include "btnforge/model/text_params.h"
#include "btnforge/model/vnb_format.h"
#include "common/atomic_file.h"

namespace {

using btnforge::ButtonParams;
using wg::HslColor;

// A rounded blue button lit from the upper left, rounded top to bottom, with bevelled edges,
// a soft shadow below right and a bold white caption.
ButtonParams DefaultDesign() {
  ButtonParams p{};
  p.width = 120;
  p.height = 32;
  p.background = wg::MakeColorRef(255, 255, 255);
  p.alignH = 1;
  p.alignV = 1;
  p.marginH = 10;
  p.marginV = 4;

  p.light1Color = HslColor(145, 220, 115);
  p.light1Rotate = 0.375f;
  p.light1FrontBack = 0.6f;
  p.light1On = 1;
  p.light2Color = HslColor(140, 120, 90);
  p.light2Rotate = 0.875f;
  p.light2FrontBack = 0.4f;
  p.light2On = 1;
  p.selfIllumColor = HslColor(150, 220, 35);
  p.selfIllumOn = 1;

  btnforge::SetCaption(p.text, "Button");
  btnforge::SetFaceName(p.text, "Liberation Sans");
  p.text.style = 2;
  p.text.renderMode = 0;
  p.text.pointSize = 10;
  p.text.color = HslColor(0, 0, 240);

  p.deformPreset = 2;  // vertical extrusion
  p.depthV = 30;
  p.depthH = 10;
  p.extrudeV = 1;
  p.splitPosH = 0.5f;
  p.splitPosV = 0.5f;

  p.materialPreset = 0;
  p.materialReserved[0] = p.materialReserved[1] = p.materialReserved[2] = 1.0f;
  p.shininess = 20;
  p.highlight = 20;

  p.bevelLeft = p.bevelRight = p.bevelTop = p.bevelBottom = 1;
  p.borderShape = 2;
  p.borderWidth = 0.3f;

  p.shapeType = 2;  // rounded rectangle

  p.buttonShadow.on = 1;
  p.buttonShadow.color = HslColor(160, 0, 60);
  p.buttonShadow.x = 0.6f;
  p.buttonShadow.y = 0.65f;
  p.buttonShadow.blur = 0.5f;

  p.textShadow.on = 1;
  p.textShadow.color = HslColor(150, 220, 25);
  p.textShadow.x = 0.55f;
  p.textShadow.y = 0.55f;
  p.textShadow.blur = 0.3f;

  p.textureBlend = 0;
  p.textureOpacity = 0.5f;
  return p;
}

}  // namespace

bool Write(const std::string& path, const ButtonParams& p) {
  if (wg::WriteFileAtomically(path, btnforge::SerializeVnb(p, {}))) return true;
  std::fprintf(stderr, "Can't open file %s for writing...\n", path.c_str());
  return false;
}

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--library") {
    for (const LibraryDesign& d : LibraryDesigns(DefaultDesign())) {
      if (!Write(std::string(argv[2]) + "/" + d.category + ".vnb", d.params)) return 1;
    }
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: vnbtemplate OUT\n       vnbtemplate --library DIR\n");
    return 2;
  }
  return Write(argv[1], DefaultDesign()) ? 0 : 1;
}

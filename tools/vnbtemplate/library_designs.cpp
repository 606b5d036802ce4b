#include "tools/vnbtemplate/library_designs.h"

#include "btnforge/model/design_presets.h"
#include "btnforge/model/text_params.h"

namespace {

using btnforge::ButtonParams;
using wg::HslColor;

// Sizes stay within 140 x 60 so that the thumbnails (plus the shadow margin) fit the
// library's cells.
ButtonParams Base(const ButtonParams& from, int width, int height, const char* caption, const char* face) {
  ButtonParams p = from;
  p.width = width;
  p.height = height;
  btnforge::SetCaption(p.text, caption);
  btnforge::SetFaceName(p.text, face);
  return p;
}

}  // namespace

std::vector<LibraryDesign> LibraryDesigns(const ButtonParams& def) {
  std::vector<LibraryDesign> out;
  out.push_back({"Vava 1", def});

  // Glossy pills: ellipse, both extrusions, shiny material, crisp text.
  ButtonParams p = Base(def, 110, 30, "Glass", "DejaVu Sans");
  p.shapeType = 0;
  p.deformPreset = 3;
  p.extrudeH = 1;
  p.extrudeV = 1;
  p.materialPreset = 1;
  p.shininess = 80;
  p.highlight = 60;
  p.text.renderMode = 1;
  p.light1Color = HslColor(130, 200, 140);
  out.push_back({"Glass Pills", p});

  // Brushed plates: rectangle, horizontal extrusion, first texture group multiplied.
  p = Base(def, 120, 34, "Metal", "Liberation Sans");
  p.shapeType = 1;
  p.deformPreset = 1;
  p.extrudeH = 1;
  p.extrudeV = 0;
  p.materialPreset = 2;
  p.textureBlend = 1;
  p.textureGroup = 0;
  p.textureTile = 2;
  p.textureOpacity = 0.6f;
  p.light1Color = HslColor(20, 30, 150);
  p.borderShape = 3;
  p.borderWidth = 0.4f;
  out.push_back({"Metal Plates", p});

  // Stone tabs: second texture group added, split vertical profile.
  p = Base(def, 100, 36, "Stone", "DejaVu Serif");
  p.shapeType = 4;
  p.deformPreset = 4;
  p.splitV = 1;
  p.splitPosV = 0.4f;
  p.textureBlend = 2;
  p.textureGroup = 1;
  p.textureTile = 5;
  p.textureOpacity = 0.35f;
  p.text.style = 0;
  p.light1Color = HslColor(30, 60, 120);
  out.push_back({"Stone Tabs", p});

  // Wooden signs: third texture group at its maximum, serif italic.
  p = Base(def, 130, 40, "Wood", "Liberation Serif");
  p.shapeType = 6;
  p.deformPreset = 5;
  p.materialPreset = 3;
  p.textureBlend = 3;
  p.textureGroup = 2;
  p.textureTile = 7;
  p.textureOpacity = 0.5f;
  p.textureColumn = 12;
  p.textureRow = 20;
  p.text.style = 3;
  p.text.pointSize = 12;
  p.light1Color = HslColor(20, 150, 110);
  out.push_back({"Wood Signs", p});

  // Soft shadows: a wide blurred drop shadow and a strong text shadow, mirrored shape.
  p = Base(def, 120, 36, "Soft", "DejaVu Sans");
  p.shapeType = 8;
  p.mirrorH = 1;
  p.sharpness = 60;
  p.buttonShadow.x = 0.8f;
  p.buttonShadow.y = 0.8f;
  p.buttonShadow.blur = 0.9f;
  p.textShadow.x = 0.7f;
  p.textShadow.y = 0.7f;
  p.textShadow.blur = 0.8f;
  p.light1Color = HslColor(200, 180, 150);
  out.push_back({"Soft Shadows", p});

  // Crisp labels: crisp text, no shadows, fourth texture group subtracted.
  p = Base(def, 96, 26, "Label", "Liberation Mono");
  p.shapeType = 3;
  p.text.renderMode = 1;
  p.text.pointSize = 9;
  p.text.style = 0;
  p.buttonShadow.on = 0;
  p.textShadow.on = 0;
  p.textureBlend = 4;
  p.textureGroup = 3;
  p.textureTile = 1;
  p.textureOpacity = 0.25f;
  p.light1Color = HslColor(90, 160, 130);
  out.push_back({"Crisp Labels", p});

  // Bevel frames: every edge bevelled with the widest border, custom profiles.
  p = Base(def, 124, 38, "Frame", "DejaVu Sans");
  p.shapeType = 2;
  p.deformPreset = 7;
  p.extrudeH = 1;
  p.extrudeV = 1;
  p.profileMethodH = 1;
  p.profileMethodV = 1;
  p.depthH = 20;
  p.depthV = 40;
  p.borderShape = 5;
  p.borderWidth = 0.8f;
  p.materialPreset = 4;
  p.shininess = 50;
  p.highlight = 40;
  p.light2On = 0;
  p.light1Color = HslColor(170, 120, 120);
  out.push_back({"Bevel Frames", p});

  // Auto size: the size follows the text, the variants differ in their margins.
  p = Base(def, 100, 30, "Auto", "Liberation Sans");
  p.autoSize = 1;
  p.marginH = 14;
  p.marginV = 6;
  p.shapeType = 10;
  p.deformPreset = 6;
  p.light1Color = HslColor(60, 200, 130);
  out.push_back({"Auto Size", p});
  // A design holds the values its deformation type and material preset fix, as the tool
  // windows would leave them.
  for (LibraryDesign& d : out) btnforge::ApplyDesignPresets(d.params);
  return out;
}

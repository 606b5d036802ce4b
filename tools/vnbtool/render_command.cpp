/*
 * Renders either one document or a grid of built-in designs and writes the result as an RGBA PNG.
 * The single render passes the renderer's colour and coverage planes straight to the writer, while
 * the sheet blends shadow and button over white itself. Both reset the process-wide random
 * generator before rendering, so that each run starts from the same state.
 */
#include "tools/vnbtool/render_command.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "btnforge/model/button_document.h"
#include "btnforge/model/button_renderer.h"
#include "common/random15.h"
#include "common/hsl_color.h"
#include "tools/vnbtool/rgba_png.h"

using namespace btnforge;

namespace {

// Relief settings of the contact sheet's rows.
ButtonParams SheetBlock(int shape, int relief) {
  ButtonParams p;
  // Clears the whole struct, so each field not set below is 0. The cases further down rely on that
  // and switch on only what they need.
  std::memset(static_cast<void*>(&p), 0, sizeof p);
  p.width = 120;
  p.height = 48;
  p.background = 0x00FFFFFF;
  p.light1Color = wg::HslColor(140, 160, 140);
  p.light1Rotate = 0.375f;
  p.light1FrontBack = 0.58f;
  p.light1On = 1;
  p.light2Color = wg::HslColor(20, 120, 80);
  p.light2Rotate = 0.875f;
  p.light2FrontBack = 0.4f;
  p.light2On = 1;
  p.selfIllumColor = wg::HslColor(150, 200, 40);
  p.selfIllumOn = 1;
  p.depthH = 10;
  p.depthV = 20;
  p.borderShape = 3;
  p.borderWidth = 0.4f;
  p.shininess = 20;
  p.highlight = 30;
  p.shapeType = shape;
  p.buttonShadow.on = 1;
  p.buttonShadow.color = wg::HslColor(160, 40, 60);
  p.buttonShadow.x = 0.2f;
  p.buttonShadow.y = 0.2f;
  p.buttonShadow.blur = 0.4f;
  p.textureOpacity = 1.0f;
  // Runs after the common settings because some cases replace them: borderShape goes from 3 to 2
  // or 4, and textureOpacity from 1 to 0.5.
  switch (relief) {
    case 0:  // flat with bevels all round
      p.bevelLeft = p.bevelRight = p.bevelTop = p.bevelBottom = 1;
      break;
    case 1:  // a dome across the columns, sharp corners
      p.extrudeV = 1;
      p.sharpness = 50;
      break;
    case 2:  // both extrusions, a split groove, mirrored
      p.extrudeH = 1;
      p.extrudeV = 1;
      p.splitV = 1;
      p.splitPosV = 0.5f;
      p.profileMethodV = 1;
      p.mirrorH = 1;
      p.bevelLeft = p.bevelRight = 1;
      p.borderShape = 2;
      break;
    default:  // straight segments, rounded border, textured
      p.extrudeH = 1;
      p.extrudeV = 1;
      p.bevelLeft = p.bevelRight = p.bevelTop = p.bevelBottom = 1;
      p.borderShape = 4;
      p.sharpness = 100;
      p.mirrorV = 1;
      p.textureBlend = 1;
      p.textureGroup = 3;
      p.textureTile = 2;
      p.textureOpacity = 0.5f;
      break;
  }
  return p;
}

}  // namespace

int RenderCommand(int argc, char** argv) {
  bool draft = false, lowColour = false;
  const char* paths[2] = {nullptr, nullptr};
  int count = 0;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--draft") == 0) {
      draft = true;
    } else if (std::strcmp(argv[i], "--low-colour") == 0) {
      lowColour = true;
    } else if (count < 2) {
      paths[count++] = argv[i];
    } else {
      // A third path makes the count 3, where it stays, so the test below fails and the array of
      // two is never overrun.
      count = 3;
    }
  }
  if (count != 2) {
    std::fprintf(stderr, "usage: vnbtool render FILE.vnb OUT.png [--draft] [--low-colour]\n");
    return 2;
  }
  ButtonDocument doc;
  const DocResult loaded = doc.Load(paths[0]);
  if (!loaded.ok) {
    std::fprintf(stderr, "%s\n", loaded.message.c_str());
    return 1;
  }
  wg::ProcessRandom().Reset();
  ButtonRenderer renderer;
  if (!renderer.Render(doc.params, {.draft = draft, .lowColour = lowColour})) {
    std::fprintf(stderr, "vnbtool render: the render failed\n");
    return 1;
  }
  const RenderImage& img = renderer.Front();
  std::string error;
  if (!WriteRgbaPng(paths[1], img.w, img.h, img.colour, img.coverage, error)) {
    std::fprintf(stderr, "vnbtool render: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

int ContactSheetCommand(int argc, char** argv) {
  if (argc != 1) {
    std::fprintf(stderr, "usage: vnbtool sheet OUT.png\n");
    return 2;
  }
  // Eleven shapes across and four reliefs down, in cells of 140 by 68, give a sheet of 1540 by
  // 272.
  constexpr int kShapes = 11, kReliefs = 4;
  constexpr int cellW = 140, cellH = 68;
  const int sheetW = kShapes * cellW, sheetH = kReliefs * cellH;
  std::vector<uint32_t> sheet(static_cast<size_t>(sheetW) * sheetH, 0xFFFFFF);
  std::vector<uint8_t> alpha(sheet.size(), 255);
  ButtonRenderer renderer;
  // Reset once for the whole sheet and not per cell, so the generator's state carries over from
  // one cell to the next.
  wg::ProcessRandom().Reset();
  for (int relief = 0; relief < kReliefs; ++relief) {
    for (int shape = 0; shape < kShapes; ++shape) {
      if (!renderer.Render(SheetBlock(shape, relief))) {
        std::fprintf(stderr, "vnbtool sheet: render failed\n");
        return 1;
      }
      const RenderImage& img = renderer.Front();
      // Centres the padded picture in its cell: a padded width of 130 leaves (140 - 130) / 2 = 5
      // pixels on the left. The picture must fit the cell, as the loops below do not clip. The
      // cell is 20 pixels larger each way than the 120 by 48 button, which is the room for
      // padding.
      const int ox = shape * cellW + (cellW - img.paddedW) / 2, oy = relief * cellH + (cellH - img.paddedH) / 2;
      for (int y = 0; y < img.paddedH; ++y)
        for (int x = 0; x < img.paddedW; ++x) {
          uint32_t& out = sheet[static_cast<size_t>(oy + y) * sheetW + static_cast<size_t>(ox + x)];
          // The shadow goes down first and the button over it, so the button hides the shadow
          // wherever its coverage is full.
          out = wg::BlendRgb(out, img.shadowColour, img.shadowMask[static_cast<size_t>(y) * img.paddedW + x]);
          // Position inside the button, which starts at buttonX, buttonY in the padded picture.
          // With buttonX at 5, x = 4 gives -1 and shows shadow only, and x = 5 is the button's
          // first column.
          const int bx = x - img.buttonX, by = y - img.buttonY;
          if (bx >= 0 && by >= 0 && bx < img.w && by < img.h) {
            const size_t i = static_cast<size_t>(by) * img.w + static_cast<size_t>(bx);
            out = wg::BlendRgb(out, img.colour[i], img.coverage[i]);
          }
        }
    }
  }
  std::string error;
  if (!WriteRgbaPng(argv[0], sheetW, sheetH, sheet, alpha, error)) {
    std::fprintf(stderr, "vnbtool sheet: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

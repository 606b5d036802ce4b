#pragma once
// The complete description of one button design: 944 bytes, 236 four-byte little-endian
// fields, no pointers. Stored byte for byte in documents, templates and the undo history and
// compared word for word. Text fields are single-byte Windows-1252.
//
// Readers treat the block as plain data: nothing here is clamped or validated. The renderer
// and the text layer work on a clamped copy; the stored block stays as read.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "common/hsl_color.h"
#include "common/pixel.h"

static_assert(std::endian::native == std::endian::little,
              "ButtonParams is stored as its in-memory bytes");

namespace btnforge {

using wg::ColorRef;
using wg::HslColor;

// Caption, navbar labels and font of the button (652 bytes).
struct TextParams {
  char text[99];     // caption, NUL-terminated, at most 98 characters, lines split by CR LF
  char labels[495];  // navbar labels, NUL-terminated one after another; an empty one ends them
  char face[34];     // TrueType face name, NUL-terminated (at most 31 characters)
  int32_t style;     // 0 regular, 1 italic, 2 bold, 3 bold italic
  int32_t renderMode;  // 0 antialiased (drawn at 4x and reduced), 1 crisp
  int32_t pointSize;   // 5..48
  HslColor color;
};

// A drop shadow: used for the button and for the text (28 bytes).
struct ShadowParams {
  int32_t on;
  HslColor color;
  float x;     // 0..1; 0.5 = no horizontal offset
  float y;     // 0..1; 0.5 = no vertical offset
  float blur;  // 0..1
};

struct ButtonParams {
  // Image group (fields 0-7).
  int32_t autoSize;     // flag: size follows the text plus twice the margins
  int32_t width;        // 3..1000
  int32_t height;       // 3..1000
  ColorRef background;  // 0x00BBGGRR
  int32_t alignH;       // 0 left, 1 centre, 2 right
  int32_t alignV;       // 0 top, 1 centre, 2 bottom
  int32_t marginH;      // left/right text margin 0..100
  int32_t marginV;      // top/bottom text margin 0..100

  // Lighting group (fields 8-23).
  HslColor light1Color;
  HslColor light2Color;
  HslColor selfIllumColor;  // added to every lit pixel
  float light1Rotate;       // 0..1; angle = value * 2pi - pi
  float light1FrontBack;    // 0..1; elevation = value * 2pi - pi
  float light2Rotate;
  float light2FrontBack;
  int32_t light1On;
  int32_t light2On;
  int32_t selfIllumOn;

  // Text group (fields 24-186).
  TextParams text;

  // Deformation group (fields 187-197).
  int32_t deformPreset;  // 0..7; 7 = custom
  int32_t depthV;        // vertical depth 1..50
  int32_t depthH;        // horizontal depth 1..50
  int32_t extrudeH;      // flag: profile across each row
  int32_t extrudeV;      // flag: profile across each column
  int32_t splitH;        // flag: groove in the horizontal profile
  int32_t splitV;
  float splitPosH;       // 0..1
  float splitPosV;       // 0..1
  int32_t profileMethodH;  // 0 or 1
  int32_t profileMethodV;

  // Material group (fields 198-205).
  int32_t materialPreset;       // 0..4; 4 = custom
  float materialReserved[3];    // always 1.0; nothing reads them
  int32_t shininess;            // 0..100; specular exponent = shininess + 2
  int32_t highlight;            // 0..100; specular colour = strength * 0.1 per channel
  int32_t materialReserved2[2];  // always 0

  // Borders group (fields 206-211).
  int32_t bevelLeft;    // flags
  int32_t bevelRight;
  int32_t bevelTop;
  int32_t bevelBottom;
  int32_t borderShape;  // 0..5 profile type (others act as 3)
  float borderWidth;    // 0..1

  // Shape group (fields 212-215).
  int32_t shapeType;  // 0..10 (others give the ellipse)
  int32_t mirrorH;    // flag: x becomes width - x
  int32_t mirrorV;    // flag: y becomes height - y
  int32_t sharpness;  // 0..100

  // Shadows (fields 216-222 and 223-229).
  ShadowParams buttonShadow;
  ShadowParams textShadow;

  // Texture group (fields 230-235).
  int32_t textureBlend;    // 0 none, 1 multiply, 2 add, 3 maximum, 4 subtract
  int32_t textureGroup;    // 0..3
  int32_t textureTile;     // 0..9 within the group
  float textureOpacity;    // 0..1
  int32_t textureColumn;   // 0..63 texture column at the button's left edge
  int32_t textureRow;      // 0..63 texture row at the button's top edge
};

inline constexpr size_t kButtonParamsSize = 944;
inline constexpr size_t kButtonParamsWords = kButtonParamsSize / 4;

// Two blocks are equal when all 236 words are equal (floats compare as bits).
inline bool operator==(const ButtonParams& a, const ButtonParams& b) {
  return std::memcmp(&a, &b, sizeof(ButtonParams)) == 0;
}
inline bool operator!=(const ButtonParams& a, const ButtonParams& b) { return !(a == b); }

static_assert(sizeof(HslColor) == 12 && offsetof(HslColor, h) == 0 && offsetof(HslColor, s) == 4 &&
              offsetof(HslColor, l) == 8);

static_assert(sizeof(TextParams) == 652);
static_assert(offsetof(TextParams, text) == 0);
static_assert(offsetof(TextParams, labels) == 99);
static_assert(offsetof(TextParams, face) == 594);
static_assert(offsetof(TextParams, style) == 628);
static_assert(offsetof(TextParams, renderMode) == 632);
static_assert(offsetof(TextParams, pointSize) == 636);
static_assert(offsetof(TextParams, color) == 640);

static_assert(sizeof(ShadowParams) == 28);
static_assert(offsetof(ShadowParams, on) == 0);
static_assert(offsetof(ShadowParams, color) == 4);
static_assert(offsetof(ShadowParams, x) == 16);
static_assert(offsetof(ShadowParams, y) == 20);
static_assert(offsetof(ShadowParams, blur) == 24);

static_assert(sizeof(ButtonParams) == kButtonParamsSize);
static_assert(std::is_trivially_copyable_v<ButtonParams> && std::is_standard_layout_v<ButtonParams>);
static_assert(offsetof(ButtonParams, autoSize) == 0);
static_assert(offsetof(ButtonParams, width) == 4);
static_assert(offsetof(ButtonParams, height) == 8);
static_assert(offsetof(ButtonParams, background) == 12);
static_assert(offsetof(ButtonParams, alignH) == 16);
static_assert(offsetof(ButtonParams, alignV) == 20);
static_assert(offsetof(ButtonParams, marginH) == 24);
static_assert(offsetof(ButtonParams, marginV) == 28);
static_assert(offsetof(ButtonParams, light1Color) == 32);
static_assert(offsetof(ButtonParams, light2Color) == 44);
static_assert(offsetof(ButtonParams, selfIllumColor) == 56);
static_assert(offsetof(ButtonParams, light1Rotate) == 68);
static_assert(offsetof(ButtonParams, light1FrontBack) == 72);
static_assert(offsetof(ButtonParams, light2Rotate) == 76);
static_assert(offsetof(ButtonParams, light2FrontBack) == 80);
static_assert(offsetof(ButtonParams, light1On) == 84);
static_assert(offsetof(ButtonParams, light2On) == 88);
static_assert(offsetof(ButtonParams, selfIllumOn) == 92);
static_assert(offsetof(ButtonParams, text) == 96);
static_assert(offsetof(ButtonParams, text.labels) == 195);
static_assert(offsetof(ButtonParams, text.face) == 690);
static_assert(offsetof(ButtonParams, text.style) == 724);
static_assert(offsetof(ButtonParams, text.renderMode) == 728);
static_assert(offsetof(ButtonParams, text.pointSize) == 732);
static_assert(offsetof(ButtonParams, text.color) == 736);
static_assert(offsetof(ButtonParams, deformPreset) == 748);
static_assert(offsetof(ButtonParams, depthV) == 752);
static_assert(offsetof(ButtonParams, depthH) == 756);
static_assert(offsetof(ButtonParams, extrudeH) == 760);
static_assert(offsetof(ButtonParams, extrudeV) == 764);
static_assert(offsetof(ButtonParams, splitH) == 768);
static_assert(offsetof(ButtonParams, splitV) == 772);
static_assert(offsetof(ButtonParams, splitPosH) == 776);
static_assert(offsetof(ButtonParams, splitPosV) == 780);
static_assert(offsetof(ButtonParams, profileMethodH) == 784);
static_assert(offsetof(ButtonParams, profileMethodV) == 788);
static_assert(offsetof(ButtonParams, materialPreset) == 792);
static_assert(offsetof(ButtonParams, materialReserved) == 796);
static_assert(offsetof(ButtonParams, shininess) == 808);
static_assert(offsetof(ButtonParams, highlight) == 812);
static_assert(offsetof(ButtonParams, materialReserved2) == 816);
static_assert(offsetof(ButtonParams, bevelLeft) == 824);
static_assert(offsetof(ButtonParams, bevelRight) == 828);
static_assert(offsetof(ButtonParams, bevelTop) == 832);
static_assert(offsetof(ButtonParams, bevelBottom) == 836);
static_assert(offsetof(ButtonParams, borderShape) == 840);
static_assert(offsetof(ButtonParams, borderWidth) == 844);
static_assert(offsetof(ButtonParams, shapeType) == 848);
static_assert(offsetof(ButtonParams, mirrorH) == 852);
static_assert(offsetof(ButtonParams, mirrorV) == 856);
static_assert(offsetof(ButtonParams, sharpness) == 860);
static_assert(offsetof(ButtonParams, buttonShadow) == 864);
static_assert(offsetof(ButtonParams, textShadow) == 892);
static_assert(offsetof(ButtonParams, textureBlend) == 920);
static_assert(offsetof(ButtonParams, textureGroup) == 924);
static_assert(offsetof(ButtonParams, textureTile) == 928);
static_assert(offsetof(ButtonParams, textureOpacity) == 932);
static_assert(offsetof(ButtonParams, textureColumn) == 936);
static_assert(offsetof(ButtonParams, textureRow) == 940);

}  // namespace btnforge

#include "btnforge/model/button_params_fields.h"

#include <cmath>
#include <cstddef>
#include <cstring>

namespace btnforge {

namespace {

#define WG_FIELD(member, kind, name) \
  ParamField{offsetof(ButtonParams, member), sizeof(ButtonParams::member), FieldKind::kind, name}
#define WG_HSL(member, name)                                                        \
  ParamField{offsetof(ButtonParams, member) + 0, 4, FieldKind::Float, name ".h"},   \
      ParamField{offsetof(ButtonParams, member) + 4, 4, FieldKind::Float, name ".s"}, \
      ParamField{offsetof(ButtonParams, member) + 8, 4, FieldKind::Float, name ".l"}
#define WG_SHADOW(member, name)                                                          \
  WG_FIELD(member.on, Int, name ".on"), WG_HSL(member.color, name ".color"),            \
      WG_FIELD(member.x, Float, name ".x"), WG_FIELD(member.y, Float, name ".y"),       \
      WG_FIELD(member.blur, Float, name ".blur")

// clang-format off
constexpr ParamField kFields[] = {
    WG_FIELD(autoSize, Int, "image.auto_size"),
    WG_FIELD(width, Int, "image.width"),
    WG_FIELD(height, Int, "image.height"),
    WG_FIELD(background, ColorRef, "image.background"),
    WG_FIELD(alignH, Int, "image.align_h"),
    WG_FIELD(alignV, Int, "image.align_v"),
    WG_FIELD(marginH, Int, "image.margin_h"),
    WG_FIELD(marginV, Int, "image.margin_v"),

    WG_HSL(light1Color, "light1.color"),
    WG_HSL(light2Color, "light2.color"),
    WG_HSL(selfIllumColor, "self_illum.color"),
    WG_FIELD(light1Rotate, Float, "light1.rotate"),
    WG_FIELD(light1FrontBack, Float, "light1.front_back"),
    WG_FIELD(light2Rotate, Float, "light2.rotate"),
    WG_FIELD(light2FrontBack, Float, "light2.front_back"),
    WG_FIELD(light1On, Int, "light1.on"),
    WG_FIELD(light2On, Int, "light2.on"),
    WG_FIELD(selfIllumOn, Int, "self_illum.on"),

    WG_FIELD(text.text, Text, "text.caption"),
    WG_FIELD(text.labels, Text, "text.labels"),
    WG_FIELD(text.face, Text, "text.face"),
    WG_FIELD(text.style, Int, "text.style"),
    WG_FIELD(text.renderMode, Int, "text.render_mode"),
    WG_FIELD(text.pointSize, Int, "text.point_size"),
    WG_HSL(text.color, "text.color"),

    WG_FIELD(deformPreset, Int, "deform.preset"),
    WG_FIELD(depthV, Int, "deform.depth_v"),
    WG_FIELD(depthH, Int, "deform.depth_h"),
    WG_FIELD(extrudeH, Int, "deform.extrude_h"),
    WG_FIELD(extrudeV, Int, "deform.extrude_v"),
    WG_FIELD(splitH, Int, "deform.split_h"),
    WG_FIELD(splitV, Int, "deform.split_v"),
    WG_FIELD(splitPosH, Float, "deform.split_pos_h"),
    WG_FIELD(splitPosV, Float, "deform.split_pos_v"),
    WG_FIELD(profileMethodH, Int, "deform.method_h"),
    WG_FIELD(profileMethodV, Int, "deform.method_v"),

    WG_FIELD(materialPreset, Int, "material.preset"),
    ParamField{offsetof(ButtonParams, materialReserved) + 0, 4, FieldKind::Float, "material.reserved0"},
    ParamField{offsetof(ButtonParams, materialReserved) + 4, 4, FieldKind::Float, "material.reserved1"},
    ParamField{offsetof(ButtonParams, materialReserved) + 8, 4, FieldKind::Float, "material.reserved2"},
    WG_FIELD(shininess, Int, "material.shininess"),
    WG_FIELD(highlight, Int, "material.highlight"),
    ParamField{offsetof(ButtonParams, materialReserved2) + 0, 4, FieldKind::Int, "material.reserved3"},
    ParamField{offsetof(ButtonParams, materialReserved2) + 4, 4, FieldKind::Int, "material.reserved4"},

    WG_FIELD(bevelLeft, Int, "border.left"),
    WG_FIELD(bevelRight, Int, "border.right"),
    WG_FIELD(bevelTop, Int, "border.top"),
    WG_FIELD(bevelBottom, Int, "border.bottom"),
    WG_FIELD(borderShape, Int, "border.shape"),
    WG_FIELD(borderWidth, Float, "border.width"),

    WG_FIELD(shapeType, Int, "shape.type"),
    WG_FIELD(mirrorH, Int, "shape.mirror_h"),
    WG_FIELD(mirrorV, Int, "shape.mirror_v"),
    WG_FIELD(sharpness, Int, "shape.sharpness"),

    WG_SHADOW(buttonShadow, "button_shadow"),
    WG_SHADOW(textShadow, "text_shadow"),

    WG_FIELD(textureBlend, Int, "texture.blend"),
    WG_FIELD(textureGroup, Int, "texture.group"),
    WG_FIELD(textureTile, Int, "texture.tile"),
    WG_FIELD(textureOpacity, Float, "texture.opacity"),
    WG_FIELD(textureColumn, Int, "texture.column"),
    WG_FIELD(textureRow, Int, "texture.row"),
};
// clang-format on

#undef WG_SHADOW
#undef WG_HSL
#undef WG_FIELD

// The table covers the block without gaps or overlaps.
constexpr bool Contiguous() {
  size_t next = 0;
  for (const ParamField& f : kFields) {
    if (f.offset != next) {
      return false;
    }
    next += f.size;
  }
  return next == sizeof(ButtonParams);
}
static_assert(Contiguous());

}  // namespace

std::span<const ParamField> ButtonParamFields() { return kFields; }

int ZeroNonFiniteFloats(ButtonParams& p) {
  auto* bytes = reinterpret_cast<unsigned char*>(&p);
  int replaced = 0;
  for (const ParamField& f : kFields) {
    if (f.kind != FieldKind::Float) {
      continue;
    }
    float v;
    std::memcpy(&v, bytes + f.offset, sizeof v);
    if (!std::isfinite(v)) {
      std::memset(bytes + f.offset, 0, sizeof v);
      ++replaced;
    }
  }
  return replaced;
}

}  // namespace btnforge

/*
 * Keeps one constexpr table whose rows cover ButtonParams from its first byte to its last, and
 * serves it whole, by group, or as a walk over its float parts. A row ties a key and a place in
 * the block to a range, a default, a read-back policy and a group. Two orders matter: rows follow
 * the block's layout, which is checked at compile time, and rows of one group stand together,
 * because the group lookup returns a single unbroken run. The spans handed out point into the
 * table itself.
 */
#include "btnforge/model/button_params_fields.h"

#include <cmath>
#include <cstddef>
#include <cstring>

namespace btnforge {

namespace {

using wg::ColorRefField;
using wg::FieldDesc;
using wg::FlagField;
using wg::FloatField;
using wg::HslField;
using wg::IntField;
using wg::OutOfRange;
using wg::TextField;

using P = ButtonParams;
// Fixes the record type so that a row names only the member, which may be nested (text.face) or an
// array element (materialReserved[0]). It is undefined again right after the table.
#define AT(member) WG_FIELD_AT(P, member)

// For fields where a value above the range becomes the maximum: a shininess of 150 is stored as
// 100, a texture column of 64 as 63. The policy is separate from Copy(), which marks the field for
// the renderer's clamped copy; the texture column and row have this policy without that mark.
constexpr OutOfRange kClampTop = OutOfRange::ClampTop;
// For the two depths: a value outside 1..50 leaves the stored one alone, so a depth of 30 is still
// 30 after a read-back of 0 or 51.
constexpr OutOfRange kKeepOld = OutOfRange::KeepOld;

// clang-format off
constexpr FieldDesc kFields[] = {
    FlagField("image.auto_size", AT(autoSize), 0).In("image"),
    IntField("image.width", AT(width), 3, 1000, 120).Clamped().In("image"),
    IntField("image.height", AT(height), 3, 1000, 32).Clamped().In("image"),
    ColorRefField("image.background", AT(background), 0xFFFFFF).In("image"),
    IntField("image.align_h", AT(alignH), 0, 2, 1).In("image"),
    IntField("image.align_v", AT(alignV), 0, 2, 1).In("image"),
    IntField("image.margin_h", AT(marginH), 0, 100, 10).Copy().In("image"),
    IntField("image.margin_v", AT(marginV), 0, 100, 4).Copy().In("image"),

    HslField("light1.color", AT(light1Color), {145, 220, 115}).In("lighting"),
    HslField("light2.color", AT(light2Color), {140, 120, 90}).In("lighting"),
    HslField("self_illum.color", AT(selfIllumColor), {150, 220, 35}).In("lighting"),
    FloatField("light1.rotate", AT(light1Rotate), 0, 1, 0.375).Copy().In("lighting"),
    FloatField("light1.front_back", AT(light1FrontBack), 0, 1, 0.6).Copy().In("lighting"),
    FloatField("light2.rotate", AT(light2Rotate), 0, 1, 0.875).Copy().In("lighting"),
    FloatField("light2.front_back", AT(light2FrontBack), 0, 1, 0.4).Copy().In("lighting"),
    FlagField("light1.on", AT(light1On), 1).In("lighting"),
    FlagField("light2.on", AT(light2On), 1).In("lighting"),
    FlagField("self_illum.on", AT(selfIllumOn), 1).In("lighting"),

    TextField("text.caption", AT(text.text), "your text").Copy().In("text"),
    TextField("text.labels", AT(text.labels), "").Copy().In("text"),
    TextField("text.face", AT(text.face), "Liberation Sans").Copy().In("text"),
    IntField("text.style", AT(text.style), 0, 3, 2).Policy(OutOfRange::Zero).In("text"),
    IntField("text.render_mode", AT(text.renderMode), 0, 1, 0).In("text"),
    IntField("text.point_size", AT(text.pointSize), 5, 48, 10).Clamped().In("text"),
    HslField("text.color", AT(text.color), {0, 0, 240}).In("text"),

    IntField("deform.preset", AT(deformPreset), 0, 7, 2).In("deformation"),
    IntField("deform.depth_v", AT(depthV), 1, 50, 30).Policy(kKeepOld).Copy().In("deformation"),
    IntField("deform.depth_h", AT(depthH), 1, 50, 10).Policy(kKeepOld).Copy().In("deformation"),
    FlagField("deform.extrude_h", AT(extrudeH), 0).In("deformation"),
    FlagField("deform.extrude_v", AT(extrudeV), 1).In("deformation"),
    FlagField("deform.split_h", AT(splitH), 0).In("deformation"),
    FlagField("deform.split_v", AT(splitV), 0).In("deformation"),
    FloatField("deform.split_pos_h", AT(splitPosH), 0, 1, 0.5).Copy().In("deformation"),
    FloatField("deform.split_pos_v", AT(splitPosV), 0, 1, 0.5).Copy().In("deformation"),
    IntField("deform.method_h", AT(profileMethodH), 0, 1, 0).In("deformation"),
    IntField("deform.method_v", AT(profileMethodV), 0, 1, 0).In("deformation"),

    IntField("material.preset", AT(materialPreset), 0, 4, 0).In("material"),
    FloatField("material.reserved0", AT(materialReserved[0]), 1, 1, 1).In("material"),
    FloatField("material.reserved1", AT(materialReserved[1]), 1, 1, 1).In("material"),
    FloatField("material.reserved2", AT(materialReserved[2]), 1, 1, 1).In("material"),
    IntField("material.shininess", AT(shininess), 0, 100, 20).Policy(kClampTop).Copy().In("material"),
    IntField("material.highlight", AT(highlight), 0, 100, 20).Policy(kClampTop).Copy().In("material"),
    IntField("material.reserved3", AT(materialReserved2[0]), 0, 0, 0).In("material"),
    IntField("material.reserved4", AT(materialReserved2[1]), 0, 0, 0).In("material"),

    FlagField("border.left", AT(bevelLeft), 1).In("borders"),
    FlagField("border.right", AT(bevelRight), 1).In("borders"),
    FlagField("border.top", AT(bevelTop), 1).In("borders"),
    FlagField("border.bottom", AT(bevelBottom), 1).In("borders"),
    IntField("border.shape", AT(borderShape), 0, 5, 2).In("borders"),
    FloatField("border.width", AT(borderWidth), 0, 1, 0.3).Copy().In("borders"),

    IntField("shape.type", AT(shapeType), 0, 10, 2).In("shape"),
    FlagField("shape.mirror_h", AT(mirrorH), 0).In("shape"),
    FlagField("shape.mirror_v", AT(mirrorV), 0).In("shape"),
    IntField("shape.sharpness", AT(sharpness), 0, 100, 0).Policy(kClampTop).Copy().In("shape"),

    FlagField("button_shadow.on", AT(buttonShadow.on), 1).In("shadow"),
    HslField("button_shadow.color", AT(buttonShadow.color), {160, 0, 60}).In("shadow"),
    FloatField("button_shadow.x", AT(buttonShadow.x), 0, 1, 0.6).Copy().In("shadow"),
    FloatField("button_shadow.y", AT(buttonShadow.y), 0, 1, 0.65).Copy().In("shadow"),
    FloatField("button_shadow.blur", AT(buttonShadow.blur), 0, 1, 0.5).Copy().In("shadow"),
    FlagField("text_shadow.on", AT(textShadow.on), 1).In("shadow"),
    HslField("text_shadow.color", AT(textShadow.color), {150, 220, 25}).In("shadow"),
    FloatField("text_shadow.x", AT(textShadow.x), 0, 1, 0.55).Copy().In("shadow"),
    FloatField("text_shadow.y", AT(textShadow.y), 0, 1, 0.55).Copy().In("shadow"),
    FloatField("text_shadow.blur", AT(textShadow.blur), 0, 1, 0.3).Copy().In("shadow"),

    IntField("texture.blend", AT(textureBlend), 0, 4, 0).In("texture"),
    IntField("texture.group", AT(textureGroup), 0, 3, 0).In("texture"),
    IntField("texture.tile", AT(textureTile), 0, 9, 0).In("texture"),
    FloatField("texture.opacity", AT(textureOpacity), 0, 1, 0.5).Copy().In("texture"),
    IntField("texture.column", AT(textureColumn), 0, 63, 0).Policy(kClampTop).In("texture"),
    IntField("texture.row", AT(textureRow), 0, 63, 0).Policy(kClampTop).In("texture"),
};
// clang-format on

#undef AT

// A member added to the block without its row, or a row out of order, stops the build here. This
// works only while the table stays constexpr.
static_assert(wg::CoversRecord(kFields, sizeof(ButtonParams)), "the table lists every byte of the block in order");

}  // namespace

// The table has static storage, so callers may keep the span and pointers to its rows for the life
// of the program.
std::span<const FieldDesc> ButtonParamFields() { return kFields; }

// Finds the first row of the group, then extends to the last one that follows without a break.
// "image" gives the first 8 rows. The text must match the row's group exactly, case included.
std::span<const FieldDesc> ButtonParamGroup(std::string_view group) {
  const FieldDesc* begin = std::begin(kFields);
  while (begin != std::end(kFields) && begin->group != group) ++begin;
  // For an unknown group begin is already at the table's end, so this loop does not run and the
  // result is an empty span.
  const FieldDesc* end = begin;
  while (end != std::end(kFields) && end->group == group) ++end;
  return {begin, end};
}

// Walks parts rather than fields, so the hue, saturation and lightness of each HslColor are tested
// one by one. A block with a NaN hue in light1Color and an infinite borderWidth returns 2.
int ZeroNonFiniteFloats(ButtonParams& p) {
  int replaced = 0;
  wg::ForEachPart(kFields, [&](const wg::FieldPart& part) {
    // The kind test comes first: integer and text parts are skipped without being read as numbers.
    if (part.kind == wg::FieldKind::Float && !std::isfinite(wg::GetNumber(&p, part.offset, part.kind))) {
      // Writes plain 0, not the field's default: a NaN splitPosH becomes 0, not 0.5. Finite values
      // outside the range are left as they are.
      wg::SetNumber(&p, part.offset, part.kind, 0);
      ++replaced;
    }
  });
  return replaced;
}

}  // namespace btnforge

/*
 * Checks the field table from three sides: its structure, the ranges and policies of selected
 * fields, and its defaults against the default template on disk. The expected ranges are written
 * out a second time here, so a deliberate change to a range or policy in the table must be
 * repeated in this file. The defaults test reads the template below the source directory and so
 * depends on the environment or the working directory.
 */
#include "btnforge/model/button_params_fields.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "btnforge/model/app_directory.h"
#include "btnforge/model/button_document.h"

namespace btnforge {
namespace {

using wg::FieldDesc;
using wg::OutOfRange;

// A missing key is recorded as a failure but does not stop the test. The first row is returned so
// that the reference stays valid, and the checks that follow then compare against image.auto_size.
const FieldDesc& Field(const std::string& key) {
  for (const FieldDesc& f : ButtonParamFields()) {
    if (key == f.key) return f;
  }
  ADD_FAILURE() << "no field " << key;
  return ButtonParamFields()[0];
}

TEST(ButtonParamFields, TableIsSound) {
  EXPECT_EQ(wg::CheckFields(ButtonParamFields(), sizeof(ButtonParams)), "");
  EXPECT_TRUE(wg::CoversRecord(ButtonParamFields(), sizeof(ButtonParams)));
  // ButtonParamGroup returns only the first run of a group, so the sizes add up to the 70 rows
  // only if no group is split. A shadow row placed after the texture rows would leave the sum one
  // short.
  size_t grouped = 0;
  for (const char* g : {"image", "lighting", "text", "deformation", "material", "borders", "shape", "shadow", "texture"}) {
    EXPECT_FALSE(ButtonParamGroup(g).empty()) << g;
    grouped += ButtonParamGroup(g).size();
  }
  EXPECT_EQ(grouped, ButtonParamFields().size()) << "every field in one run of its group";
}

// The ranges of the block and what a tool window's read-back does with a value outside them.
TEST(ButtonParamFields, RangesAndReadBackPolicies) {
  struct Expect {
    double min, max;
    OutOfRange policy;
    // Independent of the policy: image.margin_h accepts any read-back yet is clamped for the
    // renderer, while text.style has a policy but no clamped copy.
    bool clampedCopy;
  };
  const auto A = OutOfRange::Accept, C = OutOfRange::Clamp, T = OutOfRange::ClampTop, K = OutOfRange::KeepOld,
             Z = OutOfRange::Zero;
  const std::map<std::string, Expect> expected = {
      {"image.width", {3, 1000, C, true}},         {"image.height", {3, 1000, C, true}},
      {"image.align_h", {0, 2, A, false}},         {"image.align_v", {0, 2, A, false}},
      {"image.margin_h", {0, 100, A, true}},       {"image.margin_v", {0, 100, A, true}},
      {"light1.rotate", {0, 1, A, true}},          {"light2.front_back", {0, 1, A, true}},
      {"text.style", {0, 3, Z, false}},            {"text.render_mode", {0, 1, A, false}},
      {"text.point_size", {5, 48, C, true}},       {"deform.preset", {0, 7, A, false}},
      {"deform.depth_v", {1, 50, K, true}},        {"deform.depth_h", {1, 50, K, true}},
      {"deform.split_pos_h", {0, 1, A, true}},     {"deform.method_v", {0, 1, A, false}},
      {"material.preset", {0, 4, A, false}},       {"material.reserved1", {1, 1, A, false}},
      {"material.shininess", {0, 100, T, true}},   {"material.highlight", {0, 100, T, true}},
      {"material.reserved4", {0, 0, A, false}},    {"border.shape", {0, 5, A, false}},
      {"border.width", {0, 1, A, true}},           {"shape.type", {0, 10, A, false}},
      {"shape.sharpness", {0, 100, T, true}},      {"button_shadow.blur", {0, 1, A, true}},
      {"text_shadow.x", {0, 1, A, true}},          {"texture.blend", {0, 4, A, false}},
      {"texture.group", {0, 3, A, false}},         {"texture.tile", {0, 9, A, false}},
      {"texture.opacity", {0, 1, A, true}},        {"texture.column", {0, 63, T, false}},
      {"texture.row", {0, 63, T, false}},
  };
  for (const auto& [key, e] : expected) {
    const FieldDesc& f = Field(key);
    EXPECT_TRUE(f.ranged) << key;
    EXPECT_EQ(f.min, e.min) << key;
    EXPECT_EQ(f.max, e.max) << key;
    EXPECT_EQ(f.policy, e.policy) << key;
    EXPECT_EQ(f.clampedCopy, e.clampedCopy) << key;
  }
  // Read-backs as the windows do them: a typed shininess of 150, a depth of 0 or 51, a style of 9.
  ButtonParams p{};
  // A starting value of 30 tells keeping apart from the other policies, which would leave 0, 1, 50
  // or the typed value.
  p.depthV = 30;
  wg::StoreNumber(&p, Field("material.shininess"), 150);
  wg::StoreNumber(&p, Field("deform.depth_v"), 0);
  wg::StoreNumber(&p, Field("deform.depth_v"), 51);
  wg::StoreNumber(&p, Field("text.style"), 9);
  wg::StoreNumber(&p, Field("texture.column"), 64);
  EXPECT_EQ(p.shininess, 100);
  EXPECT_EQ(p.depthV, 30);
  EXPECT_EQ(p.text.style, 0);
  EXPECT_EQ(p.textureColumn, 63);
}

// The defaults are the values of a new design: the default template with the caption "your text".
TEST(ButtonParamFields, DefaultsAreTheNewDesign) {
  // Without the variable the path is relative to the working directory, two levels up.
  const char* src = std::getenv("WG_SOURCE_DIR");
  ButtonParams fromTemplate{};
  // Stops here on a failed read; otherwise the defaults would be compared with a zeroed block.
  ASSERT_EQ(ReadTemplateFile(DefaultTemplatePath(std::string(src ? src : "../..") + "/data"), fromTemplate).status,
            TemplateStatus::Ok);
  // strcpy writes just 10 bytes, and the comparison below covers the whole 99-byte field, so the
  // rest of the template's caption must be cleared first.
  std::memset(fromTemplate.text.text, 0, sizeof fromTemplate.text.text);
  std::strcpy(fromTemplate.text.text, "your text");
  ButtonParams defaults;
  // The fill makes a part that SetDefaults leaves unwritten show up as a difference, where a
  // zeroed block would hide it for fields whose default is 0.
  std::memset(static_cast<void*>(&defaults), 0xAB, sizeof defaults);
  wg::SetDefaults(&defaults, ButtonParamFields());
  // Comparing by part lets a failure name the key. Floats are compared as bits, as in the block's
  // own operator==.
  wg::ForEachPart(ButtonParamFields(), [&](const wg::FieldPart& part) {
    EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(&defaults) + part.offset,
                          reinterpret_cast<const char*>(&fromTemplate) + part.offset, part.size),
              0)
        << part.key;
  });
}

}  // namespace
}  // namespace btnforge

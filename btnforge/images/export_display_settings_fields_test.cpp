/*
 * Checks the field table against the record it describes: layout, count, defaults, ranges and the
 * policy of flags. Defaults are stated both in the table and in the record's initialisers, so the
 * test fails when one is edited alone.
 */
#include "btnforge/images/export_display_settings_fields.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace btnforge {
namespace {

TEST(ExportDisplaySettingsFields, TableMatchesTheRecord) {
  const auto fields = ExportDisplaySettingsFields();
  EXPECT_EQ(wg::CheckFields(fields, sizeof(ExportDisplaySettings)), "");
  EXPECT_EQ(fields.size(), 15u);

  // The defaults are those of the record itself.
  ExportDisplaySettings fromTable;
  // These values differ from the defaults 90 and 2, so a table entry that SetDefaults failed to
  // apply would show up in the loop.
  fromTable.jpg_q = fromTable.dis_d = -7;
  fromTable.exp_f = "x";
  wg::SetDefaults(&fromTable, fields);
  const ExportDisplaySettings record;
  for (const wg::FieldDesc& f : fields) {
    if (f.kind == wg::FieldKind::String) {
      EXPECT_EQ(wg::GetText(&fromTable, f), wg::GetText(&record, f)) << f.key;
    } else {
      EXPECT_EQ(wg::GetNumber(&fromTable, f), wg::GetNumber(&record, f)) << f.key;
    }
  }

  const std::map<std::string, std::pair<double, double>> ranges = {
      {"jpg_q", {0, 100}}, {"gif_c", {0, 3}}, {"png_bit", {0, 2}}, {"exp_t", {1, 6}}, {"dis_d", {0, 2}},
  };
  for (const wg::FieldDesc& f : fields) {
    if (f.kind == wg::FieldKind::Flag) {
      // Clamping turns a stored 5 into 1.
      EXPECT_EQ(f.policy, wg::OutOfRange::Clamp) << f.key << " is read back as 0 or 1";
    } else if (ranges.count(f.key) != 0) {
      EXPECT_EQ(f.min, ranges.at(f.key).first) << f.key;
      EXPECT_EQ(f.max, ranges.at(f.key).second) << f.key;
    }
  }
}

}  // namespace
}  // namespace btnforge

/*
 * Holds the field tables against the records they describe. CheckTable takes a new record and a
 * list of expected ranges, and checks the table's layout, its ranges and its defaults. The ranges
 * are written out again here, so a change to a table has to be repeated in this test. The layer
 * record comes from LayerSet::AddLayer, which ties the fresh layer to its table as well.
 */
#include "barsmith/movie/record_fields.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "barsmith/movie/layer_set.h"

namespace barsmith {
namespace {

using Ranges = std::map<std::string, std::pair<double, double>>;

// Every table is sound, its ranges are those the forms allow, and its defaults are the
// values of a new record.
template <class Record>
void CheckTable(const Record& fresh, const Ranges& ranges) {
  const auto fields = FieldsOf(fresh);
  EXPECT_EQ(wg::CheckFields(fields, sizeof(Record)), "");
  size_t ranged = 0;
  for (const wg::FieldDesc& f : fields) {
    // Flags, texts, colours and ints without a range are not in the expected list.
    if (f.kind != wg::FieldKind::Int || !f.ranged) continue;
    ++ranged;
    ASSERT_EQ(ranges.count(f.key), 1u) << f.key;
    EXPECT_EQ(f.min, ranges.at(f.key).first) << f.key;
    EXPECT_EQ(f.max, ranges.at(f.key).second) << f.key;
    EXPECT_TRUE(f.clampedCopy) << f.key;
  }
  // Each ranged field was found in the list, so equal counts mean that the list has no entry left
  // over.
  EXPECT_EQ(ranged, ranges.size());
  Record fromTable;
  // A field that SetDefaults missed would keep these bytes and show up in the comparison below.
  std::memset(static_cast<void*>(&fromTable), 0x5A, sizeof fromTable);
  wg::SetDefaults(&fromTable, fields);
  // Comparing raw bytes works because the tables cover each byte of their records, which leaves no
  // padding with chance content.
  EXPECT_EQ(std::memcmp(static_cast<const void*>(&fromTable), static_cast<const void*>(&fresh), sizeof fresh), 0);
}

TEST(RecordFields, TablesMatchTheirRecords) {
  CheckTable(ButtonBlock{}, {{"radius", {0, 100}}, {"ta", {0, 2}}, {"tb", {0, 2}}, {"tc", {0, 2}}, {"td", {0, 2}},
                             {"iw", {0, 1000}}, {"ih", {0, 1000}}});
  CheckTable(EffectBlock{}, {{"fps", {5, 30}}, {"nover", {1, 100}}, {"nout", {1, 100}}, {"btrt", {0, 1}},
                             {"sclt", {0, 2}}, {"post", {0, 1}}});
  CheckTable(BarBlock{}, {{"lm", {0, 1000}}, {"tm", {0, 1000}}, {"rm", {0, 1000}}, {"bm", {0, 1000}}, {"bsp", {0, 100}}});
  CheckTable(TextBlock{}, {{"style", {0, 3}}, {"size", {6, 32}}, {"nclr", {0, 4}}, {"iclr", {0, 100}},
                           {"angle", {0, 360}}, {"dist", {0, 100}}, {"strn", {0, 100}}});

  // A new button layer; a new bar layer swaps the two fill colours.
  LayerSet set;
  // The name must be empty to equal the table's default text; with another name the byte
  // comparison would fail.
  set.AddLayer("", false);
  const Ranges percent = {{"sx", {0, 100}}, {"sy", {0, 100}}, {"ac1", {0, 100}}, {"ac2", {0, 100}},
                          {"asc", {0, 100}}, {"swidth", {0, 100}}, {"fblur", {0, 100}}, {"fstrn", {0, 100}},
                          {"fdist", {0, 100}}, {"fci", {0, 100}}};
  Ranges layer = percent;
  layer.insert({{"dy", {-1000, 1000}}, {"type", {0, 2}}, {"nc1", {0, 4}}, {"nc2", {0, 4}}, {"nsc", {0, 4}},
                {"grot", {0, 360}}, {"gscl", {10, 200}}, {"ftype", {0, 4}}, {"fangle", {0, 360}}, {"fnc", {0, 4}}});
  CheckTable(set.records[0], layer);
  EXPECT_EQ(set.records[0].sx, 100);
  EXPECT_EQ(set.records[0].gscl, 100);
  LayerSet bar;
  bar.AddLayer("", true);
  EXPECT_EQ(bar.records[0].nc1, 2);
  EXPECT_EQ(bar.records[0].nc2, 1);
}

}  // namespace
}  // namespace barsmith

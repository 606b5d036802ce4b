/*
 * Exercises a table of field descriptions against one sample record: storing numbers under the
 * different out-of-range policies, clamping and resetting a record filled with garbage, cutting
 * text, listing the parts with their offsets, and rejecting bad tables. The shared constants
 * describe the members in memory order. Tests that need a variation work on a copy, so the
 * constants stay unchanged and the tests can run in any order.
 */
#include "common/field_desc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace wg {
namespace {

// The members end at byte 30 and 4-byte alignment rounds the size up to 32. The offsets and
// coverage expected below depend on this layout.
struct Rec {
  int32_t n;
  int32_t on;
  float f;
  HslColor c;
  char name[6];
};

const FieldDesc kN = IntField("n", WG_FIELD_AT(Rec, n), 1, 50, 10);
const FieldDesc kFlag = FlagField("on", WG_FIELD_AT(Rec, on), 0);
const FieldDesc kF = FloatField("f", WG_FIELD_AT(Rec, f), 0, 1, 0.5);
const FieldDesc kC = HslField("c", WG_FIELD_AT(Rec, c), {100, 200, 50});
const FieldDesc kName = TextField("name", WG_FIELD_AT(Rec, name), "abc");
const FieldDesc kFields[] = {kN, kFlag, kF, kC, kName};

TEST(FieldDesc, StoringAppliesTheOutOfRangePolicy) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    OutOfRange policy;
    double value;
    double stored;
  };
  // Clamp sends NaN to the lower bound, while ClampTop limits only the upper side and lets 0 and
  // -3 through.
  const Case cases[] = {
      {OutOfRange::Clamp, 0, 1},      {OutOfRange::Clamp, 51, 50},     {OutOfRange::Clamp, nan, 1},
      {OutOfRange::ClampTop, 0, 0},   {OutOfRange::ClampTop, 99, 50},  {OutOfRange::KeepOld, 0, 7},
      {OutOfRange::KeepOld, 51, 7},   {OutOfRange::Zero, 4, 0},        {OutOfRange::Zero, 51, 0},
      {OutOfRange::Accept, 99, 99},   {OutOfRange::Clamp, 25, 25},     {OutOfRange::KeepOld, 50, 50},
      {OutOfRange::ClampTop, -3, -3}, {OutOfRange::Zero, 1, 1},
  };
  for (const Case& c : cases) {
    Rec r{};
    // No case other than KeepOld expects 7, so a kept old value can't be mistaken for a stored
    // one.
    r.n = 7;
    // The Zero cases use the range 1..3, so 4 lies just above the top and 1 is still accepted.
    const FieldDesc f = c.policy == OutOfRange::Zero ? IntField("n", WG_FIELD_AT(Rec, n), 1, 3, 1).Policy(c.policy)
                                                     : kN.Policy(c.policy);
    StoreNumber(&r, f, c.value);
    EXPECT_EQ(r.n, c.stored) << static_cast<int>(c.policy) << " " << c.value;
  }
}

TEST(FieldDesc, FlagsStoreZeroOrOneUnlessAccepted) {
  Rec r{};
  // The result is true when 0 becomes 1 here, and false below when 9 clamps to the 1 already
  // there.
  EXPECT_TRUE(StoreNumber(&r, kFlag.Policy(OutOfRange::Clamp), -5));
  EXPECT_EQ(r.on, 1);
  EXPECT_FALSE(StoreNumber(&r, kFlag.Policy(OutOfRange::Clamp), 9));
  StoreNumber(&r, kFlag, -5);
  EXPECT_EQ(r.on, -5);
}

TEST(FieldDesc, ClampedCopyAndDefaults) {
  Rec r;
  std::memset(static_cast<void*>(&r), 0xFF, sizeof r);  // ints -1, floats NaN, no terminator
  r.n = 1000;
  // One value below the range and two above it, one of them infinite. The float f keeps its NaN
  // and must end at its lower bound, 0.
  r.c = {-4, 1e9f, std::numeric_limits<float>::infinity()};
  for (const FieldDesc& f : kFields) ClampField(&r, f);
  EXPECT_EQ(r.n, 50);
  EXPECT_EQ(r.f, 0.0f);
  EXPECT_EQ(r.c.h, 0.0f);
  EXPECT_EQ(r.c.s, 240.0f);
  EXPECT_EQ(r.c.l, 240.0f);
  EXPECT_EQ(r.name[5], '\0');

  SetDefaults(&r, kFields);
  EXPECT_EQ(r.n, 10);
  EXPECT_EQ(r.on, 0);
  EXPECT_EQ(r.f, 0.5f);
  EXPECT_EQ(r.c.s, 200.0f);
  EXPECT_EQ(GetText(&r, kName), "abc");
  // The six bytes include the terminator, so five characters remain.
  SetText(&r, kName, "longer than six");
  EXPECT_EQ(GetText(&r, kName), "longe");

  std::vector<std::string> keys;
  // The colour is split into three parts of four bytes, each with its own key and offset.
  ForEachPart(kFields, [&](const FieldPart& p) { keys.push_back(p.key + "@" + std::to_string(p.offset)); });
  EXPECT_EQ(keys, (std::vector<std::string>{"n@0", "on@4", "f@8", "c.h@12", "c.s@16", "c.l@20", "name@24"}));
}

TEST(FieldDesc, CheckFindsUnsoundTables) {
  EXPECT_EQ(CheckFields(kFields, sizeof(Rec)), "");
  EXPECT_TRUE(CoversRecord(kFields, 30));
  EXPECT_FALSE(CoversRecord(kFields, sizeof(Rec)));  // two bytes of padding at the end

  FieldDesc overlap = kF;
  overlap.key = "g";
  // Bytes 6 to 9 run into the flag, which occupies 4 to 7.
  overlap.offset = 6;
  FieldDesc outside = kName;
  // 28 plus the six bytes of the text gives 34, past the record's 32.
  outside.offset = 28;
  const FieldDesc badDefault = IntField("d", WG_FIELD_AT(Rec, n), 1, 50, 0);
  const FieldDesc reversed = IntField("d", WG_FIELD_AT(Rec, n), 5, 1, 3);
  FieldDesc badSize = kN;
  badSize.size = 2;
  // Six characters fill the array and leave no room for the terminator.
  const FieldDesc longText = TextField("t", WG_FIELD_AT(Rec, name), "sixsix");
  const std::vector<std::vector<FieldDesc>> broken = {
      {kN, kFlag, overlap}, {outside}, {badDefault}, {reversed}, {badSize}, {longText}, {kN, kN},
  };
  for (const auto& table : broken) EXPECT_NE(CheckFields(table, sizeof(Rec)), "") << table.back().key;
}

}  // namespace
}  // namespace wg

/*
 * Pins the byte layout by comparing written bytes with literal ones and then reading them back.
 * String cases sit on both sides of each prefix limit, and damaged strings must tell a refusal
 * from running out of data.
 */
#include "common/le_archive.h"

#include <gtest/gtest.h>

namespace wg {
namespace {

TEST(LeArchive, NumbersAreLittleEndian) {
  ArchiveWriter w;
  w.U16(0x9837);
  // -2 is 0xFFFFFFFE, stored from its low byte FE upwards; 140.0f has the bits 0x430C0000.
  w.I32(-2);
  w.F32(140.0f);
  EXPECT_EQ(w.Data(), (std::vector<uint8_t>{0x37, 0x98, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x0C, 0x43}));
  ArchiveReader r(w.Data());
  EXPECT_EQ(r.U16(), 0x9837);
  EXPECT_EQ(r.I32(), -2);
  EXPECT_EQ(r.F32(), 140.0f);
  EXPECT_THROW(r.U8(), ArchiveEndOfFile);
}

TEST(LeArchive, StringLengthPrefixes) {
  struct Case {
    size_t length;
    std::vector<uint8_t> prefix;
  } cases[] = {
      {0, {0x00}},
      {254, {0xFE}},
      {255, {0xFF, 0xFF, 0x00}},
      {65533, {0xFF, 0xFD, 0xFF}},
      {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
      {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
  };
  // The last case is 70000 = 0x11170, hence 70 11 01 00 after the three escape bytes.
  for (const auto& c : cases) {
    const std::string s(c.length, 'x');
    ArchiveWriter w;
    w.String(s);
    ASSERT_EQ(w.Data().size(), c.prefix.size() + c.length);
    EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), w.Data().begin())) << c.length;
    ArchiveReader r(w.Data());
    EXPECT_EQ(r.String(1 << 20), s);
    EXPECT_EQ(r.Remaining(), 0u);
  }
}

TEST(LeArchive, BadStringsAreRefusedOrEndTheData) {
  struct Case {
    std::vector<uint8_t> bytes;
    bool refused;  // else: runs out of data
  } cases[] = {
      {{0x05, 'a', 'b'}, false},
      {{0xFF, 0x00}, false},
      {{0xFF, 0xFE, 0xFF, 0x00, 0x00}, true},                   // wide-string marker
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, true},       // 64-bit marker
      {{0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80, 'a'}, true},  // above the cap
      {{0xFF, 0xFF, 0xFF, 0x00, 0x01, 0x00, 0x00, 'a'}, false},
  };
  // The cap is 1 << 20. The length 0x80000000 exceeds it and is refused with one byte left, while
  // 0x100 fits and then runs out.
  for (const auto& c : cases) {
    ArchiveReader r(c.bytes);
    if (c.refused) {
      EXPECT_THROW(r.String(1 << 20), ArchiveRefused);
    } else {
      EXPECT_THROW(r.String(1 << 20), ArchiveEndOfFile);
    }
  }
}

}  // namespace
}  // namespace wg

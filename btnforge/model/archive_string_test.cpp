/*
 * Checks the string reader against the archive writer at the lengths where the prefix changes
 * form, and against hand-made bytes for the wide form and for cut-off data. The bytes left in the
 * reader show that it consumed exactly one string.
 */
#include "btnforge/model/archive_string.h"

#include <gtest/gtest.h>

#include <vector>

namespace btnforge {
namespace {

// The span only borrows the characters, so the string must outlive the reader built on it.
std::span<const uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// 254 is the last one-byte length. 65534 is 0xFFFE, the wide marker, so it has to take the 32-bit
// form; 70000 is 0x11170, stored low byte first.
TEST(ArchiveString, LengthPrefixes) {
  struct Case {
    size_t length;
    std::string prefix;
  } cases[] = {
      {0, std::string("\x00", 1)},
      {254, "\xFE"},
      {255, std::string("\xFF\xFF\x00", 3)},
      {65533, "\xFF\xFD\xFF"},
      {65534, std::string("\xFF\xFF\xFF\xFE\xFF\x00\x00", 7)},
      {70000, std::string("\xFF\xFF\xFF\x70\x11\x01\x00", 7)},
  };
  for (const Case& c : cases) {
    const std::string s(c.length, 'q');
    wg::ArchiveWriter w;
    w.String(s);
    const std::string written(w.Data().begin(), w.Data().end());
    ASSERT_EQ(written.size(), c.prefix.size() + c.length) << c.length;
    EXPECT_EQ(written.substr(0, c.prefix.size()), c.prefix) << c.length;
    wg::ArchiveReader r(w.Data());
    EXPECT_EQ(ReadArchivedString(r), s);
    EXPECT_EQ(r.Remaining(), 0u);
  }
}

TEST(ArchiveString, WideCharactersBecomeCp1252) {
  // 0xFF 0xFFFE marks 16-bit characters; then "é€中" and a surrogate pair (one character).
  const std::string data("\xFF\xFE\xFF\x05\xE9\x00\xAC\x20\x2D\x4E\x3D\xD8\x00\xDE" "x", 15);
  wg::ArchiveReader r(Bytes(data));
  // Five units give four characters: the euro sign maps to 0x80, while the Chinese character and
  // the pair each become one '?'. The trailing "x" stays unread.
  EXPECT_EQ(ReadArchivedString(r), "\xE9\x80??");
  EXPECT_EQ(r.Remaining(), 1u);

  // A long second prefix: 0xFF, then a 16-bit length.
  std::string longer("\xFF\xFE\xFF\xFF\x00\x01", 6);
  // The prefix bytes 00 01 mean 256, so 512 bytes must follow.
  for (int i = 0; i < 256; ++i) {
    longer += std::string("A\x00", 2);
  }
  wg::ArchiveReader r2(Bytes(longer));
  EXPECT_EQ(ReadArchivedString(r2), std::string(256, 'A'));
}

TEST(ArchiveString, TruncatedOrHostileLengthsFail) {
  // Covers a missing prefix, prefixes cut short and texts shorter than promised; the fourth case
  // is a single byte short of 256.
  const std::string cases[] = {
      "",
      "\x05" "abcd",
      "\xFF\x10",
      std::string("\xFF\x00\x01", 3) + std::string(255, 'a'),
      "\xFF\xFF\xFF\xFF\xFF\xFF\xFF" "abc",  // 32-bit length 0xFFFFFFFF
      "\xFF\xFE\xFF\x02" "abc",             // two wide characters need 4 bytes
      "\xFF\xFE\xFF",
  };
  for (const std::string& c : cases) {
    wg::ArchiveReader r(Bytes(c));
    EXPECT_THROW(ReadArchivedString(r), wg::ArchiveEndOfFile) << testing::PrintToString(c);
  }
}

}  // namespace
}  // namespace btnforge

#include "common/cp1252.h"

#include <gtest/gtest.h>

namespace wg {
namespace {

TEST(Cp1252, RoundTripsEveryByte) {
  std::string all;
  for (int b = 1; b < 256; ++b) {
    all.push_back(static_cast<char>(b));
  }
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, KnownCharacters) {
  EXPECT_EQ(Cp1252ToUtf8("\x80 caf\xE9"), "\xE2\x82\xAC caf\xC3\xA9");
  EXPECT_EQ(Cp1252ToUnicode(0x9F), U'\u0178');
  EXPECT_EQ(UnicodeToCp1252(U'\u2014'), 0x97);
  EXPECT_EQ(UnicodeToCp1252(U'\u4E2D'), -1);
}

TEST(Cp1252, UnmappableAndMalformedBecomeReplacement) {
  EXPECT_EQ(Utf8ToCp1252("a\xE4\xB8\xAD" "b"), "a?b");     // CJK character
  EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");                  // cut sequence
  EXPECT_EQ(Utf8ToCp1252("\xC0\x80x"), "??x");             // overlong NUL
  EXPECT_EQ(Utf8ToCp1252("\xED\xA0\x80", '_'), "___");     // surrogate
  EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x98\x80"), "?");        // outside the page
}

}  // namespace
}  // namespace wg

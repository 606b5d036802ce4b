/*
 * Checks the code page in both directions, including how many replacements bad input produces.
 */
#include "common/cp1252.h"

#include <gtest/gtest.h>

using namespace wg;

TEST(Cp1252, DecodesTheBytesThatDifferFromLatin1) {
  // 0x81 is an unassigned byte that maps to itself, and 0xA0 is the first byte past the table.
  struct Case {
    unsigned char byte;
    char32_t cp;
  } cases[] = {{'A', U'A'},     {0x80, 0x20AC}, {0x81, 0x81},  {0x8A, 0x160},
               {0x96, 0x2013},  {0x9F, 0x178},  {0xA0, 0xA0},  {0xE9, 0xE9},
               {0xFF, 0xFF},    {0x00, 0x00},   {0x0D, 0x0D}};
  for (const Case& c : cases) EXPECT_EQ(Cp1252ToCodePoint(c.byte), c.cp) << int(c.byte);
}

TEST(Cp1252, ConvertsToUtf8) {
  EXPECT_EQ(Cp1252ToUtf8("Caf\xE9 \x80 5"), "Caf\xC3\xA9 \xE2\x82\xAC 5");
  EXPECT_EQ(Cp1252ToUtf8(""), "");
}

TEST(Cp1252, RoundTripsEveryByte) {
  std::string all;
  // NUL is left out; every other byte must survive, the unassigned ones included.
  for (int b = 1; b < 256; ++b) {
    all.push_back(static_cast<char>(b));
  }
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, EncodesCodePoints) {
  EXPECT_EQ(UnicodeToCp1252(U'\u2014'), 0x97);
  EXPECT_EQ(UnicodeToCp1252(U'\u4E2D'), -1);
}

TEST(Cp1252, UnmappableAndMalformedBecomeReplacement) {
  // The literal is split because a hex escape would otherwise take the b as another digit.
  EXPECT_EQ(Utf8ToCp1252("a\xE4\xB8\xAD" "b"), "a?b");     // CJK character
  EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");                  // cut sequence
  // Each byte of a malformed sequence is replaced separately, hence two marks before the x.
  EXPECT_EQ(Utf8ToCp1252("\xC0\x80x"), "??x");             // overlong NUL
  EXPECT_EQ(Utf8ToCp1252("\xED\xA0\x80", '_'), "___");     // surrogate
  EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x98\x80"), "?");        // outside the page
}


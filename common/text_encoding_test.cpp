/*
 * Feeds the same kinds of malformed bytes to the validity check and to both fallbacks, whole text
 * and sequence by sequence.
 */
#include "common/text_encoding.h"

#include <gtest/gtest.h>

namespace wg {
namespace {

TEST(TextEncoding, Utf8Validity) {
  struct Case {
    const char* bytes;
    bool valid;
  } cases[] = {
      {"", true},
      {"plain", true},
      {"caf\xC3\xA9", true},
      {"\xE2\x82\xAC", true},          // euro sign
      {"\xF0\x9F\x98\x80", true},      // U+1F600
      {"caf\xE9", false},              // Windows-1252 e acute
      {"\xC0\xAF", false},             // overlong
      {"\xED\xA0\x80", false},         // surrogate
      {"\xF4\x90\x80\x80", false},     // above U+10FFFF
      {"\xE2\x82", false},             // cut short
      {"\x80", false},                 // stray continuation
  };
  // The pointer converts up to its first NUL, so no row here can hold one.
  for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
}

TEST(TextEncoding, Windows1252Fallback) {
  EXPECT_EQ(Utf8OrCp1252("caf\xC3\xA9"), "caf\xC3\xA9");
  EXPECT_EQ(Utf8OrCp1252("caf\xE9"), "caf\xC3\xA9");
  // NUL is valid one-byte UTF-8 and must survive; the explicit length carries it in.
  EXPECT_EQ(Utf8OrCp1252(std::string_view("a\0b", 3)), std::string("a\0b", 3));
}

TEST(TextEncoding, CodePointsSequenceBySequence) {
  struct Case {
    const char* bytes;
    std::u32string cps;
  } cases[] = {
      {"", U""},
      {"caf\xC3\xA9", U"caf\u00E9"},
      {"caf\xE9", U"caf\u00E9"},                          // Windows-1252 e acute
      {"\xE2\x82\xAC\x80", U"\u20AC\u20AC"},             // UTF-8 euro, then 1252 euro
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"\xC0\xAF", U"\u00C0\u00AF"},                      // overlong: two 1252 bytes
      {"\xED\xA0\x80", U"\u00ED\u00A0\u20AC"},           // surrogate
      {"\xE2\x82", U"\u00E2\u201A"},                      // cut short
  };
  // After the euro sequence E2 82 AC, the stray 80 is read alone and is a euro in Windows-1252
  // too. ED A0 80 would decode to 0xD800, a surrogate, so its three bytes are read singly.
  for (const auto& c : cases) EXPECT_EQ(Utf8OrCp1252CodePoints(c.bytes), c.cps) << c.bytes;
}

}  // namespace
}  // namespace wg

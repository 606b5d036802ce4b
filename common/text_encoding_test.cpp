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
  for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
}

TEST(TextEncoding, Windows1252Fallback) {
  EXPECT_EQ(Utf8OrCp1252("caf\xC3\xA9"), "caf\xC3\xA9");
  EXPECT_EQ(Utf8OrCp1252("caf\xE9"), "caf\xC3\xA9");
  EXPECT_EQ(Utf8OrCp1252(std::string_view("a\0b", 3)), std::string("a\0b", 3));
}

}  // namespace
}  // namespace wg

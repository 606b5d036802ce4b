/*
 * Runs each table row both ways, so encoding and decoding are held to the same pairs.
 */
#include "common/percent_encoding.h"

#include <gtest/gtest.h>

TEST(PercentEncode, KeepsUnreservedAndEncodesEveryOtherByte) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"", ""},
      {"AZaz09-_.~", "AZaz09-_.~"},
      {"a&q=1 b", "a%26q%3D1%20b"},
      {"/?#%+", "%2F%3F%23%25%2B"},
      {std::string("\0\x7F", 2), "%00%7F"},
      {"\xC3\xA9\xFF", "%C3%A9%FF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wg::PercentEncode(c.in), c.out) << c.in;
    EXPECT_EQ(wg::PercentDecode(c.out), c.in) << c.out;
  }
  EXPECT_EQ(wg::PercentDecode("a%c3%A9+b"), "a\xC3\xA9+b");
  // Two are cut short, two have a character that is no hex digit.
  for (const char* bad : {"%", "%4", "a%zz", "%G0"}) EXPECT_EQ(wg::PercentDecode(bad), std::nullopt) << bad;
}

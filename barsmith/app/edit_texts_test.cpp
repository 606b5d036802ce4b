/*
 * Checks the cutting of edit texts with a table of inputs and expected outputs. Each row aims at
 * one bound or one kind of line break, some exactly at the bound and some just past it.
 */
#include "barsmith/app/edit_texts.h"

#include <gtest/gtest.h>

namespace barsmith {
namespace {

// Every line gets the separator, the last one too. A doubled separator puts a blank line after
// each: 100 times "a" with two CR LF makes 200 lines, 100 of them with text.
std::string Lines(size_t n, const std::string& line, const std::string& sep = "\r\n") {
  std::string s;
  for (size_t i = 0; i < n; ++i) s += line + sep;
  return s;
}

TEST(EditTexts, CutsOnlyWhatNoBarUses) {
  const std::string longLine(kMaxEditLineBytes, 'x');
  const std::string euro = "\xE2\x82\xAC";  // three bytes
  // A line one byte short of the bound and a euro sign is cut before the sign, not inside it.
  const std::string split = std::string(kMaxEditLineBytes - 1, 'x') + euro;
  struct Case {
    const char* what;
    std::string in, out;
  } cases[] = {
      {"a real bar stays", "Home\r\nProducts\r\n\r\nContact\r\n", "Home\r\nProducts\r\n\r\nContact\r\n"},
      {"100 labels stay", Lines(100, "Label"), Lines(100, "Label")},
      {"the 101st label goes", Lines(101, "Label"), Lines(100, "Label")},
      {"blank lines do not count as labels", Lines(100, "a", "\r\n\r\n"), Lines(100, "a", "\r\n\r\n")},
      {"lines in all are bounded", Lines(5000, ""), Lines(kMaxEditLines, "")},
      {"CR and LF alone end lines too", Lines(150, "a", "\r") + Lines(150, "b", "\n"), Lines(100, "a", "\r")},
      {"a line of the bound stays", longLine + "\r\nx", longLine + "\r\nx"},
      {"a longer line is cut, its break kept", longLine + "yyy\r\nnext", longLine + "\r\nnext"},
      {"a 1 MB line without a break", std::string(1 << 20, 'z'), std::string(kMaxEditLineBytes, 'z')},
      {"cut at a character boundary", split + "\r\n", std::string(kMaxEditLineBytes - 1, 'x') + "\r\n"},
  };
  // The return value needs no column of its own: a cut must be reported exactly when input and
  // expected output differ.
  for (const Case& c : cases) {
    std::string text = c.in;
    EXPECT_EQ(BoundEditText(text), c.in != c.out) << c.what;
    EXPECT_EQ(text, c.out) << c.what;
  }
}

}  // namespace
}  // namespace barsmith

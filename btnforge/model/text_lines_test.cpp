/*
 * Runs the line splitter over a table of texts and compares the lines, copied to strings, with the
 * expected ones.
 */
#include "btnforge/model/text_lines.h"

#include <gtest/gtest.h>

using namespace btnforge;

#include <string>
#include <vector>

TEST(SplitTextLines, BreaksAtCrLfCrAndLfAndKeepsEmptyLines) {
  // Only CR followed by LF pairs up: in "a\n\rb" they are two breaks, hence the empty middle line.
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"abc", {"abc"}},
      {"a\r\nb", {"a", "b"}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"A\r\n\r\nB", {"A", "", "B"}},
      {"a\n\rb", {"a", "", "b"}},
      {"abc\r\n", {"abc"}},
      {"a\r\n\r\n", {"a", ""}},
      {"\r\n", {""}},
      {"\r\nx", {"", "x"}},
      {"a\r", {"a"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got;
    for (std::string_view line : SplitTextLines(c.text)) got.emplace_back(line);
    EXPECT_EQ(got, c.lines) << "text of " << c.text.size() << " bytes";
  }
}

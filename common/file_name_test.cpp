/*
 * Runs a table of names through the check: dots are refused only as the whole names "." and "..",
 * so "..hidden" and "a.b" pass.
 */
#include "common/file_name.h"

#include <gtest/gtest.h>

TEST(FileName, RefusesNamesThatLeaveTheFolder) {
  struct Case {
    std::string_view name;
    bool ok;
  } cases[] = {
      {"Blue Glass", true}, {"..hidden", true},     {"a.b", true},     {"Ünïcode", true},
      {"", false},          {".", false},           {"..", false},     {"../x", false},
      {"a/b", false},       {"a\\b", false},        {"tab\there", false}, {"nl\n", false},
      {"del\x7f", false},
  };
  for (const Case& c : cases) EXPECT_EQ(wg::IsAcceptableFileName(c.name), c.ok) << c.name;
}

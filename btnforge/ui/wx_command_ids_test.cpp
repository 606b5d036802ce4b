/*
 * Sends each row of the command table through both translations. The set catches two commands
 * sharing a wx id, which would make the way back ambiguous, and id 1 stands for one that belongs
 * to no command.
 */
#include "btnforge/ui/wx_command_ids.h"

#include <gtest/gtest.h>

#include <set>

#include "btnforge/app/command_table.h"

namespace btnforge {
namespace {

TEST(WxCommandIds, EveryCommandMapsToAUniqueWxIdAndBack) {
  std::set<int> wxIds;
  for (const CommandInfo& row : Commands()) {
    const int id = WxId(row.id);
    EXPECT_GT(id, 0) << row.id;
    EXPECT_LT(id, 32767) << row.id;
    EXPECT_TRUE(wxIds.insert(id).second) << row.id;
    EXPECT_EQ(CommandFromWxId(id), row.id);
  }
  EXPECT_EQ(CommandFromWxId(1), 0);
}

}  // namespace
}  // namespace btnforge

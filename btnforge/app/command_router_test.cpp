#include "btnforge/app/command_router.h"

#include <gtest/gtest.h>

namespace btnforge {
namespace {

TEST(CommandRouter, RunsOnlyEnabledCommandsOfAnOwner) {
  CommandRouter router;
  int runs = 0;
  bool allowed = false;
  router.Register(1, [&] { ++runs; }, [&] { return allowed; }, [&] { return runs > 0; });
  router.Register(2, [&] { runs += 10; });

  // No owner: greyed, unchecked, nothing runs.
  EXPECT_FALSE(router.StateOf(3).enabled);
  EXPECT_FALSE(router.Run(3));

  EXPECT_FALSE(router.StateOf(1).enabled);
  EXPECT_FALSE(router.Run(1));
  allowed = true;
  EXPECT_TRUE(router.Run(1));
  EXPECT_TRUE(router.StateOf(1).checked);
  EXPECT_TRUE(router.Run(2));  // no test: always enabled, never checked
  EXPECT_FALSE(router.StateOf(2).checked);
  EXPECT_EQ(runs, 11);

  // A handler that registers its own command again finishes its run safely.
  router.Register(4, [&] { router.Register(4, [&] { runs = -1; }); ++runs; });
  EXPECT_TRUE(router.Run(4));
  EXPECT_EQ(runs, 12);
  router.Run(4);
  EXPECT_EQ(runs, -1);
}

}  // namespace
}  // namespace btnforge

/*
 * Runs the seeding step twice on a temporary folder, with user changes in between, and then on a
 * target that cannot be made.
 */
#include "barsmith/movie/data_folder.h"

#include <gtest/gtest.h>

#include "common/testing/files.h"
#include "common/testing/temp_dir.h"

namespace barsmith {
namespace {

using wg::testing::ReadFile;
using wg::testing::WriteFile;

TEST(DataFolder, SeedingCopiesWhatIsMissingAndKeepsTheUsersFiles) {
  wg::testing::TempDir dir("datafolder");
  const std::string shipped = dir / "shipped";
  const std::string user = dir / "home/barsmith/lib";
  // The subfolder is there to be skipped, as it is not a regular file.
  std::filesystem::create_directories(dir.path() / "shipped" / "sub");
  ASSERT_TRUE(WriteFile(shipped + "/a.htt", "shipped a"));
  ASSERT_TRUE(WriteFile(shipped + "/b.sme", "shipped b"));
  // The parents of the user folder do not exist yet, so this covers making them too.
  ASSERT_TRUE(SeedDataFolder(shipped, user));
  EXPECT_EQ(ReadFile(user + "/a.htt"), "shipped a");

  ASSERT_TRUE(WriteFile(user + "/a.htt", "changed by the user"));
  ASSERT_TRUE(WriteFile(user + "/mine.sme", "saved"));
  ASSERT_TRUE(SeedDataFolder(shipped, user));
  EXPECT_EQ(ReadFile(user + "/a.htt"), "changed by the user");
  EXPECT_EQ(ReadFile(user + "/b.sme"), "shipped b");
  EXPECT_FALSE(std::filesystem::exists(user + "/sub"));
  EXPECT_EQ(ReadFile(user + "/mine.sme"), "saved");

  ASSERT_TRUE(WriteFile(dir / "file", ""));
  // A plain file stands where a parent folder is needed, so the folder cannot be made.
  EXPECT_FALSE(SeedDataFolder(shipped, dir / "file/lib"));
}

}  // namespace
}  // namespace barsmith

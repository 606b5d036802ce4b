/*
 * Tries both layouts in a scratch tree, then the real location of the test program.
 */
#include "common/program_folders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/testing/temp_dir.h"

namespace fs = std::filesystem;

TEST(ProgramFolders, DataBesideTheProgramOrInTheInstalledShareFolder) {
  wg::testing::TempDir dir("folders");
  fs::create_directories(dir.path() / "build" / "bin");
  fs::create_directories(dir.path() / "prefix" / "bin");
  // Only prefix gets a share folder, so build/bin must fall back to itself.
  fs::create_directories(dir.path() / "prefix" / "share" / wg::kSharedDataName);
  EXPECT_EQ(wg::DataDirectoryFor(dir / "build/bin"), dir / "build/bin");
  EXPECT_EQ(wg::DataDirectoryFor(dir / "prefix/bin"), dir / "prefix/share/webgraphics");
  // The tests run from the build tree: data and saves beside the program.
  EXPECT_TRUE(fs::is_directory(wg::ProgramDirectory()));
  // Holds only while no share/webgraphics folder stands beside the test program's own folder.
  EXPECT_FALSE(wg::IsInstalledLayout());
  EXPECT_EQ(wg::WritableDataFolder("barsmith"), wg::ProgramDirectory());
}

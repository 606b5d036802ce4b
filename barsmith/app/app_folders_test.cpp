/*
 * Runs the folder set-up and the library refresh on real files in a temporary directory. A Reports
 * object collects the failure texts, so a test can check both how many came and which. Each case
 * prepares the folders first, because the refresh copies into the data folder made there.
 */
#include "barsmith/app/app_folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/testing/files.h"
#include "common/testing/temp_dir.h"

namespace barsmith {
namespace {

namespace fs = std::filesystem;

// The fail callback captures this, so a copy of a Reports object would still write into the
// original. Keep it in place and pass only its fail member on.
struct Reports {
  std::vector<std::string> reports;
  FolderFailure fail = [this](const char* e) { reports.emplace_back(e); };
};

void MakeLib(const std::string& lib, int files) {
  fs::create_directories(lib);
  for (int i = 0; i < files; ++i) wg::testing::WriteFile(lib + "/f" + std::to_string(i) + ".sbp", "file " + std::to_string(i));
}

TEST(AppFolders, LibraryCopiesReplaceOlderOnesAndCountFiles) {
  // The counts sit around the bound of 10: 12 and 10 files pass, 9 gives one report, and 0 leaves
  // the lib folder out altogether. The subfolder goes with exactly 10 files, so counting it would
  // show up as 11.
  struct Case { int files; bool subfolder; size_t reports; } cases[] = {{12, false, 0}, {9, false, 1}, {10, true, 0}, {0, false, 1}};
  for (const Case& c : cases) {
    wg::testing::TempDir tmp;
    Reports run;
    const AppFolders folders = PrepareFolders(tmp / "bin", tmp / "docs", tmp / "data", run.fail);
    EXPECT_EQ(folders.data, tmp / "data" + "/VantorButton/");
    EXPECT_EQ(folders.program.back(), '/');
    const std::string lib = tmp / "bin/lib";
    if (c.files > 0) MakeLib(lib, c.files);
    if (c.subfolder) fs::create_directories(lib + "/sub");
    // An older f0.sbp is put in the target first; finding "file 0" there later proves that the
    // copy overwrites.
    if (c.files > 0) wg::testing::WriteFile(folders.data + "f0.sbp", "older");
    EXPECT_EQ(RefreshDataFolder(lib, folders.data, run.fail), c.files);
    EXPECT_EQ(run.reports.size(), c.reports) << c.files;
    if (c.reports) {
      EXPECT_EQ(run.reports.back(), kMsgTemplatesMissing);
    }
    if (c.files > 0) {
      EXPECT_EQ(wg::testing::ReadFile(folders.data + "f0.sbp"), "file 0");
    }
    EXPECT_FALSE(fs::exists(folders.data + "sub"));
  }
}

TEST(AppFolders, ReadOnlyShippedFilesStayRefreshable) {
  wg::testing::TempDir tmp;
  Reports run;
  const AppFolders folders = PrepareFolders(tmp / "bin", tmp / "docs", tmp / "data", run.fail);
  MakeLib(tmp / "lib", 10);
  // The sources lose write permission, which a copy may take over from them.
  for (const auto& e : fs::directory_iterator(tmp / "lib")) fs::permissions(e.path(), fs::perms::owner_read);
  RefreshDataFolder(tmp / "lib", folders.data, run.fail);
  // The second pass is the real check: it must overwrite the copies that the first pass made from
  // read-only sources.
  RefreshDataFolder(tmp / "lib", folders.data, run.fail);
  EXPECT_TRUE(run.reports.empty());
  EXPECT_NE(fs::status(folders.data + "f1.sbp").permissions() & fs::perms::owner_write, fs::perms::none);
  // A second start with existing folders reports nothing.
  PrepareFolders(tmp / "bin", tmp / "docs", tmp / "data", run.fail);
  EXPECT_TRUE(run.reports.empty());
}

}  // namespace
}  // namespace barsmith

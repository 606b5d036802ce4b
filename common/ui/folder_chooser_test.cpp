#include "common/ui/folder_chooser.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A scratch tree: root/made/inner (folders) and root/file; the current folder is root while a
// test runs.
class FolderOfferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("folder_offer_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "made" / "inner");
    std::ofstream(root_ / "file") << "x";
    was_ = fs::current_path();
    fs::current_path(root_);
  }
  void TearDown() override {
    fs::current_path(was_);
    fs::remove_all(root_);
  }
  fs::path root_, was_;
};

TEST_F(FolderOfferTest, OpensAboveTheOfferedFolderWithTheRestAsItsName) {
  const std::string r = root_.string();
  struct Case {
    std::string path, shown, name;
  } cases[] = {
      {r + "/made", r, "made"},  // an existing folder is offered in its parent, not opened
      {r + "/made/", r, "made"},
      {r + "/made/inner", r + "/made", "inner"},
      {r + "/new", r, "new"},
      {r + "/new/two/levels", r, "new/two/levels"},
      {r + "/made/new/levels", r + "/made", "new/levels"},
      {r + "/made/../new", r, "new"},
      {r + "/file/below", r, "file/below"},  // a file is no folder to open
      {"made/new", r + "/made", "new"},      // relative: from the current folder
      {"", fs::path(r).parent_path().string(), fs::path(r).filename().string()},
      {"/", "/", ""},
  };
  for (const Case& c : cases) {
    const wg::FolderOffer offer = wg::OfferFolder(c.path);
    EXPECT_EQ(offer.shown, c.shown) << c.path;
    EXPECT_EQ(offer.name, c.name) << c.path;
  }
}

}  // namespace

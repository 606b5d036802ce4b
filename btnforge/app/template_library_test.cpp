/*
 * Checks tab order, loading and fallback of the template library on real folder trees, then the
 * grid arithmetic and the choice of roots. Each test that needs files builds them in its own
 * Folder, with the program's tree under "app" and the user's under "data", and passes those paths
 * to MakeTemplateRoots. The grid tests run tables of cases and need no disk. The last test also
 * changes XDG_DATA_HOME for the whole process and puts it back at the end.
 */
#include "btnforge/app/template_library.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "btnforge/app/template_roots.h"

namespace btnforge {
namespace {

namespace fs = std::filesystem;

// A 1 x 1 GIF.
constexpr char kGif[] =
    "GIF87a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02"
    "D\x01\x00;";

// Owns a fresh temporary directory for one test and deletes the whole tree when it goes out of
// scope, also after a failed ASSERT. A copy would delete the same tree, so pass it by reference.
class Folder {
 public:
  Folder() {
    // Must be a writable array: mkdtemp replaces the X's in place and returns a pointer to this
    // buffer, which path_ then copies.
    char tmpl[] = "/tmp/bf_templates_test.XXXXXX";
    path_ = ::mkdtemp(tmpl);
  }
  ~Folder() { fs::remove_all(path_); }
  const std::string& path() const { return path_; }

  // A category with thumbnails 1..count (21: complete) and a document per template whose
  // first byte tells the folder.
  void Category(const std::string& root, const std::string& name, int count = 21) const {
    const fs::path dir = fs::path(path_) / root / name;
    fs::create_directories(dir);
    for (int n = 1; n <= count; ++n) {
      // The data contains zero bytes, so the length comes from sizeof, less the terminating zero
      // of the literal.
      std::ofstream(dir / ("img" + std::to_string(n) + ".gif"), std::ios::binary).write(kGif, sizeof kGif - 1);
    }
  }

 private:
  std::string path_;
};

TEST(TemplateLibrary, UserCategoriesFirstThenStandardEachSortedIgnoringCaseOneTabPerName) {
  Folder f;
  f.Category("app/templates/std", "Vava 1");
  f.Category("app/templates/std", "glass");
  f.Category("app/templates/std", "Metal");
  f.Category("app/templates/std", ".hidden");
  f.Category("data/templates/std", "Metal");  // the same name in both places: one tab
  f.Category("data/templates/std", "Aqua");
  f.Category("app/templates/usr", "(USER) zeta");
  f.Category("data/templates/usr", "(USER) Alpha");
  // A plain file among the category folders, which the scan must pass over.
  std::ofstream(fs::path(f.path()) / "app/templates/std/not a folder");

  TemplateLibrary lib(MakeTemplateRoots(f.path() + "/app", f.path() + "/data"));
  ASSERT_TRUE(lib.Scan());
  // Plain byte order would put "Metal" before "glass", and a single sort over both groups could
  // not guarantee that user tabs come first.
  EXPECT_EQ(lib.Categories(),
            (std::vector<std::string>{"(USER) Alpha", "(USER) zeta", "Aqua", "glass", "Metal", "Vava 1"}));
  EXPECT_EQ(lib.Selected(), 0);
  EXPECT_EQ(lib.CurrentFolder(), f.path() + "/data/templates/usr/(USER) Alpha");
  // Index 20 is the last thumbnail, img21.gif, so a non-null result shows that the whole set was
  // loaded.
  ASSERT_NE(lib.Thumbnail(20), nullptr);
  EXPECT_EQ(lib.Thumbnail(20)->Width(), 1);
  // Indices start at 0 and file numbers at 1, hence tmp4 for index 3.
  EXPECT_EQ(lib.TemplatePath(3), f.path() + "/data/templates/usr/(USER) Alpha/tmp4.vnb");

  // A standard category is read from the program folder first.
  lib.SelectCategory("metal");
  // "metal" matches only with case ignored, and the path keeps the spelling of the tab.
  EXPECT_EQ(lib.CurrentFolder(), f.path() + "/app/templates/std/Metal");
}

TEST(TemplateLibrary, NoCategoryAnywhereIsADamagedInstallation) {
  Folder f;
  // The root exists but holds just a dot folder, so this covers an empty result rather than a
  // missing directory.
  fs::create_directories(f.path() + "/app/templates/std/.git");
  TemplateLibrary lib(MakeTemplateRoots(f.path() + "/app", f.path() + "/data"));
  EXPECT_FALSE(lib.Scan());
  EXPECT_TRUE(lib.Categories().empty());
  EXPECT_EQ(lib.TemplatePath(0), "");
}

TEST(TemplateLibrary, ACategoryWithoutAllThumbnailsLosesItsTabAndTheNextIsShown) {
  Folder f;
  f.Category("app/templates/std", "A");
  f.Category("app/templates/std", "B", 20);
  f.Category("app/templates/usr", "B", 3);  // neither root has all 21
  f.Category("app/templates/std", "C");
  f.Category("app/templates/std", "D", 0);
  TemplateLibrary lib(MakeTemplateRoots(f.path() + "/app", ""));
  ASSERT_TRUE(lib.Scan());
  // B is also a user category, so it was tab 0 and Scan has already dropped it: the standard copy
  // stops at img21, the user copy at img4. That leaves A, C and D, and tab 1 is C.
  lib.SelectTab(1);
  EXPECT_EQ(lib.Categories(), (std::vector<std::string>{"A", "C", "D"}));
  EXPECT_EQ(lib.Selected(), 1);
  EXPECT_EQ(lib.CurrentFolder(), f.path() + "/app/templates/std/C");  // what is shown is applied
  lib.SelectTab(2);  // the last tab fails: the one before is shown
  // D has no thumbnails; erasing it at index 2 leaves two tabs, and min(2, 1) selects C again.
  EXPECT_EQ(lib.Categories(), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(lib.CurrentFolder(), f.path() + "/app/templates/std/C");
}

TEST(TemplateLibrary, SelectCategoryPrefersAnExactNameThenCaseThenInsertsInFront) {
  Folder f;
  // "aqua" and "Aqua" are separate folders only on a file system that respects case.
  for (const char* name : {"aqua", "Aqua", "Glass", "New"}) f.Category("app/templates/std", name);
  TemplateLibrary lib(MakeTemplateRoots(f.path() + "/app", ""));
  ASSERT_TRUE(lib.Scan());
  // "Aqua" sorts before "aqua", so a search that ignored case from the start would answer "aqua"
  // with the wrong folder.
  const struct {
    const char* name;
    const char* folder;
  } cases[] = {{"Aqua", "Aqua"}, {"aqua", "aqua"}, {"GLASS", "Glass"}};
  for (const auto& c : cases) {
    lib.SelectCategory(c.name);
    EXPECT_EQ(lib.CurrentFolder(), f.path() + "/app/templates/std/" + c.folder) << c.name;
  }
  // A category just saved and not yet a tab is put in front.
  f.Category("app/templates/usr", "(USER) Fresh");
  // The folder was made after Scan, so no tab matches and the insertion path runs.
  lib.SelectCategory("(USER) Fresh");
  EXPECT_EQ(lib.Categories().front(), "(USER) Fresh");
  EXPECT_EQ(lib.Selected(), 0);
  EXPECT_EQ(lib.CurrentFolder(), f.path() + "/app/templates/usr/(USER) Fresh");
}

TEST(TemplateGrid, HoverFollowsRowAndThirdOfTheWidth) {
  const struct {
    int row, x, width, want;
  } cases[] = {
      {3, 0, 300, 3}, {3, 299, 300, 17}, {0, 100, 300, 0}, {0, 101, 300, 7}, {6, 201, 300, 20}, {7, 0, 300, -1},
  };
  // Row 3 at x 299 of 300 gives column 897 / 301 = 2 and index 3 + 14 = 17; row 7 is one past the
  // last row.
  for (const auto& c : cases) EXPECT_EQ(HoverIndex(c.row, c.x, c.width), c.want) << c.row << "," << c.x;
}

TEST(TemplateGrid, ThumbnailsAreCentredAndClippedToTheirCell) {
  const struct {
    int column, w, h;
    ThumbnailPlacement want;
  } cases[] = {
      {0, 40, 20, {0, 0, 30, 27, 40, 20}},       // cell 0..99, centre (50, 37)
      {1, 40, 20, {0, 0, 130, 27, 40, 20}},
      {1, 140, 95, {20, 10, 100, 0, 100, 75}},   // wider and taller than the cell
  };
  // In the last case the centre is (150, 37), so the image would start at (80, -10). The cell
  // spans 100 to 200, which cuts 20 pixels on the left and 10 at the top and leaves 100 by 75.
  for (const auto& c : cases) {
    const ThumbnailPlacement p = PlaceThumbnail(c.column, 300, 75, c.w, c.h);
    EXPECT_EQ(std::tie(p.srcX, p.srcY, p.dstX, p.dstY, p.width, p.height),
              std::tie(c.want.srcX, c.want.srcY, c.want.dstX, c.want.dstY, c.want.width, c.want.height))
        << c.column << " " << c.w << "x" << c.h;
  }
}

TEST(TemplateRoots, SavesGoToTheUserDataFolderWhenTheProgramFolderCannotBeWritten) {
  Folder f;
  const TemplateRoots writable = MakeTemplateRoots(f.path() + "/app", f.path() + "/data");
  // Neither "app" nor its subfolders exist yet; the answer rests on the temporary directory above
  // them being writable.
  EXPECT_EQ(TemplateSaveRoot(writable, true), f.path() + "/app/templates/usr");
  EXPECT_EQ(TemplateSaveRoot(writable, false), f.path() + "/app/templates/std");
  // A file where the program's templates folder would go: nothing can be made there.
  std::ofstream(f.path() + "/file");
  const TemplateRoots blocked = MakeTemplateRoots(f.path() + "/file", f.path() + "/data");
  // The climb from the missing folders stops at the plain file, which exists but is no directory.
  EXPECT_EQ(TemplateSaveRoot(blocked, true), f.path() + "/data/templates/usr");
  if (::geteuid() != 0) {  // permissions do not stop root
    fs::create_directories(f.path() + "/ro");
    // Without the owner's write bit the directory can be entered but nothing can be created in it.
    fs::permissions(f.path() + "/ro", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(TemplateSaveRoot(MakeTemplateRoots(f.path() + "/ro", f.path() + "/data"), false),
              f.path() + "/data/templates/std");
    fs::permissions(f.path() + "/ro", fs::perms::owner_all);
  }

  const char* old = ::getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the pointer from getenv; afterwards old only tells
  // whether the variable was set at all, which an empty string could not.
  const std::string saved = old ? old : "";
  ::setenv("XDG_DATA_HOME", "/x/share", 1);
  EXPECT_EQ(UserDataDirectory(), "/x/share/btnforge");
  ::setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored
  // Without HOME there is no fallback path to compare with.
  if (::getenv("HOME")) {
    EXPECT_EQ(UserDataDirectory(), std::string(::getenv("HOME")) + "/.local/share/btnforge");
  }
  if (old) {
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
}

}  // namespace
}  // namespace btnforge

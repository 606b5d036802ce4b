#include "btnforge/app/recent_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "btnforge/app/profile.h"

namespace btnforge {
namespace {

TEST(RecentFiles, NewestFirstFourAtMostEachOnce) {
  RecentFiles recent;
  for (const char* p : {"/d/a.vnb", "/d/b.vnb", "/d/c.vnb", "/d/x/../a.vnb", "/d/e.vnb", "/d/f & g.vnb"}) recent.Add(p);
  const std::vector<std::string> want = {"/d/f & g.vnb", "/d/e.vnb", "/d/a.vnb", "/d/c.vnb"};
  EXPECT_EQ(recent.paths(), want);
  EXPECT_EQ(recent.MenuLabel(0), "&1 f && g.vnb");
  EXPECT_EQ(recent.MenuLabel(3), "&4 c.vnb");
  EXPECT_EQ(recent.MenuLabel(4), "");

  recent.Add("rel.vnb");  // kept as an absolute path
  EXPECT_EQ(recent.paths()[0], (std::filesystem::current_path() / "rel.vnb").string());
  recent.Remove(0);
  recent.Remove(9);
  EXPECT_EQ(recent.paths().size(), 3u);

  // Through the profile and back; emptied slots are written empty and read as absent.
  MemoryProfile profile;
  profile.WriteString("Recent File List", "File4", "/old.vnb");
  recent.Save(profile);
  EXPECT_EQ(profile.GetString("Recent File List", "File4", "?"), "");
  RecentFiles again;
  again.Load(profile);
  EXPECT_EQ(again.paths(), recent.paths());
}

}  // namespace
}  // namespace btnforge

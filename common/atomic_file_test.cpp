/*
 * Checks the file on disk after commits, an abandoned write and failures. Counting the folder's
 * entries shows whether a temporary was left behind, which reading the target alone would miss.
 */
#include "common/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/testing/files.h"
#include "common/testing/temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) { return wg::testing::ReadFile(p.string()); }

struct TempDir : wg::testing::TempDir {
  TempDir() : wg::testing::TempDir("atomic") {}
  size_t Count() const { return Entries().size(); }
};

TEST(AtomicFile, ReplacesTargetOnlyOnCommit) {
  TempDir dir;
  fs::path target = dir.path() / "doc.bin";
  ASSERT_TRUE(wg::WriteFileAtomically(target.string(), "old"));
  {
    wg::AtomicFile f;
    std::FILE* s = f.Open(target.string());
    ASSERT_NE(s, nullptr);
    std::fputs("half written", s);
    // Abandoned without commit.
  }
  // The inner scope has ended, so the destructor has already removed the half-written temporary.
  EXPECT_EQ(ReadAll(target), "old");
  EXPECT_EQ(dir.Count(), 1u);
  ASSERT_TRUE(wg::WriteFileAtomically(target.string(), "new"));
  EXPECT_EQ(ReadAll(target), "new");
  EXPECT_EQ(dir.Count(), 1u);
}

TEST(AtomicFile, FailuresLeaveNothingBehind) {
  TempDir dir;
  // The missing folder makes creating the temporary fail. The next path ends in a slash and is
  // refused before anything is created.
  EXPECT_FALSE(wg::WriteFileAtomically((dir.path() / "missing" / "x.bin").string(), "data"));
  EXPECT_FALSE(wg::WriteFileAtomically((dir.path() / "").string(), "data"));
  // A folder in the target's place cannot be replaced.
  fs::create_directory(dir.path() / "sub");
  // Here the write succeeds and only the rename fails, so Commit must remove the temporary. The
  // one entry left is the folder itself.
  EXPECT_FALSE(wg::WriteFileAtomically((dir.path() / "sub").string(), "data"));
  EXPECT_TRUE(fs::is_directory(dir.path() / "sub"));
  EXPECT_EQ(dir.Count(), 1u);
}

TEST(AtomicFile, NewFileGetsUsualPermissions) {
  TempDir dir;
  // A fixed mask makes the result predictable: 0666 without 022 is 0644, where mkstemp alone would
  // leave 0600.
  mode_t old = ::umask(022);
  fs::path target = dir.path() / "p.bin";
  ASSERT_TRUE(wg::WriteFileAtomically(target.string(), ""));
  ::umask(old);
  struct stat st{};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

}  // namespace

/*
 * Checks the folder functions under controlled environment variables and the user-dirs.dirs parser
 * on literal text. The parser takes the home folder as an argument, so its cases need no
 * environment.
 */
#include "common/xdg_folders.h"

#include <gtest/gtest.h>

#include "common/testing/scoped_env.h"

using wg::testing::ScopedEnv;

TEST(XdgFolders, BaseFoldersFollowTheEnvironmentWhenAbsolute) {
  ScopedEnv home("HOME", "/home/u");
  {
    ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
    ScopedEnv data("XDG_DATA_HOME", "/data");
    EXPECT_EQ(wg::ConfigHome(), "/cfg");
    EXPECT_EQ(wg::DataHome(), "/data");
    EXPECT_EQ(wg::UserDataFolder("barsmith"), "/data/barsmith");
  }
  // Each of these fails the leading-slash test in FromEnvironment, so the folder below HOME is
  // used.
  for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
    ScopedEnv config("XDG_CONFIG_HOME", ignored);
    ScopedEnv data("XDG_DATA_HOME", ignored);
    EXPECT_EQ(wg::ConfigHome(), "/home/u/.config");
    EXPECT_EQ(wg::DataHome(), "/home/u/.local/share");
  }
}

TEST(XdgFolders, DocumentsLineOfUserDirs) {
  // Besides plain values, the rows cover indented lines, CRLF endings, a trailing slash that must
  // go, a repeated key, and a last line without a newline.
  const struct {
    const char* text;
    const char* documents;
  } cases[] = {
      {"XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", "/home/u/Documents"},
      {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\r\n  XDG_DOCUMENTS_DIR=\"$HOME/Dokumente/\"\r\n",
       "/home/u/Dokumente"},
      {"XDG_DOCUMENTS_DIR=\"/srv/docs\"\nXDG_DOCUMENTS_DIR=\"$HOME/Later\"\n", "/home/u/Later"},
      {"XDG_DOCUMENTS_DIR=\"$HOME\"", "/home/u"},
      {"XDG_DOCUMENTS_DIR=\"docs\"\n", ""},        // neither absolute nor under $HOME
      {"XDG_DOCUMENTS_DIR=\"$HOMEX/d\"\n", ""},    // another variable
      {"XDG_DOCUMENTS_DIR=$HOME/Documents\n", ""}, // unquoted
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(wg::DocumentsFromUserDirs(c.text, "/home/u"), c.documents) << c.text;
}

TEST(XdgFolders, DocumentsFallBackToHome) {
  ScopedEnv home("HOME", "/nonexistent-home");
  // There is no user-dirs.dirs to read here, so the parser gets empty text and the fallback below
  // HOME is taken.
  ScopedEnv config("XDG_CONFIG_HOME", "/nonexistent-config");
  EXPECT_EQ(wg::DocumentsFolder(), "/nonexistent-home/Documents");
}

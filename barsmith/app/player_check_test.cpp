/*
 * Exercises the player check from its two input flags to the finished page. The file tests work in
 * a temporary folder that is rewritten between expectations, so each expectation depends on the
 * write before it. Failed template calls are caught by a recording error dialog.
 */
#include "barsmith/app/player_check.h"

#include <gtest/gtest.h>

#include "barsmith/app/test_folder.h"
#include "barsmith/movie/recording_error_dlg.h"

namespace barsmith {
namespace {

TEST(PlayerCheck, VersionAndTagFollowTheBackendAndTheFiles) {
  struct Case {
    bool backend, intact;
    bool dialog;
    const char* tag;
  } cases[] = {
      {true, true, false, "FLASH-RES1VN8"},
      {true, false, true, "FLASH-RES1VN0"},
      {false, true, true, "FLASH-RES0VN0"},
      {false, false, true, "FLASH-RES0VN0"},
  };
  for (const Case& c : cases) {
    const PlayerCheck check = CheckPlayer(c.backend, c.intact);
    EXPECT_EQ(check.NeedsDialog(), c.dialog);
    EXPECT_EQ(check.SourceTag(), c.tag);
  }
  // Built directly because CheckPlayer yields just 0 or 8; the tag must print whatever version is
  // stored.
  const PlayerCheck seven{1, 7};
  EXPECT_EQ(seven.SourceTag(), "FLASH-RES1VN7");
  const std::string page = PlayerDownloadAddress(seven, "IE");
  EXPECT_EQ(page.substr(page.find("p=")), "p=flash_update&v=110&q=FLASH-RES1VN7IE");
  EXPECT_TRUE(PlayerDownloadAddress(seven, "BTN").ends_with("q=FLASH-RES1VN7BTN"));
}

TEST(PlayerCheck, FilesMustMatchTheManifestInSizeAndChecksum) {
  TestFolder dir;
  dir.Write("a.js", {'a', 'b', 'c'});
  // SHA-256 of "abc".
  const char* abc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
  EXPECT_EQ(FileSha256(dir.Dir() + "a.js"), abc);
  // Dir() already ends with a slash and PlayerFilesIntact adds another; the doubled separator
  // still leads to the same file.
  EXPECT_TRUE(PlayerFilesIntact(dir.Dir(), {{"a.js", 3, abc}}));
  EXPECT_FALSE(PlayerFilesIntact(dir.Dir(), {}));
  // The absent file is listed with size 0 and an empty hash, which is also what FileSha256 returns
  // for an unreadable file. The error from file_size has to reject it first.
  EXPECT_FALSE(PlayerFilesIntact(dir.Dir(), {{"a.js", 3, abc}, {"b.wasm", 0, ""}}));
  // Still three bytes, so the checksum has to tell the difference; the two-byte version below
  // already fails on size.
  dir.Write("a.js", {'a', 'b', 'd'});
  EXPECT_FALSE(PlayerFilesIntact(dir.Dir(), {{"a.js", 3, abc}}));
  dir.Write("a.js", {'a', 'b'});
  EXPECT_FALSE(PlayerFilesIntact(dir.Dir(), {{"a.js", 3, abc}}));
}

TEST(PlayerCheck, PageCarriesThePageAddressAndAMissingTemplateIsReported) {
  TestFolder dir;
  const std::string text = "<a href=\"HTT_URL1\">HTT_FILE</a>";
  dir.Write("fupage.htt", std::vector<uint8_t>(text.begin(), text.end()));
  const PlayerCheck check = CheckPlayer(true, false);
  EXPECT_EQ(WritePlayerPage(check), dir.Dir() + "fupage.html");
  EXPECT_EQ(dir.Read("fupage.html"), "<a href=\"" + PlayerDownloadAddress(check, "IE") + "\">html</a>");
  EXPECT_TRUE(dir.Read("fupage.html").find("q=FLASH-RES1VN0IE\"") != std::string::npos);

  std::filesystem::remove(dir.Dir() + "fupage.htt");
  RecordingErrorDlg errors;
  WritePlayerPage(check);
  ASSERT_FALSE(errors.reports.empty());
  EXPECT_NE(errors.reports[0].find("fupage.htt"), std::string::npos);
}

}  // namespace
}  // namespace barsmith

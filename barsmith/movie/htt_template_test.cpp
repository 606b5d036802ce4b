/*
 * Checks text templates whose keys are swapped for values, colours written as HTML text, and
 * helpers that join folder paths and build web addresses. The template tests set or load a text,
 * call Place or Save, and compare both the returned result and the text left behind. The file test
 * works in a scratch folder and counts the reports that failed opens add to a recording dialog.
 * The folders set in the last test are static state of StBase.
 */
#include "barsmith/movie/htt_template.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "barsmith/movie/recording_error_dlg.h"
#include "barsmith/movie/st_base.h"
#include "common/testing/temp_dir.h"

namespace fs = std::filesystem;
using barsmith::HttTemplate;

namespace {

TEST(HttTemplate, PlaceReplacesEveryOccurrenceOnce) {
  HttTemplate t;
  t.SetText("a HTT_X b HTT_X c HTT_X");
  // A key that does not occur gives 0 and leaves the text untouched.
  EXPECT_EQ(t.Place("HTT_Y", "zzz"), 0);
  EXPECT_EQ(t.Text(), "a HTT_X b HTT_X c HTT_X");
  EXPECT_EQ(t.Place("HTT_X", 42), 3);
  EXPECT_EQ(t.Text(), "a 42 b 42 c 42");
  // An inserted value that contains a key is not replaced again.
  t.SetText("[HTT_OUTD][HTT_TTL]");
  // The text is now "[HTT_TTL][HTT_TTL]", so a later Place of that key finds two.
  EXPECT_EQ(t.Place("HTT_OUTD", "HTT_TTL"), 1);
  EXPECT_EQ(t.Place("HTT_TTL", "name"), 2);  // the template's own and the inserted one
  t.SetText("HTT_OUTD|HTT_TTL");
  // Here the inner key goes first, so the copy brought in by HTT_OUTD afterwards stays as plain
  // text.
  EXPECT_EQ(t.Place("HTT_TTL", "x"), 1);
  EXPECT_EQ(t.Place("HTT_OUTD", "/HTT_TTL/"), 1);
  EXPECT_EQ(t.Text(), "/HTT_TTL/|x");
}

TEST(HttTemplate, HtmlColours) {
  // Parts are clamped to 0..1 and then cut, not rounded: 0.5 * 255 = 127.5 gives 7F.
  EXPECT_EQ(barsmith::ToHtmlColor(1.2f, 0.5f, -0.1f), "#FF7F00");
  EXPECT_EQ(barsmith::ToHtmlColor(0.9f, 0.9f, 0.9f), "#E5E5E5");
  EXPECT_EQ(barsmith::ToHtmlColor(1.0f, 1.0f, 1.0f), "#FFFFFF");
  HttTemplate t;
  t.SetText("bg: HTT_C1;");
  EXPECT_EQ(t.Place("HTT_C1", 0.0f, 0.0f, 1.0f), 1);
  EXPECT_EQ(t.Text(), "bg: #0000FF;");
}

TEST(HttTemplate, LoadStopsAtNulAndSaveReplaces) {
  barsmith::RecordingErrorDlg dlg;
  const wg::testing::TempDir scratch("htt");
  const fs::path& dir = scratch.path();
  {
    std::ofstream f(dir / "t.htt", std::ios::binary);
    // The length is given because the text holds a NUL: 6 + 1 + 5 = 12 bytes.
    f.write("before\0after", 12);
  }
  HttTemplate t;
  ASSERT_TRUE(t.Load((dir / "t.htt").string()));
  EXPECT_EQ(t.Text(), "before");
  EXPECT_TRUE(dlg.reports.empty());
  EXPECT_FALSE(t.Load((dir / "missing.htt").string()));
  EXPECT_FALSE(t.Load(dir.string()));  // a folder opens but cannot be read
  // Both failed loads keep the text loaded before them.
  EXPECT_EQ(t.Text(), "before");
  ASSERT_EQ(dlg.reports.size(), 1u);  // only the open failure is reported
  EXPECT_NE(dlg.reports[0].find("Error in line: file.Open(path,CFile::modeRead)\r\n"), std::string::npos);
  ASSERT_TRUE(t.Save((dir / "t.htt").string()));
  ASSERT_TRUE(t.Load((dir / "t.htt").string()));
  EXPECT_EQ(t.Text(), "before");
  // The folder "no" does not exist, so the open fails and adds the second report.
  EXPECT_FALSE(t.Save((dir / "no" / "t.htt").string()));
  ASSERT_EQ(dlg.reports.size(), 2u);
  EXPECT_NE(dlg.reports[1].find("Error in line: file.Open(path,CFile::modeCreate|CFile::modeWrite|"
                                "CFile::shareDenyNone)\r\n"),
            std::string::npos);
  EXPECT_EQ(scratch.Entries(), std::vector<std::string>{"t.htt"});  // no temporaries
}

TEST(StBase, FoldersAndAddresses) {
  barsmith::StBase::SetFolders("/data/VantorButton", "/docs/VantorButton/");
  // A closing slash is added where it is lacking and not doubled where it is present.
  EXPECT_EQ(barsmith::StBase::GetDtaFolder(), "/data/VantorButton/");
  EXPECT_EQ(barsmith::StBase::GetDtaFolder("expage.html"), "/data/VantorButton/expage.html");
  EXPECT_EQ(barsmith::StBase::GetDocFolder("a.sbp"), "/docs/VantorButton/a.sbp");
  std::string url = barsmith::StBase::GetURL("help", "a b&c");
  // The space and the ampersand are escaped, otherwise "c" would start a new query field.
  EXPECT_NE(url.find("/get_barsmith.php?p=help&v=110&q=a%20b%26c"), std::string::npos);
  EXPECT_EQ(url.rfind("http", 0), 0u);
  // Only web addresses are handed to the browser.
  EXPECT_FALSE(barsmith::StBase::OpenAddress("file:///etc/passwd"));
  EXPECT_FALSE(barsmith::StBase::OpenAddress("-v"));
}

}  // namespace

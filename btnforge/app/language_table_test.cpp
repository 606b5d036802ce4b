/*
 * Runs the table on small files written to a temporary folder for each test and compares both the
 * texts and the reports. The fixture's tables add their reports to one list, so a test can count
 * the messages shown. Each table remembers for itself what it has reported, so a new table in the
 * same test reports afresh. The last test reads the shipped language files, found through an
 * environment variable.
 */
#include "btnforge/app/language_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace btnforge {
namespace {

namespace fs = std::filesystem;

class LanguageTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests running at the same time out of each other's
    // folders.
    dir_ = fs::temp_directory_path() / ("lngtest_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Files left by an earlier run would otherwise be picked up by the scan.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "lng");
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& text) {
    const fs::path p = dir_ / "lng" / name;
    // Binary mode keeps line ends and bytes as given. The temporary stream closes at the end of
    // the statement, so the file is complete before a test loads it.
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }

  LanguageTable Table() {
    // The reporter captures the fixture, not the table, so it stays valid while the test runs.
    return LanguageTable([this](const std::string& m) { reports_.push_back(m); });
  }

  fs::path dir_;
  std::vector<std::string> reports_;
};

TEST_F(LanguageTableTest, LineGrammar) {
  const std::string path = Write("a.ini",
                                 "\xEF\xBB\xBF[Info]\r\n"
                                 "  ; a comment\r\n"
                                 "\r\n"
                                 "Language=English\r\n"
                                 "key = a=b\r\n"
                                 "[]\r\n"
                                 "x=1\r\n"
                                 "[Dup]\n"
                                 "k=first\n"
                                 "[Dup]\n"
                                 "k=second\n"
                                 "other=only in second\n");
  LanguageTable t = Table();
  ASSERT_TRUE(t.LoadLanguageFile(path));
  EXPECT_TRUE(t.loaded());
  EXPECT_EQ(t.GetString("Info", "Language"), "English");
  // Blanks around "=" stay in key and value; later "=" belong to the value.
  EXPECT_EQ(t.GetString("Info", "key "), " a=b");
  // The empty name finds the "[]" section.
  EXPECT_EQ(t.GetString("", "x"), "1");
  EXPECT_EQ(t.GetString("Dup", "k"), "first");
  EXPECT_TRUE(reports_.empty());
  // The stored key is "key " with its trailing blank, so "key" is missing.
  EXPECT_EQ(t.GetString("Info", "key"), "");
  // "other" stands in the second [Dup], and the search ends with the first.
  EXPECT_EQ(t.GetString("Dup", "other"), "");
  // A missing section is reported together with the key, so this call adds two messages. The next
  // one adds only the key's, as the section's is already known.
  EXPECT_EQ(t.GetString("Nope", "k"), "");
  EXPECT_EQ(t.GetString("Nope", "j"), "");
  const std::string prefix = "Error while processing language file: " + path;
  EXPECT_EQ(reports_, (std::vector<std::string>{prefix + "; Can't find id key", prefix + "; Can't find id other",
                                                prefix + "; Can't find section Nope", prefix + "; Can't find id k",
                                                prefix + "; Can't find id j"}));
  // The same missing section and key are not reported twice.
  EXPECT_EQ(t.GetString("Nope", "k"), "");
  EXPECT_EQ(reports_.size(), 5u);
}

TEST_F(LanguageTableTest, BadLinesFailTheLoadQuoted) {
  struct Case {
    const char* text;
    const char* report;
  } cases[] = {
      {"[Info]\n[abc\nx=1\n", "; In line: [abc"},
      {"[Info]\njust words\n", "; In line: just words"},
      {"[\n", "; In line: ["},
  };
  // The path is the same in all cases, but the new table and the cleared list let each case expect
  // exactly one report.
  for (const Case& c : cases) {
    reports_.clear();
    const std::string path = Write("bad.ini", c.text);
    LanguageTable t = Table();
    EXPECT_FALSE(t.LoadLanguageFile(path)) << c.text;
    EXPECT_FALSE(t.loaded());
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0], "Error while processing language file: " + path + c.report);
  }
}

TEST_F(LanguageTableTest, ThousandLinesLoadTheNextFails) {
  std::string text = "[S]\n";
  // The section head and k1 to k999 make 1000 entries; the comments and blank lines between them
  // must not count.
  for (int i = 1; i < 1000; ++i) text += "k" + std::to_string(i) + "=v\n; comment\n\n";
  const std::string ok = Write("ok.ini", text);
  const std::string over = Write("over.ini", text + "k1000=v\n");
  LanguageTable t = Table();
  EXPECT_TRUE(t.LoadLanguageFile(ok));
  EXPECT_EQ(t.lines().size(), 1000u);
  EXPECT_FALSE(t.LoadLanguageFile(over));
  // The failed load replaced the old lines and stopped at the limit, so k999 is now answered from
  // over.ini.
  EXPECT_EQ(t.lines().size(), 1000u);
  EXPECT_EQ(t.GetString("S", "k999"), "v");
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0], "Error while processing language file: " + over + "; Too many lines");
}

TEST_F(LanguageTableTest, Windows1252FileIsDecoded) {
  // The bytes FC and DF are not valid UTF-8 here, so the text is read as Windows-1252. There 80 is
  // the euro sign, which Latin-1 would not give.
  const std::string path = Write("w.ini", "[S]\nk=Gr\xFC\xDF\x80\n");
  LanguageTable t = Table();
  ASSERT_TRUE(t.LoadLanguageFile(path));
  EXPECT_EQ(t.GetString("S", "k"), "Gr\xC3\xBC\xC3\x9F\xE2\x82\xAC");
}

TEST_F(LanguageTableTest, MissingFileIsReported) {
  LanguageTable t = Table();
  EXPECT_FALSE(t.LoadLanguageFile((dir_ / "none.ini").string()));
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0], "Can't open language file " + (dir_ / "none.ini").string());
}

TEST_F(LanguageTableTest, ScanChoosesProfileLanguageElseLastEnglish) {
  Write("a.ini", "[Info]\nLanguage=English\nVersion=1\nTranslator=A\n[S]\nk=a\n");
  Write("b.ini", "[Info]\nLanguage=English\nVersion=2\nTranslator=B\n[S]\nk=b\n");
  // The capital C would sort first by bytes; with case ignored the file comes third, at index 2.
  Write("C.ini", "[Info]\nLanguage=Deutsch\nVersion=3\nTranslator=C\n[S]\nk=c\n");
  Write("d.ini", "[Info]\nLanguage=Dansk\nVersion=4\n[S]\nk=d\n");
  Write("notes.txt", "not a language file");
  {
    LanguageTable t = Table();
    t.ScanLanguageFiles(dir_.string(), "Deutsch");
    ASSERT_EQ(t.files().size(), 4u);
    EXPECT_EQ(t.files()[2].Language, "Deutsch");
    EXPECT_EQ(t.files()[1].Translator, "B");
    EXPECT_EQ(t.currentLanguageName(), "Deutsch");
    // The scan read d.ini last, so "c" shows that the chosen file was loaded again.
    EXPECT_EQ(t.GetString("S", "k"), "c");
  }
  // d.ini has no Translator: reported while scanning, value empty.
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_NE(reports_[0].find("d.ini; Can't find id Translator"), std::string::npos);
  reports_.clear();
  {
    LanguageTable t = Table();
    t.ScanLanguageFiles(dir_.string(), "Klingon");
    EXPECT_EQ(t.currentLanguageName(), "English");
    // a.ini and b.ini are both English, and the later one is taken.
    EXPECT_EQ(t.GetString("S", "k"), "b");
  }
}

TEST_F(LanguageTableTest, NoMatchKeepsLastScannedLinesAndEmptyName) {
  Write("a.ini", "[Info]\nLanguage=Dansk\nVersion=1\nTranslator=A\n[S]\nk=a\n");
  Write("b.ini", "[Info]\nLanguage=Deutsch\nVersion=2\nTranslator=B\n[S]\nk=b\n");
  LanguageTable t = Table();
  t.ScanLanguageFiles(dir_.string(), "Klingon");
  EXPECT_EQ(t.currentLanguageName(), "");
  // Nothing was chosen, so the lines of b.ini, the last file scanned, still answer.
  EXPECT_EQ(t.GetString("S", "k"), "b");
}

TEST_F(LanguageTableTest, BadFileEndsTheScan) {
  Write("a.ini", "[Info]\nLanguage=Dansk\nVersion=1\nTranslator=A\n");
  // The missing bracket fails this file, so the scan never reaches the English c.ini and only
  // a.ini is listed.
  Write("b.ini", "[Info\n");
  Write("c.ini", "[Info]\nLanguage=English\nVersion=1\nTranslator=A\n");
  LanguageTable t = Table();
  t.ScanLanguageFiles(dir_.string(), "English");
  EXPECT_EQ(t.files().size(), 1u);
  EXPECT_EQ(t.currentLanguageName(), "");
}

TEST_F(LanguageTableTest, EmptyFolderEveryLookupReports) {
  LanguageTable t = Table();
  t.ScanLanguageFiles(dir_.string(), "English");
  EXPECT_TRUE(t.files().empty());
  EXPECT_EQ(t.GetString("StringTable", "011"), "");
  // One report for the section and one for the key. No file was loaded, so the path in the message
  // is empty.
  EXPECT_EQ(reports_.size(), 2u);
  EXPECT_EQ(reports_[0], "Error while processing language file: ; Can't find section StringTable");
}

TEST(ShippedLanguageFile, HasTheKeysTheFrameReads) {
  const char* src = std::getenv("WG_SOURCE_DIR");
  // Stops the test before a null pointer is made into a string below.
  ASSERT_NE(src, nullptr);
  std::vector<std::string> reports;
  LanguageTable t([&](const std::string& m) { reports.push_back(m); });
  t.ScanLanguageFiles(std::string(src) + "/data", "English");
  ASSERT_EQ(t.currentLanguageName(), "English");
  for (const char* key : {"010", "011", "020", "021", "030", "031", "040", "050", "051", "070", "080", "081",
                          "090", "091", "100", "101", "110", "140", "141", "150", "151", "160", "161", "170",
                          "180", "190", "191", "200", "201", "210", "211", "220", "221", "230", "231", "240",
                          "241", "250", "251", "260", "261", "270", "290", "291", "300", "310"}) {
    // A missing key also gives an empty text, so this catches both absent and blank entries.
    EXPECT_FALSE(t.GetString("StringTable", key).empty()) << key;
  }
  EXPECT_EQ(t.GetString("Common", "6"), "Close");
  // The message is evaluated only on failure, when the list has a first element.
  EXPECT_TRUE(reports.empty()) << reports.front();
}

}  // namespace
}  // namespace btnforge

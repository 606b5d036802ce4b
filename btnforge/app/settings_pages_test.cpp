/*
 * Checks the control rules at their boundaries and the language choice on a small list, then looks
 * up every key the pages use in the English language file from the source tree.
 */
#include "btnforge/app/settings_pages.h"

#include <gtest/gtest.h>

#include "btnforge/app/language_table.h"
#include "common/testing/files.h"

namespace btnforge {
namespace {

TEST(SettingsPages, JpegPresetsAndGifQualityFollowTheirControls) {
  struct Case {
    // The cases sit on both sides of each bound: 90 and 89, 75 and 74, 50 and 49.
    int quality, preset;
  } cases[] = {{100, 0}, {90, 0}, {89, 1}, {80, 1}, {75, 1}, {74, 2}, {50, 2}, {49, -1}};
  for (const Case& c : cases) EXPECT_EQ(JpegPresetFor(c.quality), c.preset) << c.quality;
  EXPECT_EQ(JpegPresetQuality(0), 90);
  EXPECT_EQ(JpegPresetQuality(1), 75);
  EXPECT_EQ(JpegPresetQuality(2), 60);
  EXPECT_EQ(JpegPresetQuality(3), -1);
  EXPECT_EQ(GifQualityFor(0), 0);
  EXPECT_EQ(GifQualityFor(3), 3);
  EXPECT_EQ(GifQualityFor(7), 3);
}

TEST(SettingsPages, LanguagePreselectionPrefersAnExactNameAndNeverGuesses) {
  // The longer name stands first on purpose, so a search that took the first prefix match would
  // return 0 for "English" instead of 1.
  const std::vector<std::string> names = {"English (UK)", "english", "Deutsch"};
  struct Case {
    const char* current;
    int entry;
  } cases[] = {
      {"English", 1},        // exact, case ignored, beats the earlier prefix match
      {"Engl", 0},           // prefix: the first entry that begins with it
      {"deutsch", 2},
      {"", -1},              // no current language: nothing is preselected
      {"Français", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageEntryFor(names, c.current), c.entry) << c.current;
}

TEST(SettingsPages, EveryKeyTheSettingsAndTheLibraryReadIsInTheShippedLanguageFile) {
  // Collects what the table reports, so a problem raised while loading or looking up fails the
  // test at the end.
  std::vector<std::string> reports;
  LanguageTable table([&](const std::string& m) { reports.push_back(m); });
  ASSERT_TRUE(table.LoadLanguageFile(wg::testing::SourceDir() + "/data/lng/English.ini"));
  for (const auto& [section, key] : SettingsLanguageKeys()) {
    EXPECT_FALSE(table.GetString(section, key).empty()) << section << "/" << key;
  }
  // The streamed part is evaluated only on failure, so front() is not called on an empty vector.
  EXPECT_TRUE(reports.empty()) << reports.front();
}

}  // namespace
}  // namespace btnforge

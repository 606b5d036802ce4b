/*
 * Checks that a profile replaces just the settings it gives a non-empty value for.
 */
#include "common/maker_settings.h"

#include <gtest/gtest.h>

#include <map>

TEST(MakerSettings, ProfileOverridesOnlyWhatItSets) {
  const wg::MakerSettings defaults = wg::DefaultMakerSettings();
  EXPECT_EQ(defaults.webAddress.rfind("https://", 0), 0u);
  EXPECT_NE(defaults.webAddress.back(), '/');

  std::map<std::string, std::string> profile{{"web", "https://maker.test/"}, {"credit", ""}};
  // The map yields an empty string for the absent "support" key, which then counts as unset like
  // the empty "credit".
  wg::ApplyMakerOverrides([&](const std::string& key) { return profile[key]; });
  EXPECT_EQ(wg::Maker().webAddress, "https://maker.test");
  EXPECT_EQ(wg::Maker().supportAddress, defaults.supportAddress);
  EXPECT_EQ(wg::Maker().creditAddress, defaults.creditAddress);
  // The settings outlive this test, so the defaults are put back.
  wg::Maker() = defaults;
}

/*
 * Maps setting values to the entries the pages show, picks the language to preselect, and holds
 * the tables joining control ids to language keys. The accessors hand out spans over those
 * constant tables, and SettingsLanguageKeys walks the same tables, so the list of keys follows
 * them.
 */
#include "btnforge/app/settings_pages.h"

#include <algorithm>
#include <cctype>

namespace btnforge {

// The highest bound is tested first. Several qualities share an entry, so the way back is not
// exact: 55 shows entry 2, and choosing entry 2 sets 60.
int JpegPresetFor(int quality) {
  if (quality >= 90) return 0;
  if (quality >= 75) return 1;
  if (quality >= 50) return 2;
  return -1;
}

int JpegPresetQuality(int preset) {
  static constexpr int kQualities[] = {90, 75, 60};
  return preset >= 0 && preset < 3 ? kQualities[preset] : -1;
}

// Entry 3 is the last of the four in kGifQualities, so larger colour entries share it: 7 gives 3.
int GifQualityFor(int colours) { return std::min(colours, 3); }

namespace {

bool EqualNoCase(char a, char b) {
  // tolower is undefined for negative values, which a plain char can hold for bytes above 127.
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

bool StartsWithNoCase(const std::string& s, const std::string& prefix) {
  // The length test has to come first, or std::equal would read past the end of a shorter s.
  return s.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), s.begin(), EqualNoCase);
}

}  // namespace

// Two passes, so that an exact name wins over an earlier longer one: for "English" in {"English
// (UK)", "english"} the first pass skips entry 0 by its length and returns 1. An empty current
// would be a prefix of every name, hence the early return.
int LanguageEntryFor(const std::vector<std::string>& sortedNames, const std::string& current) {
  if (current.empty()) return -1;
  for (size_t i = 0; i < sortedNames.size(); ++i) {
    if (sortedNames[i].size() == current.size() && StartsWithNoCase(sortedNames[i], current)) return static_cast<int>(i);
  }
  for (size_t i = 0; i < sortedNames.size(); ++i) {
    if (StartsWithNoCase(sortedNames[i], current)) return static_cast<int>(i);
  }
  return -1;
}

namespace {

// A control id is unique only within its page: 1108 occurs in the export, display and language
// tables.
constexpr PageText kExportTexts[] = {{1108, "1"}, {1147, "1"}, {1109, "9"}, {1146, "10"},
                                     {1148, "6"}, {1025, "7"}, {1026, "8"}};
constexpr const char* kJpegPresets[] = {"3", "4", "5"};
constexpr const char* kGifQualities[] = {"2", "3", "4", "5"};
constexpr DisplayCheck kDisplayChecks[] = {
    {1025, "2", "dis_tf"}, {1123, "3", "dis_ts"}, {1124, "4", "dis_fs"}, {1127, "5", "dis_fc"},
    {1125, "6", "dis_b"},  {1128, "7", "dis_dt"}, {1126, "12", "dis_tm"},
};
constexpr PageText kDisplayTexts[] = {{1145, "1"}, {1108, "8"}};
constexpr const char* kDither[] = {"9", "10", "11"};
constexpr PageText kLanguageTexts[] = {{1108, "1"}, {1109, "2"}};

}  // namespace

std::span<const PageText> ExportPageTexts() { return kExportTexts; }
std::span<const char* const> JpegPresetKeys() { return kJpegPresets; }
std::span<const char* const> GifQualityKeys() { return kGifQualities; }
std::span<const DisplayCheck> DisplayChecks() { return kDisplayChecks; }
std::span<const PageText> DisplayPageTexts() { return kDisplayTexts; }
std::span<const char* const> DitherKeys() { return kDither; }
std::span<const PageText> LanguagePageTexts() { return kLanguageTexts; }

// Pairs can repeat, since key "1" serves two export controls and "3" to "5" serve both export
// combos. A new table needs its own loop here to be covered.
std::vector<std::pair<std::string, std::string>> SettingsLanguageKeys() {
  std::vector<std::pair<std::string, std::string>> keys;
  for (const char* s : {kSettingsSection, kExportSection, kDisplaySection, kLanguagesSection, kTemplateLibrarySection}) {
    keys.emplace_back(s, "Title");
  }
  for (const PageText& t : kExportTexts) keys.emplace_back(kExportSection, t.key);
  for (const char* k : kJpegPresets) keys.emplace_back(kExportSection, k);
  for (const char* k : kGifQualities) keys.emplace_back(kExportSection, k);
  for (const DisplayCheck& c : kDisplayChecks) keys.emplace_back(kDisplaySection, c.key);
  for (const PageText& t : kDisplayTexts) keys.emplace_back(kDisplaySection, t.key);
  for (const char* k : kDither) keys.emplace_back(kDisplaySection, k);
  for (const PageText& t : kLanguageTexts) keys.emplace_back(kLanguagesSection, t.key);
  return keys;
}

}  // namespace btnforge

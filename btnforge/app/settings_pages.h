// The rules of the settings sheet's pages without a window: the JPEG presets, the GIF quality
// tied to the colour count, the language the Languages page preselects, and the tables that
// tie each page's controls to their language keys and settings.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace btnforge {

// Slider range of the JPEG quality on the Export page.
inline constexpr int kJpegSliderMin = 50;
inline constexpr int kJpegSliderMax = 100;

// The preset entry a quality shows: 90 and up entry 0, 75 and up entry 1, 50 and up entry 2,
// below 50 none (-1).
int JpegPresetFor(int quality);
// The quality a preset entry sets (90, 75, 60); -1 for any other entry.
int JpegPresetQuality(int preset);
// The GIF quality entry for a colour-count entry: min(colours, 3).
int GifQualityFor(int colours);

// The entry of sortedNames the Languages page preselects for the current language: the
// entry equal to it (case ignored) first, else the first one beginning with it; -1 when the
// current language is empty or matches nothing.
int LanguageEntryFor(const std::vector<std::string>& sortedNames, const std::string& current);

// A control's text from the language file: section, key, control id.
struct PageText {
  int control;
  const char* key;
};

// A check box of the Display page: control id, language key and the setting's profile key.
struct DisplayCheck {
  int control;
  const char* key;
  const char* setting;
};

inline constexpr char kSettingsSection[] = "SettingsDlg";
inline constexpr char kExportSection[] = "ExportQualityDlg";
inline constexpr char kDisplaySection[] = "DisplaySettingsDlg";
inline constexpr char kLanguagesSection[] = "LanguagesDlg";
inline constexpr char kTemplateLibrarySection[] = "TemplateLibrary";

std::span<const PageText> ExportPageTexts();
std::span<const char* const> JpegPresetKeys();   // entries of combo 1122
std::span<const char* const> GifQualityKeys();   // entries of combo 1123
std::span<const DisplayCheck> DisplayChecks();
std::span<const PageText> DisplayPageTexts();
std::span<const char* const> DitherKeys();       // entries of combo 1011
std::span<const PageText> LanguagePageTexts();

// Every (section, key) the windows of the settings sheet and the template bar read, for the
// check against the shipped language files.
std::vector<std::pair<std::string, std::string>> SettingsLanguageKeys();

}  // namespace btnforge

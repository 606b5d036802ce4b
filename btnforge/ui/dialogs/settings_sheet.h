// The settings sheet: Export Quality, Display Settings and Languages. OK applies the pages
// that were shown; Cancel changes nothing.
#pragma once

#include <wx/propdlg.h>

#include <vector>

#include "btnforge/images/export_display_settings.h"

namespace btnforge {

class LanguageTable;
class Profile;
class SettingsPage;

class SettingsSheet : public wxPropertySheetDialog {
 public:
  SettingsSheet(wxWindow* parent, ExportDisplaySettings& settings, LanguageTable& lang, Profile& profile, int startPage);

  SettingsPage* Page(int index) const { return pages_[static_cast<size_t>(index)]; }
  // Selects a page as the user would (it then counts as shown).
  void ShowPage(int index);
  // What OK does: every page that has been shown applies its values.
  void ApplyShownPages();

 private:
  std::vector<SettingsPage*> pages_;
  std::vector<bool> shown_;
};

// Runs the sheet modally at startPage (0..2). The caller renders the button again afterwards,
// whatever the answer.
void ShowSettingsSheet(wxWindow* parent, ExportDisplaySettings& settings, LanguageTable& lang, Profile& profile,
                       int startPage);

}  // namespace btnforge

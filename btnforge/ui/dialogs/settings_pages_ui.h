// The three pages of the settings sheet. Each shows the values it was given when it is
// built and writes them back only through Apply (the sheet's OK, for pages that were shown).
#pragma once

#include <wx/panel.h>

#include <string>
#include <vector>

#include "btnforge/images/export_display_settings.h"

class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxSlider;

namespace btnforge {

class LanguageTable;
class Profile;

// Ids are "SettingsDlg/<page>/<control id>".
class SettingsPage : public wxPanel {
 public:
  SettingsPage(wxWindow* parent, const char* name);
  virtual void Apply() = 0;
  const std::string& Name() const { return name_; }

 protected:
  std::string Id(int control) const;
  // A label made just before the control it names.
  void Label(wxSizer* sizer, int control, const wxString& text);
  std::string name_;
};

class ExportPage : public SettingsPage {
 public:
  static constexpr int kSlider = 1121, kJpegPreset = 1122, kGifQuality = 1123, kColours = 1011;
  static constexpr int kTransparency = 1025, kDiffusion = 1026, kPngFirst = 1134;

  ExportPage(wxWindow* parent, ExportDisplaySettings& settings, LanguageTable& lang);
  void Apply() override;

  // The handlers, reachable for tests.
  void OnGifQuality();
  void OnColours();
  void OnJpegPreset();
  void OnSliderReleased();

 private:
  ExportDisplaySettings& settings_;
  wxSlider* slider_;
  wxChoice* preset_;
  wxChoice* gifQuality_;
  wxChoice* colours_;
  wxCheckBox* transparency_;
  wxCheckBox* diffusion_;
  wxRadioButton* png_[3];
};

class DisplayPage : public SettingsPage {
 public:
  static constexpr int kDither = 1011;

  DisplayPage(wxWindow* parent, ExportDisplaySettings& settings, LanguageTable& lang);
  void Apply() override;

 private:
  ExportDisplaySettings& settings_;
  std::vector<wxCheckBox*> checks_;  // in the order of DisplayChecks()
  wxChoice* dither_;
};

class LangPage : public SettingsPage {
 public:
  static constexpr int kList = 1149;

  LangPage(wxWindow* parent, LanguageTable& lang, Profile& profile);
  void Apply() override;

 private:
  Profile& profile_;
  wxChoice* list_;
};

}  // namespace btnforge

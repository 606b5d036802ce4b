/*
 * Builds the three settings pages and writes their values back on request. Each constructor takes
 * its texts from the language table and loads the current values into the controls. From then on
 * changes live only in the controls, and linked controls are kept in step by the handlers. Apply()
 * copies the result out: the export and display pages into the settings object they share with the
 * caller, the language page into the profile. A page that is never applied changes nothing.
 */
#include "btnforge/ui/dialogs/settings_pages_ui.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>

#include "btnforge/app/language_table.h"
#include "btnforge/app/profile.h"
#include "btnforge/app/settings_pages.h"
#include "btnforge/images/export_display_settings_fields.h"
#include "common/ui/accessible.h"

namespace btnforge {

namespace {

wxString Text(LanguageTable& lang, const char* section, const std::string& key) {
  return wxString::FromUTF8(lang.GetString(section, key));
}

// Finds the text key listed for a control number and looks it up; a control not in the table gets
// an empty text.
wxString ControlText(LanguageTable& lang, const char* section, std::span<const PageText> texts, int control) {
  for (const auto& t : texts) {
    if (t.control == control) return Text(lang, section, t.key);
  }
  return {};
}

wxArrayString Entries(LanguageTable& lang, const char* section, std::span<const char* const> keys) {
  wxArrayString out;
  for (const char* k : keys) out.Add(Text(lang, section, k));
  return out;
}

// The description of a setting by its profile key.
const wg::FieldDesc& SettingField(const char* key) {
  // The key must name one of the described fields, since the result of the search is used
  // directly. Comparing through string_view compares the characters, not the pointers.
  const auto fields = ExportDisplaySettingsFields();
  return *std::find_if(fields.begin(), fields.end(), [&](const wg::FieldDesc& f) { return std::string_view(f.key) == key; });
}

}  // namespace

SettingsPage::SettingsPage(wxWindow* parent, const char* name) : wxPanel(parent, wxID_ANY), name_(name) {}

// Adds the page's name to the id, as in "SettingsDlg/ExportPage/1121", because control numbers
// such as 1108 occur on several pages.
std::string SettingsPage::Id(int control) const { return "SettingsDlg/" + name_ + "/" + std::to_string(control); }

void SettingsPage::Label(wxSizer* sizer, int control, const wxString& text) {
  auto* label = new wxStaticText(this, control, text);
  wg::SetAccessible(label, Id(control), text, wg::AccRole::Label);
  auto* box = dynamic_cast<wxBoxSizer*>(sizer);
  // Vertical centring only makes sense in a horizontal row; a vertical box sizer objects to that
  // flag, so it is left out there.
  const bool inRow = box != nullptr && box->GetOrientation() == wxHORIZONTAL;
  sizer->Add(label, 0, (inRow ? wxALIGN_CENTER_VERTICAL : 0) | wxALL, 4);
}

// ---- Export Quality ----

ExportPage::ExportPage(wxWindow* parent, ExportDisplaySettings& settings, LanguageTable& lang)
    : SettingsPage(parent, "ExportPage"), settings_(settings) {
  const char* S = kExportSection;
  auto text = [&](int control) { return ControlText(lang, S, ExportPageTexts(), control); };
  auto* box = new wxBoxSizer(wxVERTICAL);

  auto* png = new wxStaticBoxSizer(wxHORIZONTAL, this, "png");
  const char* pngNames[] = {"png-8", "png-24", "png-32 (alpha)"};
  for (int i = 0; i < 3; ++i) {
    // The first button opens the radio group and the next two join it, so exactly one of the three
    // can be on.
    png_[i] = new wxRadioButton(png->GetStaticBox(), kPngFirst + i, pngNames[i], wxDefaultPosition, wxDefaultSize,
                                i == 0 ? wxRB_GROUP : 0);
    wg::SetAccessible(png_[i], Id(kPngFirst + i), pngNames[i], wg::AccRole::RadioButton);
    png->Add(png_[i], 0, wxALL, 4);
  }
  box->Add(png, 0, wxEXPAND | wxALL, 6);

  auto* jpg = new wxStaticBoxSizer(wxVERTICAL, this, "jpg");
  auto* jpgRow = new wxBoxSizer(wxHORIZONTAL);
  Label(jpgRow, 1108, text(1108));
  preset_ = new wxChoice(this, kJpegPreset, wxDefaultPosition, wxDefaultSize, Entries(lang, S, JpegPresetKeys()));
  wg::SetAccessible(preset_, Id(kJpegPreset), "JPEG quality preset", wg::AccRole::ComboBox);
  jpgRow->Add(preset_, 1, wxALL, 4);
  jpg->Add(jpgRow, 0, wxEXPAND);
  auto* sliderRow = new wxBoxSizer(wxHORIZONTAL);
  Label(sliderRow, 1109, text(1109));
  // A stored quality outside the slider's range is brought to the nearer end. The preset below is
  // derived from the slider, so it matches what is shown rather than the stored number.
  slider_ = new wxSlider(this, kSlider, std::clamp(settings.jpg_q, kJpegSliderMin, kJpegSliderMax), kJpegSliderMin,
                         kJpegSliderMax);
  wg::SetAccessible(slider_, Id(kSlider), "JPEG quality", wg::AccRole::Slider);
  sliderRow->Add(slider_, 1, wxEXPAND | wxALL, 4);
  Label(sliderRow, 1146, text(1146));
  jpg->Add(sliderRow, 0, wxEXPAND);
  box->Add(jpg, 0, wxEXPAND | wxALL, 6);

  auto* gif = new wxStaticBoxSizer(wxVERTICAL, this, "gif");
  auto* gifRow = new wxBoxSizer(wxHORIZONTAL);
  Label(gifRow, 1147, text(1147));
  gifQuality_ = new wxChoice(this, kGifQuality, wxDefaultPosition, wxDefaultSize, Entries(lang, S, GifQualityKeys()));
  wg::SetAccessible(gifQuality_, Id(kGifQuality), "GIF quality", wg::AccRole::ComboBox);
  gifRow->Add(gifQuality_, 1, wxALL, 4);
  Label(gifRow, 1148, text(1148));
  const wxString counts[] = {"256", "128", "64", "32"};
  colours_ = new wxChoice(this, kColours, wxDefaultPosition, wxDefaultSize, 4, counts);
  wg::SetAccessible(colours_, Id(kColours), "GIF colors", wg::AccRole::ComboBox);
  gifRow->Add(colours_, 0, wxALL, 4);
  gif->Add(gifRow, 0, wxEXPAND);
  transparency_ = new wxCheckBox(this, kTransparency, text(kTransparency));
  wg::SetAccessible(transparency_, Id(kTransparency), "Transparency", wg::AccRole::CheckBox);
  diffusion_ = new wxCheckBox(this, kDiffusion, text(kDiffusion));
  wg::SetAccessible(diffusion_, Id(kDiffusion), "Diffusion", wg::AccRole::CheckBox);
  gif->Add(transparency_, 0, wxALL, 4);
  gif->Add(diffusion_, 0, wxALL, 4);
  box->Add(gif, 0, wxEXPAND | wxALL, 6);
  SetSizer(box);

  // The stored value is the index of the entry, not a number of colours: 3 selects "32". Values
  // out of range move to the nearest entry.
  colours_->SetSelection(std::clamp(settings.gif_c, 0, 3));
  diffusion_->SetValue(settings.gif_dif != 0);
  transparency_->SetValue(settings.gif_tran != 0);
  png_[std::clamp(settings.png_bit, 0, 2)]->SetValue(true);
  // The preset and the GIF quality are not stored settings. They are derived from the slider and
  // the colours, so both of those must be set first; a quality of 80 shows preset 1.
  preset_->SetSelection(JpegPresetFor(slider_->GetValue()));
  gifQuality_->SetSelection(GifQualityFor(colours_->GetSelection()));

  // Setting a selection or slider value from code sends none of these events, so linked controls
  // can update each other without going round in circles.
  gifQuality_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnGifQuality(); });
  colours_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnColours(); });
  preset_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnJpegPreset(); });
  slider_->Bind(wxEVT_SCROLL_THUMBRELEASE, [this](wxScrollEvent&) { OnSliderReleased(); });
  // Some changes, such as those by keyboard, come without a thumb release. A drag may send both
  // events, and the second run just finds the same preset again.
  slider_->Bind(wxEVT_SCROLL_CHANGED, [this](wxScrollEvent&) { OnSliderReleased(); });
}

// Both lists use the same index in this direction: quality entry 2 selects colour entry 2, "64".
// The way back goes through GifQualityFor.
void ExportPage::OnGifQuality() { colours_->SetSelection(gifQuality_->GetSelection()); }
void ExportPage::OnColours() { gifQuality_->SetSelection(GifQualityFor(colours_->GetSelection())); }

void ExportPage::OnJpegPreset() {
  const int q = JpegPresetQuality(preset_->GetSelection());
  // A negative quality means the entry has none of its own, and the slider stays where it is.
  if (q >= 0) slider_->SetValue(q);
}

void ExportPage::OnSliderReleased() {
  const int preset = JpegPresetFor(slider_->GetValue());
  // With no preset for the value, the choice keeps its last entry.
  if (preset >= 0) preset_->SetSelection(preset);
}

// Stores the slider and the colours but not the preset or the GIF quality, which are worked out
// again when the page is next built.
void ExportPage::Apply() {
  settings_.jpg_q = slider_->GetValue();
  settings_.gif_c = colours_->GetSelection();
  settings_.gif_dif = diffusion_->GetValue() ? 1 : 0;
  settings_.gif_tran = transparency_->GetValue() ? 1 : 0;
  for (int i = 0; i < 3; ++i) {
    // The button's position is the stored value, so "png-24" gives 1.
    if (png_[i]->GetValue()) settings_.png_bit = i;
  }
}

// ---- Display Settings ----

DisplayPage::DisplayPage(wxWindow* parent, ExportDisplaySettings& settings, LanguageTable& lang)
    : SettingsPage(parent, "DisplayPage"), settings_(settings) {
  const char* S = kDisplaySection;
  auto* box = new wxBoxSizer(wxVERTICAL);
  Label(box, 1145, ControlText(lang, S, DisplayPageTexts(), 1145));
  for (const DisplayCheck& c : DisplayChecks()) {
    const wxString label = Text(lang, S, c.key);
    auto* check = new wxCheckBox(this, c.control, label);
    // A check box without a translated label is still given an accessible name, the key of its
    // setting.
    wg::SetAccessible(check, Id(c.control), label.empty() ? wxString(c.setting) : label, wg::AccRole::CheckBox);
    check->SetValue(wg::GetNumber(&settings, SettingField(c.setting)) != 0);
    // The boxes are kept in the order of DisplayChecks(), and Apply() pairs them with the settings
    // by index. Skipping an entry here would shift every later one.
    checks_.push_back(check);
    // The dither row is added before this check box, which puts it above. dither_ is created only
    // here and used after the loop, so the table must contain control 1126.
    if (c.control == 1126) {  // the margins check sits below the dither choice
      auto* row = new wxBoxSizer(wxHORIZONTAL);
      Label(row, 1108, ControlText(lang, S, DisplayPageTexts(), 1108));
      dither_ = new wxChoice(this, kDither, wxDefaultPosition, wxDefaultSize, Entries(lang, S, DitherKeys()));
      wg::SetAccessible(dither_, Id(kDither), "Dither", wg::AccRole::ComboBox);
      row->Add(dither_, 0, wxALL, 4);
      box->Add(row);
    }
    box->Add(check, 0, wxALL, 4);
  }
  dither_->SetSelection(std::clamp(settings.dis_d, 0, 2));
  SetSizer(box);
}

void DisplayPage::Apply() {
  const auto checks = DisplayChecks();
  for (size_t i = 0; i < checks.size(); ++i) {
    // Boxes store 1 or 0 through the field description, so a new check needs only a table entry
    // and no code here.
    wg::StoreNumber(&settings_, SettingField(checks[i].setting), checks_[i]->GetValue() ? 1 : 0);
  }
  settings_.dis_d = dither_->GetSelection();
}

// ---- Languages ----

LangPage::LangPage(wxWindow* parent, LanguageTable& lang, Profile& profile)
    : SettingsPage(parent, "LangPage"), profile_(profile) {
  const char* S = kLanguagesSection;
  auto* box = new wxBoxSizer(wxVERTICAL);
  Label(box, 1108, ControlText(lang, S, LanguagePageTexts(), 1108));
  std::vector<std::string> names;
  for (const LanguageFileInfo& f : lang.files()) {
    // Files that name no language are left out, as the user could not tell them apart.
    if (!f.Language.empty()) names.push_back(f.Language);
  }
  std::sort(names.begin(), names.end());
  // unique removes only neighbouring duplicates, so the names must be sorted first. Two files for
  // one language then give one entry.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  wxArrayString entries;
  for (const std::string& n : names) entries.Add(wxString::FromUTF8(n));
  list_ = new wxChoice(this, kList, wxDefaultPosition, wxDefaultSize, entries);
  wg::SetAccessible(list_, Id(kList), "Current Language", wg::AccRole::ComboBox);
  // The index is looked up in names, which filled the choice in the same order, so it fits the
  // choice as well.
  list_->SetSelection(LanguageEntryFor(names, lang.currentLanguageName()));
  box->Add(list_, 0, wxEXPAND | wxALL, 4);
  Label(box, 1109, ControlText(lang, S, LanguagePageTexts(), 1109));
  SetSizer(box);
}

void LangPage::Apply() {
  // Without a selection, or with an empty name, the language already in the profile is kept.
  if (list_->GetSelection() == wxNOT_FOUND) return;
  const std::string name = list_->GetStringSelection().utf8_string();
  if (name.empty()) return;
  profile_.WriteString("Language", "str", name);
  // The choice is only recorded in the profile here; the language table is left as it is.
  profile_.Flush();
}

}  // namespace btnforge

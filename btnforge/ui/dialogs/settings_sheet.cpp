/*
 * Builds a tabbed dialog from three settings pages and writes their values back on OK. It records
 * in shown_ which tabs have been selected, either through the page-changed event or through
 * ShowPage. OK runs ApplyShownPages over that record, while Cancel has no handler here and so
 * applies nothing.
 */
#include "btnforge/ui/dialogs/settings_sheet.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/sizer.h>

#include <algorithm>

#include "btnforge/app/language_table.h"
#include "btnforge/app/settings_pages.h"
#include "btnforge/ui/dialogs/settings_pages_ui.h"
#include "common/ui/accessible.h"

namespace btnforge {

SettingsSheet::SettingsSheet(wxWindow* parent, ExportDisplaySettings& settings, LanguageTable& lang, Profile& profile,
                             int startPage)
    : wxPropertySheetDialog(parent, wxID_ANY, wxString::FromUTF8(lang.GetString(kSettingsSection, "Title"))) {
  wg::SetAccessible(this, "SettingsDlg", "Settings", wg::AccRole::Dialog);
  CreateButtons(wxOK | wxCANCEL);
  wxBookCtrlBase* book = GetBookCtrl();
  wg::SetAccessible(book, "SettingsDlg/tabs", "Settings pages", wg::AccRole::PageTabList);
  pages_ = {new ExportPage(book, settings, lang), new DisplayPage(book, settings, lang), new LangPage(book, lang, profile)};
  // Must stay in the order of pages_, since title i goes to page i.
  const char* sections[] = {kExportSection, kDisplaySection, kLanguagesSection};
  for (size_t i = 0; i < pages_.size(); ++i) {
    const wxString title = wxString::FromUTF8(lang.GetString(sections[i], "Title"));
    wg::SetAccessible(pages_[i], "SettingsDlg/" + pages_[i]->Name(), title.empty() ? wxString(pages_[i]->Name()) : title,
                      wg::AccRole::Panel);
    book->AddPage(pages_[i], title);
  }
  // Sized after the pages are added and before the handler that indexes it is bound, so a
  // selection change while tabs are being added does not count as shown.
  shown_.assign(pages_.size(), false);
  wg::SetAccessible(FindWindow(wxID_OK), "SettingsDlg/1", "OK", wg::AccRole::PushButton);
  wg::SetAccessible(FindWindow(wxID_CANCEL), "SettingsDlg/2", "Cancel", wg::AccRole::PushButton);
  LayoutDialog();
  book->Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, [this](wxBookCtrlEvent& e) {
    if (e.GetSelection() >= 0) shown_[static_cast<size_t>(e.GetSelection())] = true;
    e.Skip();
  });
  // An out-of-range start goes to the nearest page: -1 opens 0 and 7 opens 2.
  ShowPage(std::clamp(startPage, 0, static_cast<int>(pages_.size()) - 1));
  Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) {
    // Values are written before Skip lets the dialog's own OK handling close the sheet.
    ApplyShownPages();
    e.Skip();
  }, wxID_OK);
}

void SettingsSheet::ShowPage(int index) {
  GetBookCtrl()->SetSelection(static_cast<size_t>(index));
  // Set here as well, because selecting the page that is already current sends no change event.
  shown_[static_cast<size_t>(index)] = true;
}

void SettingsSheet::ApplyShownPages() {
  for (size_t i = 0; i < pages_.size(); ++i) {
    if (shown_[i]) pages_[i]->Apply();
  }
}

void ShowSettingsSheet(wxWindow* parent, ExportDisplaySettings& settings, LanguageTable& lang, Profile& profile,
                       int startPage) {
  SettingsSheet sheet(parent, settings, lang, profile, startPage);
  sheet.ShowModal();
}

}  // namespace btnforge

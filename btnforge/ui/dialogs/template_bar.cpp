/*
 * Couples a row of category tabs to one thumbnail list, both fed by library_. Choosing a tab or
 * category changes the library's selection first; RebuildTabs then brings the tabs in line with it
 * and reloads the list. A click in the list is turned into a template path and handed to the
 * caller's callback.
 */
#include "btnforge/ui/dialogs/template_bar.h"

#include <wx/notebook.h>
#include <wx/sizer.h>

#include "btnforge/app/language_table.h"
#include "btnforge/app/settings_pages.h"
#include "btnforge/ui/dialogs/template_list_box.h"
#include "common/maker_settings.h"
#include "common/ui/accessible.h"

namespace btnforge {

TemplateBar::TemplateBar(wxWindow* parent, TemplateRoots roots, LanguageTable& lang, ApplyTemplate apply,
                         Report report)
    : wxPanel(parent, wxID_ANY), library_(std::move(roots)) {
  const wxString title = wxString::FromUTF8(lang.GetString(kTemplateLibrarySection, "Title"));
  SetLabel(title);
  wg::SetAccessible(this, "TemplateBar", title.empty() ? wxString("Template Library") : title, wg::AccRole::Panel);
  tabs_ = new wxNotebook(this, kTabsId);
  tabs_->SetToolTip("Choose a Template to Apply");
  wg::SetAccessible(tabs_, "TemplateBar/1131", "Template categories", wg::AccRole::PageTabList);
  // The path is looked up at click time, so it follows the category selected then; an empty path
  // makes the click do nothing.
  list_ = new TemplateListBox(this, library_, [this, apply = std::move(apply)](int index) {
    const std::string path = library_.TemplatePath(index);
    if (!path.empty() && apply) apply(path);
  });
  list_->SetToolTip("Choose a Template to Apply");
  auto* box = new wxBoxSizer(wxVERTICAL);
  box->Add(tabs_, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 4);
  box->Add(list_, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 4);
  SetSizer(box);
  SetMinSize(wxSize(kDefaultWidth, -1));
  tabs_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &TemplateBar::OnTabChanged, this);

  // The scan has to precede RebuildTabs, which reads the categories. After a failed scan the bar
  // is still built from what the library holds.
  if (!library_.Scan()) {
    if (report) report(kMsgTemplatesDamaged + wg::Maker().webAddress);
  }
  RebuildTabs();
}

// The tabs follow the library's categories; each tab's page is an empty strip, the one list
// below shows the selected category.
void TemplateBar::RebuildTabs() {
  // Adding or deleting pages can raise page-changed events. OnTabChanged ignores them while this
  // is set; otherwise they would change the selection and rebuild from inside this method.
  rebuilding_ = true;
  const auto& names = library_.Categories();
  while (tabs_->GetPageCount() > names.size()) tabs_->DeletePage(tabs_->GetPageCount() - 1);
  for (size_t i = 0; i < names.size(); ++i) {
    const wxString name = wxString::FromUTF8(names[i]);
    if (i >= tabs_->GetPageCount()) {
      auto* page = new wxPanel(tabs_, wxID_ANY, wxDefaultPosition, wxSize(1, 1));
      tabs_->AddPage(page, name);
    } else {
      // Tabs are reused by position: going from A, B to N, A, B renames the first two and adds one
      // page for B.
      tabs_->SetPageText(i, name);
    }
    wg::SetAccessible(tabs_->GetPage(i), "TemplateBar/1131/" + std::to_string(i), name, wg::AccRole::PageTab);
  }
  if (library_.Selected() >= 0 && library_.Selected() < static_cast<int>(tabs_->GetPageCount())) {
    // ChangeSelection, unlike SetSelection, sends no page-changed event.
    tabs_->ChangeSelection(static_cast<size_t>(library_.Selected()));
  }
  tabs_->SetMinSize(wxSize(-1, tabs_->GetBestSize().y));
  rebuilding_ = false;
  list_->Reload();
  Layout();
}

void TemplateBar::OnTabChanged(wxBookCtrlEvent& event) {
  if (rebuilding_ || event.GetSelection() < 0) return;
  SelectTab(event.GetSelection());
}

void TemplateBar::SelectTab(int index) {
  library_.SelectTab(index);
  RebuildTabs();
}

bool TemplateBar::SelectCategory(const std::string& name) {
  library_.SelectCategory(name);
  RebuildTabs();
  return true;
}

}  // namespace btnforge

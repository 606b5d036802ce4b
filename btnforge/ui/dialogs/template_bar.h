// The template library bar: one tab per category (user categories, then standard ones) over
// the one list of the selected category's 21 thumbnails. A click applies that template.
#pragma once

#include <wx/panel.h>

#include <functional>
#include <string>

#include "btnforge/app/template_library.h"

class wxNotebook;
class wxBookCtrlEvent;

namespace btnforge {

class LanguageTable;
class TemplateListBox;

class TemplateBar : public wxPanel {
 public:
  static constexpr int kTabsId = 1131;
  static constexpr int kDefaultWidth = 500;

  // applyTemplate gets the document of the clicked template; report shows a message.
  using ApplyTemplate = std::function<void(const std::string& path)>;
  using Report = std::function<void(const std::string& message)>;

  TemplateBar(wxWindow* parent, TemplateRoots roots, LanguageTable& lang, ApplyTemplate apply, Report report);

  // Selects the tab of that category (inserted in front when new) and reloads its thumbnails.
  bool SelectCategory(const std::string& name);
  // Selects a tab as a click on it would.
  void SelectTab(int index);

  const TemplateLibrary& Library() const { return library_; }
  wxNotebook* Tabs() const { return tabs_; }
  TemplateListBox* List() const { return list_; }

 private:
  void RebuildTabs();
  void OnTabChanged(wxBookCtrlEvent& event);

  TemplateLibrary library_;
  wxNotebook* tabs_;
  TemplateListBox* list_;
  bool rebuilding_ = false;
};

}  // namespace btnforge

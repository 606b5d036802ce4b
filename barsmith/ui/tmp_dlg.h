// The template library: the templates of the data folder in a sorted list, the chosen one
// playing in a preview with its colours shifted by three sliders, and check boxes for the
// parts it replaces. It works on a copy read again at every change; only "Cusomize
// Template,,," writes the project.
#pragma once

#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/timer.h>

#include <memory>
#include <string>

#include "barsmith/app/template_mix.h"
#include "barsmith/ui/previews/flash_wnd.h"
#include "barsmith/ui/slider2.h"

namespace barsmith {

class TmpDlg : public wxDialog {
 public:
  TmpDlg(wxWindow* parent, const std::string& dataFolder, int32_t version,
         std::unique_ptr<WebPlayer> warmPlayer = nullptr);
  ~TmpDlg() override;

  // Runs the dialog on `project`; wxID_OK after an apply, wxID_CANCEL after Escape.
  int Run(Project& project, bool startup);

  // For tests: the controls and the mix shown.
  wxListBox* list() const { return list_; }
  Slider2* slider(int n) const { return sliders_[n]; }
  wxCheckBox* part(int n) const { return parts_[n]; }
  FlashWnd* preview() const { return preview_; }
  const Project& mix() const { return mix_; }
  const std::string& title() const { return title_; }
  // The warm player, handed back after the run.
  std::unique_ptr<WebPlayer> TakePlayer() { return preview_->TakePlayer(); }

 private:
  void Init();
  void LoadTemplate();
  void OnSelect(wxCommandEvent& e);
  void OnApply(wxCommandEvent& e);
  void OnTimer(wxTimerEvent& e);

  std::string dataFolder_;
  Project* main_ = nullptr;
  bool startup_ = false;
  std::string title_;
  Project mix_;
  TemplateShifts shifts_;
  wxListBox* list_ = nullptr;
  Slider2* sliders_[3] = {};
  wxCheckBox* parts_[3] = {};
  FlashWnd* preview_ = nullptr;
  wxTimer timer_;
};

}  // namespace barsmith

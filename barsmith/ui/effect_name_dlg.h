#pragma once
// "Save Mouse Over Effect": the name of the effect preset to save.

#include <wx/dialog.h>
#include <wx/textctrl.h>

namespace barsmith {

class EffectNameDlg : public wxDialog {
 public:
  explicit EffectNameDlg(wxWindow* parent);
  wxString name() const { return edit_->GetValue(); }
  wxTextCtrl* edit() const { return edit_; }

 private:
  wxTextCtrl* edit_;
};

}  // namespace barsmith

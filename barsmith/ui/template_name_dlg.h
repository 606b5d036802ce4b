#pragma once
// "Save Project to Template Library": asks for the template's file name.

#include <wx/dialog.h>
#include <wx/textctrl.h>

namespace barsmith {

class TemplateNameDlg : public wxDialog {
 public:
  TemplateNameDlg(wxWindow* parent, const wxString& name);
  wxString name() const { return edit_->GetValue(); }
  wxTextCtrl* edit() const { return edit_; }

 private:
  wxTextCtrl* edit_;
};

}  // namespace barsmith

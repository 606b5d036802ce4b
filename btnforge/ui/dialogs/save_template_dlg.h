// The small dialog of Save As Template: the template's name and whether it goes to the
// standard or the user templates (user by default).
#pragma once

#include <wx/dialog.h>

#include <string>

class wxChoice;
class wxTextCtrl;

namespace btnforge {

class SaveTemplateDlg : public wxDialog {
 public:
  static constexpr int kNameEdit = 1191;
  static constexpr int kKindCombo = 1011;

  SaveTemplateDlg(wxWindow* parent, const std::string& name);

  std::string Name() const;
  bool User() const;  // the combo's index is not 0

 private:
  wxTextCtrl* name_;
  wxChoice* kind_;
};

}  // namespace btnforge

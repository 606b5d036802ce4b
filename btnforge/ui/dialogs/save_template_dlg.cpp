/*
 * Collects a template name and its destination, and leaves the saving to the caller. The
 * constructor fills in the proposed name and preselects the user templates; Name() and User() read
 * the controls directly, so they must be called while the dialog still exists.
 */
#include "btnforge/ui/dialogs/save_template_dlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/ui/accessible.h"

namespace btnforge {

namespace {
constexpr char kWindow[] = "SaveTemplateDlg";
std::string Id(int control) { return std::string(kWindow) + "/" + std::to_string(control); }
}  // namespace

SaveTemplateDlg::SaveTemplateDlg(wxWindow* parent, const std::string& name)
    : wxDialog(parent, wxID_ANY, "Save Button as a Template") {
  wg::SetAccessible(this, kWindow, "Save Button as a Template", wg::AccRole::Dialog);
  auto* box = new wxBoxSizer(wxVERTICAL);
  box->Add(new wxStaticText(this, wxID_ANY, "Template File Name:"), 0, wxLEFT | wxRIGHT | wxTOP, 10);
  name_ = new wxTextCtrl(this, kNameEdit, wxString::FromUTF8(name), wxDefaultPosition, wxSize(260, -1));
  wg::SetAccessible(name_, Id(kNameEdit), "Template File Name", wg::AccRole::Text);
  box->Add(name_, 0, wxEXPAND | wxALL, 10);
  box->Add(new wxStaticText(this, wxID_ANY, "Save Template and Mods To:"), 0, wxLEFT | wxRIGHT, 10);
  const wxString kinds[] = {"Standard Templates", "User Templates"};
  kind_ = new wxChoice(this, kKindCombo, wxDefaultPosition, wxDefaultSize, 2, kinds);
  // Entry 1 is the user templates, so accepting the dialog unchanged does not touch the standard
  // ones.
  kind_->SetSelection(1);
  wg::SetAccessible(kind_, Id(kKindCombo), "Save Template and Mods To", wg::AccRole::ComboBox);
  box->Add(kind_, 0, wxEXPAND | wxALL, 10);
  wxStdDialogButtonSizer* buttons = CreateStdDialogButtonSizer(wxOK | wxCANCEL);
  // The sizer call has already created both buttons as children of the dialog, which is why they
  // can be found by their standard ids.
  wg::SetAccessible(FindWindow(wxID_OK), Id(1), "OK", wg::AccRole::PushButton);
  wg::SetAccessible(FindWindow(wxID_CANCEL), Id(2), "Cancel", wg::AccRole::PushButton);
  box->Add(buttons, 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(box);
  // With the proposed name focused and selected, typing replaces it at once.
  name_->SetFocus();
  name_->SelectAll();
}

std::string SaveTemplateDlg::Name() const { return name_->GetValue().utf8_string(); }
// Only entry 0 means standard, so even a choice without a selection counts as user.
bool SaveTemplateDlg::User() const { return kind_->GetSelection() != 0; }

}  // namespace btnforge

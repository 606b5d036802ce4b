/*
 * Builds a dialog with one text field, prefilled with the given name, above OK and Cancel buttons.
 * Their standard ids let wxDialog close itself and report the choice without handlers here. The
 * text lives only in the field, so the caller has to read name() before the dialog is destroyed.
 */
#include "barsmith/ui/template_name_dlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "common/ui/accessible.h"

namespace barsmith {

TemplateNameDlg::TemplateNameDlg(wxWindow* parent, const wxString& name)
    : wxDialog(parent, wxID_ANY, "Save Project to Template Library") {
  auto* label = new wxStaticText(this, wxID_ANY, "Template File Name:");
  edit_ = new wxTextCtrl(this, 1006, name, wxDefaultPosition, wxSize(240, -1));
  auto* ok = new wxButton(this, wxID_OK, "OK");
  auto* cancel = new wxButton(this, wxID_CANCEL, "Cancel");
  ok->SetDefault();
  wg::SetAccessible(this, "TemplateNameDlg", GetTitle(), wg::AccRole::Dialog);
  wg::SetAccessible(label, "TemplateNameDlg/label", label->GetLabel(), wg::AccRole::Label);
  wg::SetAccessible(edit_, "TemplateNameDlg/1006", "Template File Name:", wg::AccRole::Text);
  wg::SetAccessible(ok, "TemplateNameDlg/1", "OK", wg::AccRole::PushButton);
  wg::SetAccessible(cancel, "TemplateNameDlg/2", "Cancel", wg::AccRole::PushButton);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(ok, 0, wxRIGHT, 8);
  buttons->Add(cancel);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(label, 0, wxALL, 8);
  top->Add(edit_, 0, wxLEFT | wxRIGHT | wxEXPAND, 8);
  top->Add(buttons, 0, wxALL | wxALIGN_RIGHT, 8);
  // Sizes the dialog to its contents, so it comes after every control has been added.
  SetSizerAndFit(top);
}

}  // namespace barsmith

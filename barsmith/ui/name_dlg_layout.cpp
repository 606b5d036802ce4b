/*
 * Creates a name dialog's controls as children of the caller's dialog, gives them accessible names
 * and stacks them in sizers; showing the dialog and reading the edit are left to the caller.
 */
#include "barsmith/ui/name_dlg_layout.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "common/ui/accessible.h"

namespace barsmith {

// The dialog owns the returned edit, so the pointer dies with it. Set the dialog's title before
// the call: it is read here as the accessible name.
wxTextCtrl* LayOutNameDialog(wxDialog* dialog, const std::string& id, const wxString& label, const wxString& editName,
                             const wxString& value, int width, wxWindow* extra) {
  auto* text = new wxStaticText(dialog, wxID_ANY, label);
  auto* edit = new wxTextCtrl(dialog, 1006, value, wxDefaultPosition, wxSize(width, -1));
  auto* ok = new wxButton(dialog, wxID_OK, "OK");
  auto* cancel = new wxButton(dialog, wxID_CANCEL, "Cancel");
  ok->SetDefault();
  // `extra` was created before the edit and would precede it in tab order.
  if (extra) extra->MoveAfterInTabOrder(edit);
  wg::SetAccessible(dialog, id, dialog->GetTitle(), wg::AccRole::Dialog);
  wg::SetAccessible(text, id + "/label", label, wg::AccRole::Label);
  wg::SetAccessible(edit, id + "/1006", editName, wg::AccRole::Text);
  wg::SetAccessibleValue(edit, value);
  wg::SetAccessible(ok, id + "/1", "OK", wg::AccRole::PushButton);
  wg::SetAccessible(cancel, id + "/2", "Cancel", wg::AccRole::PushButton);
  // Keeps the accessible value in step with typing; Skip lets other handlers see the event.
  edit->Bind(wxEVT_TEXT, [edit](wxCommandEvent& e) {
    wg::SetAccessibleValue(edit, edit->GetValue());
    e.Skip();
  });
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(ok, 0, wxRIGHT, 8);
  buttons->Add(cancel);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(text, 0, wxALL, 8);
  top->Add(edit, 0, wxLEFT | wxRIGHT | wxEXPAND, 8);
  if (extra) top->Add(extra, 0, wxLEFT | wxRIGHT | wxTOP, 8);
  top->Add(buttons, 0, wxALL | wxALIGN_RIGHT, 8);
  dialog->SetSizerAndFit(top);
  return edit;
}

}  // namespace barsmith

/*
 * Asks for a layer name and lets OK close the dialog only when LayerNameProblem finds nothing
 * against it. Ticking the box puts a fixed name into the edit and locks it; that name goes through
 * the same check on OK.
 */
#include "barsmith/ui/layer_name_dlg.h"

#include "barsmith/app/layer_name_check.h"
#include "barsmith/ui/name_dlg_layout.h"
#include "common/ui/accessible.h"
#include "common/ui/message_box.h"

namespace barsmith {

LayerNameDlg::LayerNameDlg(wxWindow* parent, const LayerSet& set, bool moverAllowed, const wxString& proposed)
    : wxDialog(parent, wxID_ANY, "Layer Name"), set_(set) {
  mover_ = new wxCheckBox(this, 1084, "MouseOver Layer");
  wg::SetAccessible(mover_, "LayerName/1084", mover_->GetLabel(), wg::AccRole::CheckBox);
  edit_ = LayOutNameDialog(this, "LayerName", "Please enter new layer name (up to 10 symbols)", "Layer Name", proposed, 200,
                           mover_);
  edit_->SetMaxLength(kMaxLayerNameChars);
  mover_->Show(moverAllowed);
  mover_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { MoverClicked(); });
  // The handler does not skip the event, so wxDialog's own OK handling does not run and TryOk
  // alone decides whether the dialog ends.
  FindWindow(wxID_OK)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { TryOk(); });
}

void LayerNameDlg::MoverClicked() {
  if (mover_->GetValue()) {
    // With "Glow" typed, ticking shows the fixed name and unticking brings "Glow" back.
    kept_ = edit_->GetValue();
    edit_->ChangeValue(kMouseOverLayerName);
    edit_->Enable(false);
  } else {
    edit_->ChangeValue(kept_);
    edit_->Enable(true);
  }
  wg::SetAccessibleValue(edit_, edit_->GetValue());
}

void LayerNameDlg::TryOk() {
  if (const std::optional<std::string> problem = LayerNameProblem(name().utf8_string(), set_)) {
    wg::ShowMessage(wxString::FromUTF8(*problem), wxOK, this);
    return;
  }
  EndModal(wxID_OK);
}

}  // namespace barsmith

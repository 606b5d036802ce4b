/*
 * Builds the dialog's label and edit through the shared name layout and keeps the returned edit
 * for later reads.
 */
#include "barsmith/ui/effect_name_dlg.h"

#include "barsmith/ui/name_dlg_layout.h"

namespace barsmith {

EffectNameDlg::EffectNameDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, "Save Mouse Over Effect") {
  edit_ = LayOutNameDialog(this, "EffectNameDlg", "Mouse Effect Name:", "Mouse Effect Name:", "", 220);
}

}  // namespace barsmith

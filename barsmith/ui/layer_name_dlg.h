#pragma once
// "Layer Name": the name of a new layer, checked against the set it joins before OK closes the
// dialog; the "MouseOver Layer" box (offered for button layers) names it "MOVER".

#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "barsmith/movie/layer_set.h"

namespace barsmith {

class LayerNameDlg : public wxDialog {
 public:
  LayerNameDlg(wxWindow* parent, const LayerSet& set, bool moverAllowed, const wxString& proposed);
  wxString name() const { return edit_->GetValue(); }
  wxTextCtrl* edit() const { return edit_; }
  wxCheckBox* mover() const { return mover_; }
  // What a click on OK does: the message for a name that may not be used, or the end.
  void TryOk();
  // What a click on the box does, after it changed.
  void MoverClicked();

 private:
  const LayerSet& set_;
  wxTextCtrl* edit_;
  wxCheckBox* mover_;
  wxString kept_;
};

}  // namespace barsmith

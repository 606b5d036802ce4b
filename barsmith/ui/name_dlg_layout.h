#pragma once
// The small dialogs that ask for a name: a label over the edit 1006, OK and Cancel at the
// lower right, each with its accessible id "<dialog>/<id>".

#include <wx/dialog.h>
#include <wx/textctrl.h>

#include <string>

namespace barsmith {

// Makes the controls of `dialog` and returns the edit; `extra` (a child of the dialog, or
// null) goes under the edit.
wxTextCtrl* LayOutNameDialog(wxDialog* dialog, const std::string& id, const wxString& label, const wxString& editName,
                             const wxString& value, int width, wxWindow* extra = nullptr);

}  // namespace barsmith

#include "barsmith/ui/template_name_dlg.h"

#include "barsmith/ui/name_dlg_layout.h"

namespace barsmith {

TemplateNameDlg::TemplateNameDlg(wxWindow* parent, const wxString& name)
    : wxDialog(parent, wxID_ANY, "Save Project to Template Library") {
  edit_ = LayOutNameDialog(this, "TemplateNameDlg", "Template File Name:", "Template File Name:", name, 240);
}

}  // namespace barsmith

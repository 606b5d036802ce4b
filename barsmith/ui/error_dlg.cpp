/*
 * Puts a failure report before the user as a Retry or Cancel question, and sends failed checks of
 * the shared code down the same path.
 */
#include "barsmith/ui/error_dlg.h"

#include <wx/msgdlg.h>

#include <cstdlib>

#include "common/check_hook.h"
#include "common/ui/message_box.h"

namespace barsmith {

ErrorDlgResult WxErrorDlg::DoModal(const std::string& report) {
  const wxString text = wxString::FromUTF8(report);
  // A variable that is set but empty counts as unset.
  if (const char* log = std::getenv("WG_MESSAGE_LOG"); log && *log) {
    return wg::ShowMessage(text, wxOK | wxCANCEL) == wxCANCEL ? ErrorDlgResult::Cancel : ErrorDlgResult::Retry;
  }
  wxMessageDialog dialog(nullptr, text, "Fatal Error", wxOK | wxCANCEL | wxICON_ERROR);
  dialog.SetOKCancelLabels("Retry", "Cancel");
  // Only an explicit Cancel cancels; any other result counts as Retry.
  return dialog.ShowModal() == wxID_CANCEL ? ErrorDlgResult::Cancel : ErrorDlgResult::Retry;
}

void InstallFailureReport() {
  // Static because SetErrorDlg is given its address, which has to outlive this call.
  static WxErrorDlg dialog;
  SetErrorDlg(&dialog);
  wg::SetCheckHook([](const char* expression) { ReportFailure(0, expression); });
}

}  // namespace barsmith

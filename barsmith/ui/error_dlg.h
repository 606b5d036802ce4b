#pragma once
// The "Fatal Error" dialog behind the failure report: the report text with Retry and Cancel.
// Under WG_MESSAGE_LOG the report goes to the message log and the answer is Retry unless
// WG_MESSAGE_ANSWER is "cancel".

#include "barsmith/movie/failure_report.h"

namespace barsmith {

class WxErrorDlg : public ErrorDlg {
 public:
  ErrorDlgResult DoModal(const std::string& report) override;
};

// Installs the dialog for ReportFailure and the check hook of the shared code.
void InstallFailureReport();

}  // namespace barsmith

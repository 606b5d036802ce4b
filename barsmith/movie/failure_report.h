// The failure report of checked calls: the chain of open levels, the failed expression, the
// error code and the source places, shown in the "Fatal Error" dialog where the user lets the
// program carry on ("Retry") or ends it ("Cancel").
#pragma once

#include <string>
#include <string_view>

#include "barsmith/movie/call_trace.h"

namespace barsmith {

// What the dialog answered.
enum class ErrorDlgResult { Retry, Cancel };

// The "Fatal Error" dialog. The program's window layer supplies the real one; tests install a
// recording one. Without one, reports go to standard error and the program carries on.
class ErrorDlg {
 public:
  virtual ~ErrorDlg() = default;
  // Shows `report` modally and returns the user's choice.
  virtual ErrorDlgResult DoModal(const std::string& report) = 0;
};

// Installs the dialog ReportFailure uses (not owned; null for none). Returns the previous one.
ErrorDlg* SetErrorDlg(ErrorDlg* dlg);

// The report text for a failure of `expr` with `code`, with the open levels of `trace`.
std::string FailureReportText(const CallTrace& trace, int code, std::string_view expr,
                              std::string_view supportAddress);

// Builds the report from the process-wide trace and shows it. Returns when the user chooses
// "Retry"; "Cancel" ends the process at once with exit code 1. An expression containing
// "BitBlt" is not reported. While a report is shown, further reports are not shown (they are
// counted) and return at once.
void ReportFailure(int code, std::string_view expr);

// True while a report is being shown.
bool FailureReportShowing();

// Reports suppressed because another report was being shown, since the start.
int SuppressedReports();

}  // namespace barsmith

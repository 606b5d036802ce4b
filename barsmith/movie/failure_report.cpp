/*
 * Builds the text of a failure from the open levels and shows it through the installed dialog, or
 * on standard error when there is none. CheckedLevel::Check calls ReportFailure while its level is
 * still open, so the failed level still counts in the trace. The dialog, the showing flag and the
 * count of dropped reports are plain globals without locking.
 */
#include "barsmith/movie/failure_report.h"

#include <cstdio>
#include <cstdlib>

#include "common/maker_settings.h"

namespace barsmith {

namespace {

ErrorDlg* g_dlg = nullptr;
bool g_showing = false;
int g_suppressed = 0;

}  // namespace

ErrorDlg* SetErrorDlg(ErrorDlg* dlg) {
  ErrorDlg* old = g_dlg;
  g_dlg = dlg;
  return old;
}

int SuppressedReports() { return g_suppressed; }
bool FailureReportShowing() { return g_showing; }

std::string FailureReportText(const CallTrace& trace, int code, std::string_view expr,
                              std::string_view supportAddress) {
  // Keeps both loops within the filled slots: a depth of 120 lists 100 levels.
  const int n = trace.Recorded();
  std::string r = "Error sequence: ";
  for (int i = 0; i < n; ++i) {
    if (i > 0) r += " -> ";
    r += trace.expr[i] ? trace.expr[i] : "";
  }
  r += "\r\n\r\nError in line: ";
  // Named on its own because a level past the last slot is absent from the sequence, and a direct
  // report may have no level.
  r += expr;
  r += "\r\n\r\nError code: ";
  r += std::to_string(code);
  r += "\r\n";
  for (int i = 0; i < n; ++i) {
    r += "\r\nFile: ";
    r += trace.file[i] ? trace.file[i] : "";
    r += "; line: ";
    r += std::to_string(trace.line[i]);
  }
  r += "\r\n\r\n(V1.10) Please email this error message to:\r\n";
  r += supportAddress;
  return r;
}

void ReportFailure(int code, std::string_view expr) {
  // Failed screen copies are left unreported.
  if (expr.find("BitBlt") != std::string_view::npos) return;
  if (g_showing) {
    ++g_suppressed;
    return;
  }
  const std::string report = FailureReportText(GetCallTrace(), code, expr, wg::Maker().supportAddress);
  ErrorDlgResult answer = ErrorDlgResult::Retry;
  if (g_dlg) {
    // A check that fails inside the modal loop comes back to this function and must find the flag
    // set, or a second dialog would open.
    g_showing = true;
    answer = g_dlg->DoModal(report);
    g_showing = false;
  } else {
    std::fprintf(stderr, "Fatal Error\n%s\n", report.c_str());
  }
  // Cancel ends the program on the spot: no destructors, no saving. A failure is not a success.
  if (answer == ErrorDlgResult::Cancel) std::_Exit(1);
}

}  // namespace barsmith

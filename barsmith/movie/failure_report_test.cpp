/*
 * Checks the exact report text, the filter for screen copies, nested and reentrant failures, and
 * the exit on Cancel. The trace and the installed dialog are process-wide, so a test has to close
 * its levels and leave no dialog of its own installed for the next one.
 */
#include "barsmith/movie/failure_report.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "barsmith/movie/call_trace.h"
#include "common/maker_settings.h"
#include "barsmith/movie/recording_error_dlg.h"

namespace barsmith {
namespace {

// The fixed end of a report; the address comes from the settings, so the expected text follows
// them.
std::string Tail() { return "\r\n\r\n(V1.10) Please email this error message to:\r\n" + wg::Maker().supportAddress; }

TEST(FailureReport, NestedCheckedCallsListOuterLevelFirst) {
  RecordingErrorDlg dlg;
  int innerLine = 0;
  // The line number expected for the CHECKED just below, so nothing may be put between the two.
  const int outerLine = __LINE__ + 1;
  const bool ok = CHECKED("Outer()", [&] {
    // Check reads errno when the inner level fails, so this value appears as the error code of the
    // first report.
    errno = 7;
    innerLine = __LINE__ + 1;
    return CHECKED("lnum<99", false);
  }());
  EXPECT_FALSE(ok);
  EXPECT_EQ(GetCallTrace().depth, 0);
  // The inner failure is reported, and after Retry the outer level fails in turn.
  ASSERT_EQ(dlg.reports.size(), 2u);
  const std::string file = __FILE__;
  EXPECT_EQ(dlg.reports[0], "Error sequence: Outer() -> lnum<99\r\n\r\nError in line: lnum<99\r\n\r\nError code: 7\r\n"
                            "\r\nFile: " + file + "; line: " + std::to_string(outerLine) +
                                "\r\nFile: " + file + "; line: " + std::to_string(innerLine) + Tail());
  // By now the inner level is closed, so the sequence holds the outer one alone.
  EXPECT_TRUE(dlg.reports[1].starts_with("Error sequence: Outer()\r\n\r\nError in line: Outer()\r\n")) << dlg.reports[1];
}

TEST(FailureReport, DirectReportAtDepthZero) {
  RecordingErrorDlg dlg;
  // No level is open, so the sequence is empty and no file lines follow the error code.
  ReportFailure(0, "Tamplates was not found");
  ASSERT_EQ(dlg.reports.size(), 1u);
  EXPECT_EQ(dlg.reports[0], "Error sequence: \r\n\r\nError in line: Tamplates was not found\r\n\r\nError code: 0\r\n" + Tail());
  ReportFailure(-5, "x");
  EXPECT_NE(dlg.reports[1].find("Error code: -5\r\n"), std::string::npos);
}

TEST(FailureReport, ScreenCopiesAreNotReported) {
  RecordingErrorDlg dlg;
  // The result is still false; only the report is left out.
  EXPECT_FALSE(CHECKED("dc.BitBlt(0,0,w,h,&mem,0,0,SRCCOPY)", false));
  ReportFailure(1, "xBitBltx");
  EXPECT_TRUE(dlg.reports.empty());
  ReportFailure(1, "bitblt");  // the test is case-sensitive
  EXPECT_EQ(dlg.reports.size(), 1u);
}

TEST(FailureReport, PassingChecksReportNothingAndCloseTheirLevel) {
  RecordingErrorDlg dlg;
  // The inner check runs while the outer level is open, so two levels have to close.
  EXPECT_TRUE(CHECKED("1", CHECKED("2", true)));
  EXPECT_TRUE(dlg.reports.empty());
  EXPECT_EQ(GetCallTrace().depth, 0);
}

// A report raised while the dialog is shown (a timer firing inside its modal loop) opens no
// second dialog.
class ReentrantDlg : public ErrorDlg {
 public:
  // Fails again while the first report is showing; without the guard in ReportFailure the two
  // would call each other without end.
  ErrorDlgResult DoModal(const std::string&) override {
    ++shown;
    ReportFailure(3, "again");
    return ErrorDlgResult::Retry;
  }
  int shown = 0;
};

TEST(FailureReport, NoSecondReportWhileOneIsShown) {
  ReentrantDlg dlg;
  ErrorDlg* old = SetErrorDlg(&dlg);
  // The count runs since the process started, so only the difference can be tested.
  const int before = SuppressedReports();
  ReportFailure(1, "first");
  // The dialog lives on this test's stack, so the pointer to it must be gone before the test ends.
  SetErrorDlg(old);
  EXPECT_EQ(dlg.shown, 1);
  EXPECT_EQ(SuppressedReports(), before + 1);
}

TEST(FailureReport, TraceKeepsCountingPastItsSlotsWithoutWritingThere) {
  RecordingErrorDlg dlg;
  std::function<bool(int)> nest = [&](int n) -> bool {
    if (n == 0) return CHECKED("deepest", false);
    // The result is made true again, so only the level right above the deepest fails in turn, not
    // the whole chain.
    return CHECKED("level", nest(n - 1)) || true;
  };
  // Opens 120 levels with "deepest" inside them, 121 in all, so the one that fails has no slot.
  nest(kTraceSlots + 20);
  EXPECT_EQ(GetCallTrace().depth, 0);
  ASSERT_FALSE(dlg.reports.empty());
  const std::string& r = dlg.reports[0];
  // The sequence holds the 100 recorded levels; "Error in line" names the failed one.
  size_t arrows = 0;
  for (size_t p = r.find(" -> "); p != std::string::npos; p = r.find(" -> ", p + 1)) ++arrows;
  // Between 100 recorded entries stand 99 arrows.
  EXPECT_EQ(arrows, size_t(kTraceSlots - 1));
  EXPECT_NE(r.find("Error in line: deepest\r\n"), std::string::npos);
}

TEST(FailureReportDeathTest, CancelEndsTheProcessWithCodeOne) {
  // The block runs in a child process, which leaves the test program itself alive.
  EXPECT_EXIT(
      {
        RecordingErrorDlg dlg(ErrorDlgResult::Cancel);
        ReportFailure(0, "fatal");
      },
      testing::ExitedWithCode(1), "");
}

}  // namespace
}  // namespace barsmith

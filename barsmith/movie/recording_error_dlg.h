// An ErrorDlg for tests: keeps every report it is shown and answers with a set choice. While
// it lives it is the installed dialog; the previous one comes back when it goes.
#pragma once

#include <string>
#include <vector>

#include "barsmith/movie/failure_report.h"

namespace barsmith {

class RecordingErrorDlg : public ErrorDlg {
 public:
  explicit RecordingErrorDlg(ErrorDlgResult answer = ErrorDlgResult::Retry)
      : answer_(answer), previous_(SetErrorDlg(this)) {}
  ~RecordingErrorDlg() override { SetErrorDlg(previous_); }

  ErrorDlgResult DoModal(const std::string& report) override {
    reports.push_back(report);
    return answer_;
  }

  std::vector<std::string> reports;

 private:
  ErrorDlgResult answer_;
  ErrorDlg* previous_;
};

}  // namespace barsmith

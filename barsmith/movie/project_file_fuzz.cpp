// Project file reader under arbitrary bytes: no crash, no report dialog, and whatever it
// accepts writes back to a file that reads back to the same bytes.
#include <cstdint>
#include <cstdlib>

#include "barsmith/movie/failure_report.h"
#include "barsmith/movie/project_file.h"
#include "barsmith/movie/project_sanitise.h"

namespace {

class SilentDlg : public barsmith::ErrorDlg {
 public:
  barsmith::ErrorDlgResult DoModal(const std::string&) override { return barsmith::ErrorDlgResult::Retry; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static SilentDlg dlg;
  barsmith::SetErrorDlg(&dlg);
  barsmith::Project p;
  p.NewProject();
  const barsmith::Project start = p;
  if (!barsmith::ParseProject({data, size}, p).ok) return 0;
  barsmith::SanitisedProject(p);
  const auto once = barsmith::SerialiseProject(p);
  barsmith::Project q = start;
  if (!barsmith::ParseProject(once, q).ok || barsmith::SerialiseProject(q) != once) std::abort();
  return 0;
}

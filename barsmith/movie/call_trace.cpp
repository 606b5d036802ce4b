/*
 * Keeps the process-wide stack of open checked levels: constructing a level pushes it, destroying
 * it pops it, and a false check is reported in between.
 */
#include "barsmith/movie/call_trace.h"

#include <cerrno>

#include "barsmith/movie/failure_report.h"

namespace barsmith {

CallTrace& GetCallTrace() {
  static CallTrace trace;
  return trace;
}

CheckedLevel::CheckedLevel(const char* expr, const char* file, int line) : expr_(expr) {
  CallTrace& t = GetCallTrace();
  if (t.depth >= 0 && t.depth < kTraceSlots) {
    t.expr[t.depth] = expr;
    t.file[t.depth] = file;
    t.line[t.depth] = line;
  }
  ++t.depth;
}

CheckedLevel::~CheckedLevel() { --GetCallTrace().depth; }

bool CheckedLevel::Check(bool ok) {
  // Read first, before the work of reporting can change errno.
  const int code = errno;
  if (!ok) ReportFailure(code, expr_);
  return ok;
}

}  // namespace barsmith

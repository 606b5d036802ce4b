// Checked calls. Every call that can fail, and every consistency condition, runs inside a
// checked level: the level records what it is about to do in the process-wide trace, and when
// the result is false the failure is reported with the whole chain of open levels (see
// failure_report.h). The program then carries on after the failed call.
//
//   if (!CHECKED("lnum<99", lnum < 99)) ...
//
// The first argument is the text the report shows; it is written out, not stringised, so the
// report stays the same however the expression is formatted.
#pragma once

namespace barsmith {

inline constexpr int kTraceSlots = 100;

// The open checked levels, outermost first. Beyond kTraceSlots levels the depth still counts
// but nothing more is recorded. Touched only from the user-interface thread.
struct CallTrace {
  const char* expr[kTraceSlots] = {};
  const char* file[kTraceSlots] = {};
  int line[kTraceSlots] = {};
  int depth = 0;

  // Number of levels whose entries are recorded.
  int Recorded() const { return depth < kTraceSlots ? depth : kTraceSlots; }
};

CallTrace& GetCallTrace();

// One open level for the lifetime of the object.
class CheckedLevel {
 public:
  CheckedLevel(const char* expr, const char* file, int line);
  ~CheckedLevel();
  CheckedLevel(const CheckedLevel&) = delete;
  CheckedLevel& operator=(const CheckedLevel&) = delete;

  // Reports a false result with errno as it stands right after the call; returns `ok`.
  bool Check(bool ok);

 private:
  const char* expr_;
};

}  // namespace barsmith

// Evaluates `expr` inside a checked level named `text`; yields its truth value. The level is
// opened before `expr` runs, so checked calls inside it nest below it.
#define CHECKED(text, expr) \
  (::barsmith::CheckedLevel((text), __FILE__, __LINE__).Check(static_cast<bool>(expr)))

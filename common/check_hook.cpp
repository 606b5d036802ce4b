/*
 * Keeps one process-wide hook pointer and hands it the text of a failed condition.
 */
#include "common/check_hook.h"

namespace wg {

namespace {
CheckHook g_hook = nullptr;
}

void SetCheckHook(CheckHook hook) { g_hook = hook; }
CheckHook GetCheckHook() { return g_hook; }

bool Checked(bool ok, const char* expression) {
  if (!ok && g_hook) g_hook(expression);
  return ok;
}

}  // namespace wg

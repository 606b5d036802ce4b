#pragma once
// Checked calls in shared code. The navbar program installs a hook that reports a failed call
// or condition with its expression text; with no hook (the button program) nothing is checked
// and the call's result is simply ignored.

namespace wg {

using CheckHook = void (*)(const char* expression);

void SetCheckHook(CheckHook hook);
CheckHook GetCheckHook();

// Reports `expression` through the hook when `ok` is false; returns `ok`.
bool Checked(bool ok, const char* expression);

}  // namespace wg

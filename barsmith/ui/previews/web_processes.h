// The web engine runs each web view's pages, and its network work, in helper processes of
// ours. They notice the program's end only when the system next runs them, which on a busy
// machine can be seconds later; the program ends them itself once its web views are gone.
#pragma once

#include <chrono>
#include <vector>

#include <sys/types.h>

namespace barsmith {

// The running (not yet ended) helper processes of the web engine that this process started.
std::vector<pid_t> WebHelperProcesses();

// Asks the helper processes to end and waits, handling the main loop's events, until they have
// ended or `patience` has passed. Called after the last web view is destroyed.
void EndWebHelperProcesses(std::chrono::milliseconds patience);

}  // namespace barsmith

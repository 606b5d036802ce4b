// The web engine runs each web view's pages, its network work and its drawing in helper
// processes it starts as children of this process. They notice the program's end only when
// the system next runs them, which on a busy machine can be seconds later; the program ends
// them itself once its web views are gone.
#pragma once

#include <chrono>

namespace barsmith {

// Asks the web engine's helpers among this process's children to end and waits until they
// have ended or `patience` has passed. Other children (a browser opened for a web link) are
// left alone. Called after the last web view is destroyed, when the main loop no longer runs.
void EndWebHelperProcesses(std::chrono::milliseconds patience);

}  // namespace barsmith

// The longest any wait of a test for a frame, a window, a file or a process may take. A wait
// ends as soon as the thing happens, so a slow or busy machine only makes it take longer; how
// fast things happen is measured by the benchmarks, never by a test.
#pragma once

#include <chrono>

namespace wg::testing {

inline constexpr std::chrono::seconds kPatience{90};

}  // namespace wg::testing

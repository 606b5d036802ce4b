// The preview log: when WG_PREVIEW_LOG names a file, every movie a preview shows adds a line
// "<preview>\t<movie file>\t<ms>", the milliseconds from the change that asked for the movie
// to its first drawn frame.
#pragma once

#include <string>

namespace barsmith {

// The log file's path from the environment; empty when none is set.
std::string PreviewLogPath();

// Appends one line to `logPath` (nothing when it is empty). False when it cannot be written.
bool AppendPreviewLog(const std::string& logPath, const std::string& preview,
                      const std::string& movieFile, double ms);

}  // namespace barsmith

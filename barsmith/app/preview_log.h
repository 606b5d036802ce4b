// The preview log: when WG_PREVIEW_LOG names a file, every movie a preview shows adds a line
// "<preview>\t<movie file>\t<ms>", the milliseconds from the change that asked for the movie
// to its first drawn frame; a movie not shown adds "<preview>\t<movie file>\t<note>", the
// preview's line about it (its failure, or that its player is loaded again).
#pragma once

#include <chrono>
#include <string>

namespace barsmith {

// The poll notes the time of each change it counts; the next movie shown is timed from it.
void NoteCountedChange();
// The time noted since the last call, or `now` when none was (the movie was asked for by
// something else: a size change, a page switch, a dialog).
std::chrono::steady_clock::time_point TakeCountedChange(std::chrono::steady_clock::time_point now);

// The log file's path from the environment; empty when none is set.
std::string PreviewLogPath();

// Appends one line to `logPath` (nothing when it is empty). False when it cannot be written.
bool AppendPreviewLog(const std::string& logPath, const std::string& preview,
                      const std::string& movieFile, double ms);
bool AppendPreviewNote(const std::string& logPath, const std::string& preview,
                       const std::string& movieFile, const std::string& note);

}  // namespace barsmith

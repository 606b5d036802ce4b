/*
 * Keeps the time of the latest counted change and appends tab-separated lines to a log file.
 * AppendPreviewLog formats its milliseconds and hands them to AppendPreviewNote, which does the
 * writing for both.
 */
#include "barsmith/app/preview_log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace barsmith {

namespace {
// Holds one time, so a second change before the movie is shown replaces the first. Taking it
// clears it, and a later movie is not timed from an old change.
std::optional<std::chrono::steady_clock::time_point> noted;
}  // namespace

void NoteCountedChange() { noted = std::chrono::steady_clock::now(); }

std::chrono::steady_clock::time_point TakeCountedChange(std::chrono::steady_clock::time_point now) {
  const auto t = noted.value_or(now);
  noted.reset();
  return t;
}

std::string PreviewLogPath() {
  const char* path = std::getenv("WG_PREVIEW_LOG");
  return path ? path : "";
}

bool AppendPreviewLog(const std::string& logPath, const std::string& preview,
                      const std::string& movieFile, double ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", ms);
  return AppendPreviewNote(logPath, preview, movieFile, text);
}

bool AppendPreviewNote(const std::string& logPath, const std::string& preview,
                       const std::string& movieFile, const std::string& note) {
  // No log path means logging is off, which counts as success.
  if (logPath.empty()) return true;
  // The note stays on its line and in its column.
  std::string said = note;
  std::replace_if(said.begin(), said.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  FILE* f = std::fopen(logPath.c_str(), "a");
  if (!f) return false;
  const bool ok = std::fprintf(f, "%s\t%s\t%s\n", preview.c_str(), movieFile.c_str(), said.c_str()) > 0;
  // fclose comes first in the condition so that the file is closed even after a failed write; it
  // also reports errors of buffered data.
  return std::fclose(f) == 0 && ok;
}

}  // namespace barsmith

// What several subcommands read from their arguments.
#include <cstdio>
#include <cstdlib>

#include "barsmith/movie/project_file.h"
#include "tools/sbptool/commands.h"

bool ParseInt(const std::string& text, int* out) {
  // Without this test an empty text would pass as 0, so ParseSize would take "x40".
  if (text.empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  // Text after the digits, as in 12px, is refused. On failure *out keeps its old value.
  if (*end != '\0' || v < -1000000 || v > 1000000) return false;
  *out = static_cast<int>(v);
  return true;
}

bool ParseSize(const std::string& text, int* width, int* height) {
  // Splits at the first x: 120x34 gives 120 and 34. The width may already be stored when the
  // height fails.
  const size_t x = text.find('x');
  return x != std::string::npos && ParseInt(text.substr(0, x), width) && ParseInt(text.substr(x + 1), height);
}

bool ReadProjectOrReport(const std::string& path, barsmith::Project& project) {
  int changes = 0;
  const auto read = barsmith::ReadProject(path, project, changes);
  if (!read.ok) std::fprintf(stderr, "%s\n", read.message.c_str());
  return read.ok;
}

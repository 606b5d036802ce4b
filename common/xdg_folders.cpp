/*
 * Works out per-user folders from environment variables and the user-dirs.dirs file. ConfigHome
 * and DataHome take an absolute path from the environment or build one below Home().
 * DocumentsFolder reads the file under ConfigHome, has DocumentsFromUserDirs parse the text and
 * falls back to a fixed name when the result is empty.
 */
#include "common/xdg_folders.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace wg {

namespace {

std::string Home() {
  const char* home = std::getenv("HOME");
  // With HOME unset or empty, the paths built from this are relative to the current directory.
  return home && *home ? home : ".";
}

// An absolute path from the environment, or the fallback below $HOME.
std::string FromEnvironment(const char* name, const char* underHome) {
  if (const char* v = std::getenv(name); v && v[0] == '/') return v;
  return Home() + underHome;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::string ConfigHome() { return FromEnvironment("XDG_CONFIG_HOME", "/.config"); }

std::string DataHome() { return FromEnvironment("XDG_DATA_HOME", "/.local/share"); }

std::string DocumentsFromUserDirs(std::string_view text, std::string_view home) {
  static constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=";
  std::string found;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = Trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.substr(0, kKey.size()) != kKey) continue;
    std::string_view value = line.substr(kKey.size());
    // The size test stops a lone quote, which is both front and back, from passing and making
    // size() - 2 wrap round.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
    value = value.substr(1, value.size() - 2);
    std::string path;
    // Only a slash or the end may follow $HOME, so "$HOMEX/d" is not read as the home folder plus
    // "X/d".
    if (value.substr(0, 5) == "$HOME" && (value.size() == 5 || value[5] == '/')) {
      path = std::string(home) + std::string(value.substr(5));
    } else if (!value.empty() && value.front() == '/') {
      path = std::string(value);
    } else {
      // A rejected line leaves found alone, so an earlier good line stays in force.
      continue;
    }
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    found = path;  // the last line wins, as the shell reading the file would have it
  }
  return found;
}

std::string DocumentsFolder() {
  std::ifstream in(ConfigHome() + "/user-dirs.dirs", std::ios::binary);
  // A file that cannot be opened reads as empty text, which leads to the fallback below.
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  std::string documents = DocumentsFromUserDirs(text, Home());
  return documents.empty() ? Home() + "/Documents" : documents;
}

std::string UserDataFolder(std::string_view program) { return DataHome() + "/" + std::string(program); }

}  // namespace wg

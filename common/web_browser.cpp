/*
 * Turns an address into candidate argument lists and starts them in turn until one launches.
 * OpenWebAddress first checks the scheme, then BrowserCommands splits the $BROWSER text with
 * Words, fills in the address with Substitute and ends the list with xdg-open. A detached thread
 * waits for the child, so the caller does not.
 */
#include "common/web_browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace wg {

namespace {

bool IsOpenableAddress(const std::string& address) {
  for (const char* scheme : {"http://", "https://", "file://"}) {
    if (address.rfind(scheme, 0) == 0) return true;
  }
  return false;
}

std::vector<std::string> Words(const std::string& entry) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : entry) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// The word with "%s" replaced by the address and "%%" by '%'; sets substituted when a "%s"
// was found.
std::string Substitute(const std::string& word, const std::string& address, bool& substituted) {
  std::string out;
  for (size_t i = 0; i < word.size(); ++i) {
    // Both characters of a pair are consumed at once, so "%%s" becomes a literal "%s" and not "%"
    // plus the address. Any other "%" is copied as it stands.
    if (word[i] == '%' && i + 1 < word.size() && word[i + 1] == 's') {
      out += address;
      substituted = true;
      ++i;
    } else if (word[i] == '%' && i + 1 < word.size() && word[i + 1] == '%') {
      out += '%';
      ++i;
    } else {
      out += word[i];
    }
  }
  return out;
}

}  // namespace

std::vector<std::vector<std::string>> BrowserCommands(const std::string& address, const char* browserVariable) {
  std::vector<std::vector<std::string>> commands;
  const std::string list = browserVariable ? browserVariable : "";
  size_t start = 0;
  while (start <= list.size()) {
    // Clamping npos to the size lets the last entry end the loop: "a:b" gives colon 1, then 3,
    // after which start is 4 and exceeds the size 3.
    const size_t colon = std::min(list.find(':', start), list.size());
    std::vector<std::string> words = Words(list.substr(start, colon - start));
    start = colon + 1;
    if (words.empty()) continue;
    bool substituted = false;
    for (std::string& w : words) w = Substitute(w, address, substituted);
    if (!substituted) words.push_back(address);
    commands.push_back(std::move(words));
  }
  commands.push_back({"xdg-open", address});
  return commands;
}

bool OpenWebAddress(const std::string& address) {
  if (!IsOpenableAddress(address)) return false;
  for (const std::vector<std::string>& command : BrowserCommands(address, std::getenv("BROWSER"))) {
    std::vector<char*> argv;
    for (const std::string& w : command) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Only a failure to start moves on to the next command; a browser that starts and then exits
    // with an error still counts as opened.
    if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) continue;
    // The browser may run for as long as the user keeps it; only its exit status is collected.
    std::thread([pid] {
      int status = 0;
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
    return true;
  }
  return false;
}

}  // namespace wg

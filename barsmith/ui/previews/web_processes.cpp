#include "barsmith/ui/previews/web_processes.h"

#include <dirent.h>
#include <glib.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace barsmith {

namespace {

// What /proc/PID/stat says of a process: its name (cut to 15 characters), state and parent.
struct ProcStat {
  std::string name;
  char state = 0;
  pid_t parent = 0;
};

bool ReadStat(pid_t pid, ProcStat& out) {
  char path[64];
  std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
  FILE* f = std::fopen(path, "r");
  if (!f) return false;
  char buf[512];
  const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  buf[n] = '\0';
  // "pid (name) state ppid ...": the name may hold spaces and parentheses; it ends at the last ')'.
  const char* open = std::strchr(buf, '(');
  const char* close = std::strrchr(buf, ')');
  if (!open || !close || close < open || close[1] == '\0') return false;
  out.name.assign(open + 1, close);
  int parent = 0;
  if (std::sscanf(close + 2, "%c %d", &out.state, &parent) != 2) return false;
  out.parent = parent;
  return true;
}

bool IsWebHelper(const std::string& name) {
  return name.rfind("WebKitWebProces", 0) == 0 || name.rfind("WebKitNetworkP", 0) == 0;
}

}  // namespace

std::vector<pid_t> WebHelperProcesses() {
  std::vector<pid_t> found;
  DIR* dir = opendir("/proc");
  if (!dir) return found;
  const pid_t self = getpid();
  while (const dirent* entry = readdir(dir)) {
    char* end = nullptr;
    const long pid = std::strtol(entry->d_name, &end, 10);
    if (pid <= 0 || *end != '\0') continue;
    ProcStat stat;
    if (ReadStat(static_cast<pid_t>(pid), stat) && stat.parent == self && stat.state != 'Z' && IsWebHelper(stat.name))
      found.push_back(static_cast<pid_t>(pid));
  }
  closedir(dir);
  return found;
}

void EndWebHelperProcesses(std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (pid_t pid : WebHelperProcesses()) kill(pid, SIGTERM);
  // The engine's own watch on its helpers reaps them from the main loop.
  while (!WebHelperProcesses().empty() && std::chrono::steady_clock::now() < deadline) {
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    g_usleep(10000);
  }
}

}  // namespace barsmith

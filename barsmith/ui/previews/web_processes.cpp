#include "barsmith/ui/previews/web_processes.h"

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace barsmith {

namespace {

// This process's children as the system keeps them, listed per thread (a child belongs to the
// thread that started it).
std::vector<pid_t> Children() {
  std::vector<pid_t> children;
  DIR* tasks = opendir("/proc/self/task");
  if (!tasks) return children;
  while (const dirent* task = readdir(tasks)) {
    if (task->d_name[0] == '.') continue;
    std::ifstream list(std::string("/proc/self/task/") + task->d_name + "/children");
    for (pid_t pid = 0; list >> pid;) children.push_back(pid);
  }
  closedir(tasks);
  return children;
}

// Whether the running child `pid` runs one of the web engine's helper programs
// (WebKitWebProcess, WebKitNetworkProcess, WebKitGPUProcess).
bool RunsWebHelper(pid_t pid) {
  std::error_code failed;
  const std::string program =
      std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", failed).filename().string();
  return !failed && program.starts_with("WebKit") && program.ends_with("Process");
}

// Whether the child `pid` has ended. Its exit status is left to the web engine, which waits
// for its helpers itself.
bool Ended(pid_t pid) {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == pid;
}

}  // namespace

void EndWebHelperProcesses(std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  std::vector<pid_t> helpers = Children();
  std::erase_if(helpers, [](pid_t pid) { return !RunsWebHelper(pid); });
  for (pid_t pid : helpers) kill(pid, SIGTERM);
  // The main loop is not run here: the engine would still answer into views that are gone.
  const auto running = [&helpers] { return std::ranges::any_of(helpers, [](pid_t pid) { return !Ended(pid); }); };
  while (running() && std::chrono::steady_clock::now() < deadline) usleep(10000);
}

}  // namespace barsmith

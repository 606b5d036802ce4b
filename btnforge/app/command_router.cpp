#include "btnforge/app/command_router.h"

#include <utility>

namespace btnforge {

void CommandRouter::Register(int command, Action run, Test enabled, Test checked) {
  handlers_[command] = Handler{std::move(run), std::move(enabled), std::move(checked)};
}

CommandRouter::State CommandRouter::StateOf(int command) const {
  auto it = handlers_.find(command);
  if (it == handlers_.end()) return {};
  const Handler& h = it->second;
  return {!h.enabled || h.enabled(), h.checked && h.checked()};
}

bool CommandRouter::Run(int command) const {
  auto it = handlers_.find(command);
  if (it == handlers_.end() || !it->second.run || !StateOf(command).enabled) return false;
  // A copy: the handler may register commands again (and so replace itself) while it runs.
  const auto run = it->second.run;
  run();
  return true;
}

}  // namespace btnforge

#pragma once
#include <functional>
#include <map>

namespace btnforge {

// Where each owner of a command says how to run it and when it is enabled or checked. The
// frame's menus, toolbar and keys reach the owners only through here; a command no owner
// has registered is greyed out.
class CommandRouter {
 public:
  using Action = std::function<void()>;
  using Test = std::function<bool()>;
  struct State {
    bool enabled = false;
    bool checked = false;
  };

  // A later registration of the same command replaces the earlier one. An empty enabled
  // test means always enabled, an empty checked test never checked.
  void Register(int command, Action run, Test enabled = {}, Test checked = {});
  bool Has(int command) const { return handlers_.count(command) != 0; }
  // Runs the command when it has an owner and is enabled; false otherwise.
  bool Run(int command) const;
  State StateOf(int command) const;

 private:
  struct Handler {
    Action run;
    Test enabled;
    Test checked;
  };
  std::map<int, Handler> handlers_;
};

}  // namespace btnforge

// Sets (or, with nullptr, removes) an environment variable for the life of the object and
// restores the old value afterwards.
#pragma once

#include <stdlib.h>

#include <optional>
#include <string>

namespace wg::testing {

class ScopedEnv {
 public:
  ScopedEnv(std::string name, const char* value) : name_(std::move(name)) {
    if (const char* old = ::getenv(name_.c_str())) old_ = old;
    Set(value);
  }
  ~ScopedEnv() { Set(old_ ? old_->c_str() : nullptr); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Set(const char* value) { value ? ::setenv(name_.c_str(), value, 1) : ::unsetenv(name_.c_str()); }

  std::string name_;
  std::optional<std::string> old_;
};

}  // namespace wg::testing

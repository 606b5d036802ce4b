// The outcome of an operation a user started: whether it took effect, the message the user
// sees when it did not, and a detail for the log.
#pragma once

#include <string>
#include <utility>

namespace wg {

struct Result {
  Result() = default;
  Result(bool ok, std::string message = {}, std::string detail = {})
      : ok(ok), message(std::move(message)), detail(std::move(detail)) {}

  bool ok = true;
  std::string message;  // what to show the user; empty when there is nothing to show
  std::string detail;   // what went wrong, for the log; never shown as the message
};

inline Result Failure(std::string message, std::string detail = {}) {
  return Result{false, std::move(message), std::move(detail)};
}

}  // namespace wg

// Addresses that stand for the maker of both programs: the web site the help links and the
// version message name, the support address printed in failure reports and the credit link
// of exported bars. They are build settings with neutral defaults; a program may override
// them from its profile at start-up (ApplyMakerOverrides).
#pragma once

#include <functional>
#include <string>

namespace wg {

struct MakerSettings {
  std::string webAddress;      // no trailing slash
  std::string supportAddress;  // e-mail address
  std::string creditAddress;   // address of the credit link in exported bars
};

// The build's defaults.
MakerSettings DefaultMakerSettings();

// The process-wide settings; start as DefaultMakerSettings().
MakerSettings& Maker();

// Replaces each setting the lookup returns a non-empty value for. The keys are "web",
// "support" and "credit"; a trailing '/' of the web address is dropped.
void ApplyMakerOverrides(const std::function<std::string(const std::string& key)>& lookup);

}  // namespace wg

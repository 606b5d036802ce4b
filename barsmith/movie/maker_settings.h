// Addresses that stand for the maker of the navbar program: the web site the help links go to,
// the support address printed in failure reports and the credit link of exported bars. They
// are build settings with neutral defaults; the program may override them from its profile.
#pragma once

#include <string>

namespace barsmith {

struct MakerSettings {
  std::string webAddress;      // no trailing slash
  std::string supportAddress;  // e-mail address
  std::string creditAddress;   // address of the credit link in exported bars
};

// The process-wide settings; starts with the build's defaults.
MakerSettings& Maker();

}  // namespace barsmith

// Names typed by the user or read from files that become file or folder names (export names,
// template names, effect names) must name one entry inside the chosen folder.
#pragma once

#include <string_view>

namespace wg {

// False for an empty name, ".", "..", and names holding '/', '\' or a control character.
bool IsAcceptableFileName(std::string_view name);

}  // namespace wg

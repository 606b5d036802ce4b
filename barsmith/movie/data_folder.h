// The navbar program's data folder: the library templates, the loader script and effect
// files, and where the summary page of a web export is written.
#pragma once

#include <string>

namespace barsmith {

// In the build tree the shipped lib folder beside the program. When installed,
// $XDG_DATA_HOME/barsmith/lib, made on first use and given a copy of every shipped file it
// lacks (files the user changed there are kept). Ends with '/'; empty when the folder
// cannot be made.
std::string NavbarDataFolder();

// The copy step on its own: makes userLib and copies each regular file of shippedLib that
// userLib lacks. False when userLib cannot be made.
bool SeedDataFolder(const std::string& shippedLib, const std::string& userLib);

}  // namespace barsmith

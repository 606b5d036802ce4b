// Where a program finds what ships with it. In the build tree the data sits beside the
// executables (build/bin/templates, build/bin/lib ...); in an installed tree it sits in
// <prefix>/share/webgraphics beside <prefix>/bin.
#pragma once

#include <string>
#include <string_view>

namespace wg {

// The data folder's name under <prefix>/share.
inline constexpr char kSharedDataName[] = "webgraphics";

// The folder of the running executable, without a trailing separator.
std::string ProgramDirectory();

// The shipped data for a program in programDir: programDir/../share/webgraphics when that
// folder exists, else programDir itself. No trailing separator.
std::string DataDirectoryFor(std::string_view programDir);

// DataDirectoryFor(ProgramDirectory()).
std::string DataDirectory();

// True when the data sits in an installed share folder rather than beside the program.
bool IsInstalledLayout();

// Where a program writes what the user saves: beside the shipped data in the build tree,
// UserDataFolder(program) ($XDG_DATA_HOME/<program>) when installed. No trailing separator.
std::string WritableDataFolder(std::string_view program);

}  // namespace wg

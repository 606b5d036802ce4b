// The user's folders as the XDG base directory and user directory conventions name them.
// Each is returned without a trailing separator.
#pragma once

#include <string>
#include <string_view>

namespace wg {

// $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config.
std::string ConfigHome();

// $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share.
std::string DataHome();

// The documents folder: XDG_DOCUMENTS_DIR from ConfigHome()/user-dirs.dirs ("$HOME/..." or an
// absolute path), else $HOME/Documents.
std::string DocumentsFolder();

// The documents line of a user-dirs.dirs text with $HOME replaced; empty when it has none
// or its value is neither absolute nor relative to $HOME.
std::string DocumentsFromUserDirs(std::string_view text, std::string_view home);

// Where a program keeps what the user saves: DataHome() + "/" + program.
std::string UserDataFolder(std::string_view program);

}  // namespace wg

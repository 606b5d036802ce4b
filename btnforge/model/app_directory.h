#pragma once
// The program's data folder: templates, language files and help are found relative to it.

#include <string>
#include <string_view>

namespace btnforge {

// The folder the program's data ships in, without a trailing separator: the folder of the
// running program in the build tree, <prefix>/share/webgraphics when installed.
std::string GetAppDirectory();

// The folder part of a program path: everything before its last '/', or the path itself
// when it has none.
std::string DirectoryOfProgram(std::string_view programPath);

// appDir + "/templates/std/Vava 1/tmp1.vnb"
std::string DefaultTemplatePath(std::string_view appDir);

}  // namespace btnforge

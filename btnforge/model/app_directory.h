#pragma once
// The program folder: templates, language files, help and the navbar program are found
// relative to it.

#include <string>
#include <string_view>

namespace btnforge {

// The folder of the running program without a trailing separator.
std::string GetAppDirectory();

// The folder part of a program path: everything before its last '/', or the path itself
// when it has none.
std::string DirectoryOfProgram(std::string_view programPath);

// appDir + "/templates/std/Vava 1/tmp1.vnb"
std::string DefaultTemplatePath(std::string_view appDir);

}  // namespace btnforge

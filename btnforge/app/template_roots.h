// Where the template library lives: templates/std and templates/usr beside the program, and
// the same two folders under the user's data folder ($XDG_DATA_HOME/btnforge), where saves go
// when the program folder cannot be written (an install under /usr).
#pragma once

#include <string>
#include <vector>

namespace btnforge {

struct TemplateRoots {
  std::vector<std::string> standard;  // the program's first, then the user data folder's
  std::vector<std::string> user;
  std::string programBase;  // <program folder>/templates
  std::string dataBase;     // <user data folder>/templates; empty when there is none
};

// $XDG_DATA_HOME/btnforge, or ~/.local/share/btnforge; empty without either variable.
std::string UserDataDirectory();

// The roots under appDir and dataDir (dataDir may be empty).
TemplateRoots MakeTemplateRoots(const std::string& appDir, const std::string& dataDir);

// The root a new template of that kind goes to: the program's when it can be written (or
// made), else the user data folder's.
std::string TemplateSaveRoot(const TemplateRoots& roots, bool user);

}  // namespace btnforge

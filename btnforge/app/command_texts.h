#pragma once
#include <map>
#include <string>

namespace btnforge {

class LanguageTable;

// The status prompts and toolbar tooltips of every command, read from the language file's
// "StringTable" once at start-up, so that a missing key is reported once and never from
// inside a menu or tooltip. Commands without a code keep their built-in prompt and no tooltip.
class CommandTexts {
 public:
  static constexpr size_t kMaxTooltip = 79;

  void Resolve(LanguageTable& languages);
  const std::string& Prompt(int command) const;
  const std::string& Tooltip(int command) const;
  // The name a toolbar button shows outside readers: its tooltip, else the command's fixed
  // tool name (the Texture and Shadow buttons have no tooltip).
  std::string ToolName(int command) const;

 private:
  std::map<int, std::string> prompts_;
  std::map<int, std::string> tooltips_;
};

}  // namespace btnforge

/*
 * Builds the status prompts and tooltips of the commands into two maps and serves them from there.
 * Resolve has to run before the getters, which until then find nothing and return empty text.
 */
#include "btnforge/app/command_texts.h"

#include "btnforge/app/command_table.h"
#include "btnforge/app/language_table.h"

namespace btnforge {
namespace {

// The shared empty string gives a missing command something to refer to that outlives the call.
const std::string& Find(const std::map<int, std::string>& texts, int command) {
  static const std::string none;
  auto it = texts.find(command);
  return it == texts.end() ? none : it->second;
}

// The first n characters of UTF-8 text, never cutting a character in two.
std::string LeftChars(const std::string& s, size_t n) {
  // Bytes of the form 10xxxxxx continue a character, so they are taken along without being
  // counted: two characters of "aéb" are three bytes.
  size_t i = 0;
  for (size_t count = 0; i < s.size() && count < n; ++count) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  }
  return s.substr(0, i);
}

}  // namespace

// Clears both maps first, so it can run again for another language; references returned earlier
// are then invalid.
void CommandTexts::Resolve(LanguageTable& languages) {
  prompts_.clear();
  tooltips_.clear();
  for (const CommandInfo& row : Commands()) {
    if (!row.code) {
      if (row.prompt) prompts_[row.id] = row.prompt;
      continue;
    }
    const std::string code = row.code;
    prompts_[row.id] = languages.GetString("StringTable", code + "0");
    if (row.tooltip) tooltips_[row.id] = LeftChars(languages.GetString("StringTable", code + "1"), kMaxTooltip);
  }
}

const std::string& CommandTexts::Prompt(int command) const { return Find(prompts_, command); }
const std::string& CommandTexts::Tooltip(int command) const { return Find(tooltips_, command); }

}  // namespace btnforge

namespace btnforge {

std::string CommandTexts::ToolName(int command) const {
  const std::string& tip = Tooltip(command);
  if (!tip.empty()) return tip;
  const CommandInfo* row = FindCommand(command);
  return row && row->toolName ? row->toolName : std::string();
}

}  // namespace btnforge

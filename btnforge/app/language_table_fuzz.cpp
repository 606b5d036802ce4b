// Language file reader under arbitrary bytes: no crash; what it accepts holds at most the
// line limit, valid UTF-8 texts without line breaks, and answers lookups of any key (missing
// ones reported once each).
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "btnforge/app/language_table.h"
#include "common/text_encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::set<std::string> reports;
  bool repeated = false;
  btnforge::LanguageTable table([&](const std::string& m) { repeated |= !reports.insert(m).second; });
  if (!table.LoadLanguageText(std::string(reinterpret_cast<const char*>(data), size))) return 0;
  if (table.lines().size() > static_cast<size_t>(btnforge::LanguageTable::kMaxLines)) std::abort();
  for (const btnforge::LanguageLine& line : table.lines()) {
    if (line.key.find('\n') != std::string::npos || line.value.find('\n') != std::string::npos) std::abort();
    if (wg::Utf8OrCp1252(line.value) != line.value) std::abort();  // already UTF-8
  }
  const std::string first = table.lines().empty() ? std::string("x") : table.lines().front().key;
  for (int round = 0; round < 2; ++round) {
    for (const char* section : {"Info", "StringTable", first.c_str()}) {
      for (const std::string& key : {std::string("Language"), std::string("011"), first}) {
        const std::string text = table.GetString(section, key);
        if (text.find('\n') != std::string::npos) std::abort();
      }
    }
  }
  if (repeated) std::abort();
  return 0;
}

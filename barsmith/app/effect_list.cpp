/*
 * Builds the preset list from a folder and looks titles up in it. A folder that cannot be read
 * leaves just the placeholder entry.
 */
#include "barsmith/app/effect_list.h"

#include <algorithm>
#include <filesystem>

#include "barsmith/app/no_case.h"

namespace barsmith {

namespace fs = std::filesystem;

std::vector<EffectPreset> ReadEffectList(const std::string& folder) {
  std::vector<EffectPreset> found;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // A file called only ".sme" would have an empty title, so it is left out.
    if (name.size() <= 4 || !EqualNoCase(std::string_view(name).substr(name.size() - 4), ".sme")) continue;
    if (!it->is_regular_file(ec)) continue;
    found.push_back({name.substr(0, name.size() - 4), name});
  }
  // Sorting comes before the limit, so the files kept do not depend on the folder's own order.
  std::sort(found.begin(), found.end(), [](const EffectPreset& a, const EffectPreset& b) { return a.file < b.file; });
  if (found.size() > kMaxEffectPresets) found.resize(kMaxEffectPresets);
  // Added after the limit: a full list has 99 entries.
  found.insert(found.begin(), EffectPreset{kPleaseSelect, ""});
  return found;
}

int FindEffectPreset(const std::vector<EffectPreset>& list, std::string_view name) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (EqualNoCase(list[i].title, name)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace barsmith

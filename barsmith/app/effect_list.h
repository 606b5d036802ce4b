// The mouse-over effect presets in the data folder: "Please Select..." and the titles of its
// .sme files (extension in any letter case) sorted by name, at most 98.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace barsmith {

inline constexpr int kMaxEffectPresets = 98;
inline constexpr char kPleaseSelect[] = "Please Select...";

struct EffectPreset {
  std::string title;  // what the list shows
  std::string file;   // the file's own name in the folder
};

// Entry 0 is "Please Select..." with no file.
std::vector<EffectPreset> ReadEffectList(const std::string& folder);
// The entry whose title equals `name` with letter case ignored; -1 for none.
int FindEffectPreset(const std::vector<EffectPreset>& list, std::string_view name);

}  // namespace barsmith

// The faces the text page offers: the installed scalable families, each once, sorted with
// letter case ignored, without names longer than the project's face field holds (31 bytes).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace barsmith {

inline constexpr size_t kMaxFaceBytes = 31;

// The list from the families an engine reports.
std::vector<std::string> MakeFontList(std::vector<std::string> families);
// The installed list, asked of fontconfig on the first call only.
const std::vector<std::string>& InstalledFontList();

}  // namespace barsmith

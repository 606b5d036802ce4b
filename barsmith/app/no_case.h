// Comparing names with ASCII letter case ignored, as the lists of faces and presets do.
#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace barsmith {

inline bool LessNoCase(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

inline bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && !LessNoCase(a, b) && !LessNoCase(b, a);
}

}  // namespace barsmith

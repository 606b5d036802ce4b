/*
 * Filters, sorts and deduplicates font family names; the installed list is built once, in a
 * function-local static, and shared by reference.
 */
#include "barsmith/app/font_list.h"

#include <algorithm>

#include "barsmith/app/no_case.h"
#include "common/freetype_text_engine.h"

namespace barsmith {

std::vector<std::string> MakeFontList(std::vector<std::string> families) {
  std::erase_if(families, [](const std::string& f) { return f.empty() || f.size() > kMaxFaceBytes; });
  std::stable_sort(families.begin(), families.end(), LessNoCase);
  // Unique drops neighbours only, hence the sort first; being stable, the sort lets the
  // first-reported spelling stay.
  families.erase(std::unique(families.begin(), families.end(), EqualNoCase), families.end());
  return families;
}

const std::vector<std::string>& InstalledFontList() {
  static const std::vector<std::string> list = [] {
    wg::FreeTypeTextEngine engine;
    return MakeFontList(engine.ScalableFamilies());
  }();
  return list;
}

}  // namespace barsmith

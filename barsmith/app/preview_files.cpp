/*
 * Builds the three file names of a preview set by joining folder, prefix, number and ending; the
 * numbers run from 1 while the array index runs from 0, so index 2 of Upper is "ft3a.swf".
 */
#include "barsmith/app/preview_files.h"

namespace barsmith {

std::array<std::string, 3> PreviewFileNames(const std::string& dataFolder, PreviewFileSet set) {
  std::array<std::string, 3> names;
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    switch (set) {
      case PreviewFileSet::Upper: names[i] = dataFolder + "ft" + n + "a.swf"; break;
      case PreviewFileSet::Lower: names[i] = dataFolder + "ft" + n + "b.swf"; break;
      case PreviewFileSet::Single: names[i] = dataFolder + "tlib" + n + ".swf"; break;
    }
  }
  return names;
}

}  // namespace barsmith

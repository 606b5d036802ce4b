// The preview movies' files in the data folder. Each preview rotates through three names, so a
// file is rewritten only three updates after it was written; the files are never removed.
#pragma once

#include <array>
#include <string>

namespace barsmith {

enum class PreviewFileSet { Upper, Lower, Single };  // ft1a.., ft1b.., tlib1..

// The three names of a set, in rotation order, in `dataFolder` (which ends with '/').
std::array<std::string, 3> PreviewFileNames(const std::string& dataFolder, PreviewFileSet set);

// The rotation index: 0, 1, 2, then 0 again.
class PreviewRotation {
 public:
  int Index() const { return index_; }
  void Advance() { index_ = (index_ + 1) % 3; }

 private:
  int index_ = 0;
};

}  // namespace barsmith

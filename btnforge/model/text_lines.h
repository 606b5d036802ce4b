#pragma once
// The one line splitter of the text layer: measuring and drawing both use it, so every line
// that is drawn has room in the layer.
//
// CR LF, a lone CR and a lone LF each end one line. An empty line between two breaks is a
// line of its own (it takes one line height). A break at the very end ends the last line and
// starts no new one, and an empty text has no lines.

#include <string_view>
#include <vector>

namespace btnforge {

std::vector<std::string_view> SplitTextLines(std::string_view text);

}  // namespace btnforge

// Percent-encoding of text placed in a web address.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wg {

// Every byte but the unreserved characters (letters, digits, '-', '_', '.', '~') as %XX with
// upper-case hex digits, for a query value or a path segment.
std::string PercentEncode(std::string_view text);

// The bytes back: every %XX (hex digits of either case) as its byte, everything else as it is;
// nothing for a '%' without two hex digits after it.
std::optional<std::string> PercentDecode(std::string_view text);

}  // namespace wg

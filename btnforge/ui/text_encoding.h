#pragma once
#include <string>
#include <string_view>

namespace btnforge {

// True when the bytes form valid UTF-8.
bool IsValidUtf8(std::string_view bytes);

// Windows-1252 bytes to UTF-8 (bytes the code page leaves undefined become U+FFFD).
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252; characters the code page cannot hold become '?'.
std::string Utf8ToCp1252(std::string_view utf8);

}  // namespace btnforge

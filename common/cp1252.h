#pragma once
// Windows-1252, the single-byte code page of the text stored in button documents
// (caption, navbar labels, font face). Text stays in these bytes inside the model and is
// decoded only where it meets fonts or the user interface.

#include <string>
#include <string_view>

namespace wg {

// The Unicode code point of one Windows-1252 byte. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same value.
char32_t Cp1252ToCodePoint(unsigned char byte);

// Windows-1252 bytes to UTF-8.
std::string Cp1252ToUtf8(std::string_view bytes);

}  // namespace wg

/*
 * Judges a name by its bytes alone, without touching the disk.
 */
#include "common/file_name.h"

namespace wg {

bool IsAcceptableFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // Unsigned, so UTF-8 bytes from 0x80 up do not compare below 0x20.
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return false;
  }
  return true;
}

}  // namespace wg

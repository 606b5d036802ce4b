/*
 * Reads a string whose length prefix grows from 8 to 16 to 32 bits as 0xFF and 0xFFFF escapes
 * appear. The prefix settles the length and the character width, the length is checked against the
 * remaining data, and then the bytes are copied or converted from UTF-16.
 */
#include "btnforge/model/archive_string.h"

#include <cstdint>
#include <vector>

#include "common/cp1252.h"

namespace btnforge {

namespace {

// The rest of a prefix after the byte 0xFF and a 16-bit value other than the wide marker.
uint64_t LongLength(wg::ArchiveReader& r, uint16_t word) { return word < 0xFFFF ? word : r.U32(); }

std::string WideToCp1252(const std::vector<uint8_t>& units) {
  std::string out;
  const size_t count = units.size() / 2;
  out.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    char32_t cp = static_cast<char32_t>(units[2 * i] | (units[2 * i + 1] << 8));
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < count) {
      const char32_t lo = static_cast<char32_t>(units[2 * i + 2] | (units[2 * i + 3] << 8));
      if (lo >= 0xDC00 && lo < 0xE000) {
        // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra
        // step of i makes the pair yield one output character.
        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
        ++i;
      }
    }
    const int byte = wg::UnicodeToCp1252(cp);
    out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
  }
  return out;
}

}  // namespace

std::string ReadArchivedString(wg::ArchiveReader& r) {
  uint64_t len = r.U8();
  bool wide = false;
  if (len == 0xFF) {
    const uint16_t word = r.U16();
    if (word == 0xFFFE) {
      wide = true;
      len = r.U8();
      if (len == 0xFF) {
        len = LongLength(r, r.U16());
      }
    } else {
      len = LongLength(r, word);
    }
  }
  // The length has at most 32 bits, so doubling it cannot overflow. Checking before the allocation
  // keeps a false length from reserving gigabytes.
  const uint64_t bytes = wide ? len * 2 : len;
  if (bytes > r.Remaining()) {
    throw wg::ArchiveEndOfFile{};
  }
  std::vector<uint8_t> chars(static_cast<size_t>(bytes));
  r.Bytes(chars.data(), chars.size());
  if (wide) {
    return WideToCp1252(chars);
  }
  return std::string(chars.begin(), chars.end());
}

}  // namespace btnforge

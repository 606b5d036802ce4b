#include "btnforge/model/archive_string.h"

#include "common/cp1252.h"

namespace btnforge {

void WriteArchivedString(wg::ByteWriter& w, std::string_view s) {
  const size_t n = s.size();
  if (n < 0xFF) {
    w.WriteU8(static_cast<uint8_t>(n));
  } else if (n < 0xFFFE) {
    w.WriteU8(0xFF);
    w.WriteU16(static_cast<uint16_t>(n));
  } else {
    w.WriteU8(0xFF);
    w.WriteU16(0xFFFF);
    w.WriteU32(static_cast<uint32_t>(n));
  }
  w.WriteBytes(s.data(), n);
}

namespace {

// The prefix after the byte 0xFF and a 16-bit value other than the wide marker.
bool ReadLongLength(wg::ByteReader& r, uint16_t word, uint64_t& len) {
  if (word < 0xFFFF) {
    len = word;
    return true;
  }
  uint32_t dword;
  if (!r.ReadU32(dword)) {
    return false;
  }
  len = dword;
  return true;
}

std::string WideToCp1252(std::span<const uint8_t> units) {
  std::string out;
  out.reserve(units.size() / 2);
  const size_t count = units.size() / 2;
  for (size_t i = 0; i < count; ++i) {
    char32_t cp = static_cast<char32_t>(units[2 * i] | (units[2 * i + 1] << 8));
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < count) {
      const char32_t lo = static_cast<char32_t>(units[2 * i + 2] | (units[2 * i + 3] << 8));
      if (lo >= 0xDC00 && lo < 0xE000) {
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

bool ReadArchivedString(wg::ByteReader& r, std::string& out) {
  uint8_t b;
  if (!r.ReadU8(b)) {
    return false;
  }
  uint64_t len = b;
  bool wide = false;
  if (b == 0xFF) {
    uint16_t word;
    if (!r.ReadU16(word)) {
      return false;
    }
    if (word == 0xFFFE) {
      wide = true;
      if (!r.ReadU8(b)) {
        return false;
      }
      len = b;
      if (b == 0xFF && (!r.ReadU16(word) || !ReadLongLength(r, word, len))) {
        return false;
      }
    } else if (!ReadLongLength(r, word, len)) {
      return false;
    }
  }
  const uint64_t bytes = wide ? len * 2 : len;
  if (bytes > r.Remaining()) {
    r.Fail();
    return false;
  }
  const auto chars = r.Take(static_cast<size_t>(bytes));
  if (wide) {
    out = WideToCp1252(chars);
  } else {
    out.assign(reinterpret_cast<const char*>(chars.data()), chars.size());
  }
  return true;
}

}  // namespace btnforge

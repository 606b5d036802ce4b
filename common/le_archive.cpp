/*
 * Turns numbers, raw bytes and strings into a little-endian byte stream and back. The writer
 * appends to one vector, and the reader moves a position forward through Take, which checks the
 * remaining size first. Values carry no type tags, so they must be read in the order they were
 * written.
 */
#include "common/le_archive.h"

#include <cstring>

namespace wg {

void ArchiveWriter::U16(uint16_t v) {
  bytes_.push_back(static_cast<uint8_t>(v));
  bytes_.push_back(static_cast<uint8_t>(v >> 8));
}

void ArchiveWriter::U32(uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void ArchiveWriter::F32(float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, 4);
  U32(bits);
}

void ArchiveWriter::Bytes(const void* p, size_t n) {
  const auto* b = static_cast<const uint8_t*>(p);
  bytes_.insert(bytes_.end(), b, b + n);
}

void ArchiveWriter::String(std::string_view s) {
  const uint64_t n = s.size();
  if (n < 0xFF) {
    U8(static_cast<uint8_t>(n));
  } else if (n < 0xFFFE) {
    U8(0xFF);
    U16(static_cast<uint16_t>(n));
  } else {
    U8(0xFF);
    U16(0xFFFF);
    U32(static_cast<uint32_t>(n));
  }
  Bytes(s.data(), s.size());
}

const uint8_t* ArchiveReader::Take(size_t n) {
  // Comparing n with what is left, rather than adding it to pos_, means a huge n cannot wrap
  // round. The position stays put on a throw.
  if (n > Remaining()) throw ArchiveEndOfFile{};
  const uint8_t* p = data_.data() + pos_;
  pos_ += n;
  return p;
}

uint8_t ArchiveReader::U8() { return *Take(1); }

uint16_t ArchiveReader::U16() {
  const uint8_t* p = Take(2);
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}

uint32_t ArchiveReader::U32() {
  const uint8_t* p = Take(4);
  // Each byte is widened before the shift, as p[3] << 24 in a plain int could reach the sign bit.
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

float ArchiveReader::F32() {
  const uint32_t bits = U32();
  float v;
  std::memcpy(&v, &bits, 4);
  return v;
}

void ArchiveReader::Bytes(void* p, size_t n) {
  if (n == 0) return;
  std::memcpy(p, Take(n), n);
}

std::string ArchiveReader::String(size_t maxLength) {
  uint64_t n = U8();
  if (n == 0xFF) {
    n = U16();
    if (n == 0xFFFE) throw ArchiveRefused{};
    if (n == 0xFFFF) {
      n = U32();
      if (n == 0xFFFFFFFF) throw ArchiveRefused{};
    }
  }
  // The cap comes before Take, so an over-long claim is refused even when the data is short as
  // well.
  if (n > maxLength) throw ArchiveRefused{};
  const uint8_t* p = Take(static_cast<size_t>(n));
  return std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(n));
}

}  // namespace wg

// Little-endian binary archives as the programs' document files use them: fixed-width
// integers, IEEE floats, raw bytes and length-prefixed strings. A string's length is one byte
// when below 255; otherwise 0xFF and a 16-bit length when below 0xFFFE; otherwise 0xFF, 0xFFFF
// and a 32-bit length. No terminator follows the characters.
//
// The reader never reads past its data: running out throws ArchiveEndOfFile, and a string
// length the format does not allow, or one above the caller's cap, throws ArchiveRefused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wg {

struct ArchiveEndOfFile {};
struct ArchiveRefused {};

class ArchiveWriter {
 public:
  void U8(uint8_t v) { bytes_.push_back(v); }
  void U16(uint16_t v);
  void U32(uint32_t v);
  void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
  void F32(float v);
  void Bytes(const void* p, size_t n);
  void String(std::string_view s);

  const std::vector<uint8_t>& Data() const { return bytes_; }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

class ArchiveReader {
 public:
  explicit ArchiveReader(std::span<const uint8_t> data) : data_(data) {}

  uint8_t U8();
  uint16_t U16();
  uint32_t U32();
  int32_t I32() { return static_cast<int32_t>(U32()); }
  float F32();
  void Bytes(void* p, size_t n);
  // A string of at most maxLength bytes. The 16-bit length 0xFFFE (which marks a wide-character
  // string in later archives) and the 32-bit length 0xFFFFFFFF are refused.
  std::string String(size_t maxLength);

  size_t Remaining() const { return data_.size() - pos_; }
  size_t Position() const { return pos_; }

 private:
  const uint8_t* Take(size_t n);

  std::span<const uint8_t> data_;
  size_t pos_ = 0;
};

}  // namespace wg

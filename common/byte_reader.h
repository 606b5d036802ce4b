#pragma once
// Bounded little-endian reading from a byte buffer. Every read checks what remains; a read
// past the end fails, leaves its output alone and sets the reader's failed state for good.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <utility>

namespace wg {

class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}

  size_t Remaining() const { return failed_ ? 0 : data_.size() - pos_; }
  size_t Position() const { return pos_; }
  bool Failed() const { return failed_; }
  // Marks the data as malformed: every later read fails.
  void Fail() { failed_ = true; }

  bool ReadBytes(void* out, size_t n) {
    if (failed_ || n > data_.size() - pos_) {
      failed_ = true;
      return false;
    }
    if (n > 0) {
      std::memcpy(out, data_.data() + pos_, n);
    }
    pos_ += n;
    return true;
  }
  bool ReadU8(uint8_t& v) { return ReadBytes(&v, 1); }
  bool ReadU16(uint16_t& v) {
    uint8_t b[2];
    if (!ReadBytes(b, 2)) {
      return false;
    }
    v = static_cast<uint16_t>(b[0] | (b[1] << 8));
    return true;
  }
  bool ReadU32(uint32_t& v) {
    uint8_t b[4];
    if (!ReadBytes(b, 4)) {
      return false;
    }
    v = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
        (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
    return true;
  }
  // A view of the next n bytes, consumed; empty and failed when fewer remain.
  std::span<const uint8_t> Take(size_t n) {
    if (failed_ || n > data_.size() - pos_) {
      failed_ = true;
      return {};
    }
    auto s = data_.subspan(pos_, n);
    pos_ += n;
    return s;
  }

 private:
  std::span<const uint8_t> data_;
  size_t pos_ = 0;
  bool failed_ = false;
};

// Little-endian appending to a byte string (std::string holds the bytes).
class ByteWriter {
 public:
  void WriteBytes(const void* p, size_t n) {
    out_.append(static_cast<const char*>(p), n);
  }
  void WriteU8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void WriteU16(uint16_t v) {
    WriteU8(static_cast<uint8_t>(v));
    WriteU8(static_cast<uint8_t>(v >> 8));
  }
  void WriteU32(uint32_t v) {
    for (int i = 0; i < 4; ++i) {
      WriteU8(static_cast<uint8_t>(v >> (8 * i)));
    }
  }
  const std::string& Bytes() const { return out_; }
  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
};

}  // namespace wg

// Bounded little-endian reading from a C stdio stream for the image readers.
// Every read either delivers all its bytes or throws ImageCodecError with the caller's text,
// and the number of bytes left in the stream is known up front, so a reader can check a
// size taken from the file against what the file holds before it allocates anything.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace bf {

class StreamReader {
 public:
  // Remembers the stream's current position as offset 0.
  explicit StreamReader(FILE* stream);

  FILE* Stream() const { return stream_; }

  // Offset from the position the reader started at.
  uint64_t Tell() const { return pos_; }
  // Bytes between the current position and the end of the stream.
  uint64_t Remaining() const { return size_ > pos_ ? size_ - pos_ : 0; }
  bool AtEnd() const { return Remaining() == 0; }

  void Read(void* out, size_t n, const char* failText);
  // Reads up to n bytes; returns how many arrived.
  size_t ReadSome(void* out, size_t n);
  uint8_t U8(const char* failText);
  uint16_t U16(const char* failText);
  uint32_t U32(const char* failText);
  void Skip(uint64_t n, const char* failText);
  // Moves to an offset from the starting position; fails when it lies beyond the end.
  void Seek(uint64_t offset, const char* failText);

 private:
  FILE* stream_;
  int64_t base_ = 0;   // stream position of offset 0
  uint64_t pos_ = 0;   // current offset from base_
  uint64_t size_ = 0;  // stream length measured from base_
};

}  // namespace bf

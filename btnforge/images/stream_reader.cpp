/*
 * Reads bytes and little-endian numbers from a stdio stream, throwing ImageCodecError with the
 * caller's text when a required read or seek cannot be met. Offsets count from where the stream
 * stood at construction, so reading may begin in the middle of a file. The position is tracked
 * here, so other code must not move the stream between calls.
 */
#include "btnforge/images/stream_reader.h"

#include <limits>

#include "btnforge/images/raster_image.h"

namespace bf {

namespace {
[[noreturn]] void Fail(const char* text) { throw ImageCodecError(text); }
}  // namespace

StreamReader::StreamReader(FILE* stream) : stream_(stream) {
  // Unknown until measured; the maximum lets the checks against size_ pass for a stream that
  // cannot seek.
  size_ = std::numeric_limits<uint64_t>::max();
  if (!stream_) {
    size_ = 0;
    return;
  }
  const long start = std::ftell(stream_);
  if (start < 0) return;  // not seekable: no size known, reads still stop at the end
  base_ = start;
  if (std::fseek(stream_, 0, SEEK_END) == 0) {
    const long end = std::ftell(stream_);
    if (end >= start) size_ = static_cast<uint64_t>(end - start);
  }
  std::fseek(stream_, start, SEEK_SET);
}

size_t StreamReader::ReadSome(void* out, size_t n) {
  if (!stream_ || n == 0) return 0;
  const size_t got = std::fread(out, 1, n, stream_);
  pos_ += got;
  return got;
}

void StreamReader::Read(void* out, size_t n, const char* failText) {
  if (n > Remaining() || ReadSome(out, n) != n) Fail(failText);
}

uint8_t StreamReader::U8(const char* failText) {
  uint8_t b;
  Read(&b, 1, failText);
  return b;
}

uint16_t StreamReader::U16(const char* failText) {
  uint8_t b[2];
  Read(b, 2, failText);
  return static_cast<uint16_t>(b[0] | b[1] << 8);
}

uint32_t StreamReader::U32(const char* failText) {
  uint8_t b[4];
  Read(b, 4, failText);
  // Widened before shifting, since a byte of 0x80 or more moved up by 24 would not fit in int.
  return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
         static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
}

void StreamReader::Skip(uint64_t n, const char* failText) {
  if (n > Remaining()) Fail(failText);
  Seek(pos_ + n, failText);
}

void StreamReader::Seek(uint64_t offset, const char* failText) {
  if (!stream_ || offset > size_) Fail(failText);
  // fseek takes a long, so base_ plus offset must not go past its maximum.
  if (offset > static_cast<uint64_t>(std::numeric_limits<long>::max() - base_)) Fail(failText);
  if (std::fseek(stream_, static_cast<long>(base_ + static_cast<int64_t>(offset)), SEEK_SET) != 0)
    Fail(failText);
  pos_ = offset;
}

}  // namespace bf

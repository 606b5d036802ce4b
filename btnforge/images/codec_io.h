// Small helpers the codecs share: checked writes and little-endian fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "btnforge/images/raster_image.h"

namespace bf {

inline void PutLe16(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

inline void PutLe32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

inline uint16_t GetLe16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

inline uint32_t GetLe32(const uint8_t* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

// Writes n bytes or throws ImageCodecError with the given text.
inline void WriteAll(FILE* f, const void* data, size_t n, const char* failText) {
  if (n && std::fwrite(data, 1, n, f) != n) throw ImageCodecError(failText);
}

}  // namespace bf

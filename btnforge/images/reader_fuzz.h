// The body of every reader's fuzz harness: arbitrary bytes through a memory stream into
// one format class's Read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

template <class Image>
int FuzzImageReader(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  FILE* stream = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (!stream) return 0;
  Image image;
  image.Read(stream);
  std::fclose(stream);
  return 0;
}

// LZW encoding of one GIF image's indices into data sub-blocks of at most 254 bytes,
// with the classic 5003-slot open-addressing string table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bf {

// Encodes count indices (each below 2^(initialWidth - 1)) starting with a clear code and
// ending with the end code; returns the sub-blocks (length byte, data) without the 0 block
// that closes the image data.
std::vector<uint8_t> EncodeGifLzw(const uint8_t* indices, size_t count, int initialWidth);

}  // namespace bf

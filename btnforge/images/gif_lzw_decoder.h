// LZW decoding of one GIF image's data: the minimum code size, then data sub-blocks.
// Built for hostile files: the code size is checked, a code beyond the table stops the
// decoding, string walks are bounded by construction, and the end of the file or of the
// data ends it too; it never loops without consuming input.
#pragma once

#include <cstdint>
#include <functional>

#include "btnforge/images/stream_reader.h"

namespace bf {

class GifLzwDecoder {
 public:
  // Results of Decode.
  static constexpr int kDone = 0;           // end code seen, or the sink wanted no more rows
  static constexpr int kEndOfData = -1;     // the data or the file ended before the end code
  static constexpr int kBadCode = -2;       // a code beyond the next free slot
  static constexpr int kBadCodeSize = -20;  // minimum code size outside 2..9

  // Receives each complete row (width indices); returns false when it wants no more.
  // A row cut short by the end of the data is completed with zeros and delivered too.
  using RowSink = std::function<bool(const uint8_t* row)>;

  int Decode(StreamReader& in, uint32_t width, const RowSink& sink);

 private:
  bool NextByte(StreamReader& in, uint8_t& out);

  uint16_t prefix_[4096];
  uint8_t suffix_[4096];
  uint8_t stack_[4097];
  uint8_t block_[255];
  unsigned blockLen_ = 0;
  unsigned blockPos_ = 0;
  bool dataEnded_ = false;
  bool endOfFile_ = false;
};

}  // namespace bf

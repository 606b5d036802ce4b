/*
 * Turns the LZW data of one GIF image into rows of one-byte indices. Decode collects bytes in a
 * bit accumulator, cuts codes from its low end, rebuilds the string of a code on a stack and
 * copies it into a row buffer. A full row goes to the sink, which ends the work by returning
 * false. NextByte hides the sub-block bounds from Decode. The block state is reset at the start of
 * each call, and the stream must then stand at the minimum code size.
 */
#include "btnforge/images/gif_lzw_decoder.h"

#include <algorithm>
#include <vector>

namespace bf {

bool GifLzwDecoder::NextByte(StreamReader& in, uint8_t& out) {
  // A loop, because a file ending right after a length byte leaves a block of 0 bytes; the second
  // pass then sees dataEnded_ and returns false.
  while (blockPos_ == blockLen_) {
    if (dataEnded_) return false;
    uint8_t len = 0;
    if (in.ReadSome(&len, 1) != 1) {
      dataEnded_ = endOfFile_ = true;
      return false;
    }
    if (len == 0) {
      dataEnded_ = true;
      return false;
    }
    blockLen_ = static_cast<unsigned>(in.ReadSome(block_, len));
    blockPos_ = 0;
    if (blockLen_ < len) dataEnded_ = endOfFile_ = true;  // keep what arrived
  }
  out = block_[blockPos_++];
  return true;
}

int GifLzwDecoder::Decode(StreamReader& in, uint32_t width, const RowSink& sink) {
  blockLen_ = blockPos_ = 0;
  dataEnded_ = endOfFile_ = false;

  uint8_t minSize = 0;
  if (in.ReadSome(&minSize, 1) != 1) return kEndOfData;
  if (minSize < 2 || minSize > 9) return kBadCodeSize;
  if (width == 0) return kDone;

  const int clear = 1 << minSize;
  const int end = clear + 1;
  int codeWidth = minSize + 1;
  int limit = 1 << codeWidth;
  int nextFree = clear + 2;
  int prev = -1;          // previous code; -1 right after a clear or at the start
  uint8_t prevFirst = 0;  // first byte of the previous code's string

  std::vector<uint8_t> row(width, 0);
  uint32_t col = 0;
  bool wantMore = true;
  auto emit = [&](const uint8_t* s, size_t n) {
    for (size_t i = 0; i < n && wantMore; ++i) {
      row[col++] = s[i];
      if (col == width) {
        wantMore = sink(row.data());
        col = 0;
      }
    }
  };
  auto flushPartial = [&] {
    if (col > 0 && wantMore) {
      std::fill(row.begin() + col, row.end(), uint8_t{0});
      sink(row.data());
      col = 0;
    }
  };

  uint32_t acc = 0;
  int bits = 0;
  while (wantMore) {
    while (bits < codeWidth) {
      uint8_t b;
      if (!NextByte(in, b)) {
        flushPartial();
        return kEndOfData;
      }
      // At most 11 bits are waiting here, so the new byte reaches bit 19 at most and the
      // accumulator cannot overflow.
      acc |= static_cast<uint32_t>(b) << bits;
      bits += 8;
    }
    const int code = static_cast<int>(acc & ((1u << codeWidth) - 1));
    acc >>= codeWidth;
    bits -= codeWidth;

    if (code == clear) {
      codeWidth = minSize + 1;
      limit = 1 << codeWidth;
      nextFree = clear + 2;
      prev = -1;
      continue;
    }
    if (code == end) {
      flushPartial();
      return kDone;
    }
    if (prev < 0) {
      // First code after a clear: a literal; anything else counts as 0.
      const uint8_t literal = code < clear ? static_cast<uint8_t>(code) : 0;
      emit(&literal, 1);
      prev = code < clear ? code : 0;
      prevFirst = literal;
      continue;
    }

    // Walk the string onto the stack, last byte first. Every slot's prefix is smaller
    // than the slot, so the walk ends within 4096 steps.
    size_t top = sizeof stack_;
    int c;
    if (code < nextFree) {
      c = code;
    } else if (code == nextFree) {
      // This code names the entry about to be made: the previous string plus its own first byte.
      // After the string 5 7 it stands for 5 7 5.
      stack_[--top] = prevFirst;
      c = prev;
    } else {
      flushPartial();
      return kBadCode;
    }
    while (c >= clear) {
      stack_[--top] = suffix_[c];
      c = prefix_[c];
    }
    stack_[--top] = static_cast<uint8_t>(c);
    const uint8_t first = stack_[top];

    if (nextFree < 4096) {
      prefix_[nextFree] = static_cast<uint16_t>(prev);
      suffix_[nextFree] = first;
      ++nextFree;
      // With a minimum size of 2, filling slot 7 makes nextFree 8 and the next code 4 bits wide.
      // At 12 bits the width stays, and a full table is used unchanged until a clear code.
      if (nextFree == limit && codeWidth < 12) {
        ++codeWidth;
        limit <<= 1;
      }
    }
    prev = code;
    prevFirst = first;
    emit(stack_ + top, sizeof stack_ - top);
  }
  return kDone;
}

}  // namespace bf

/*
 * Compresses palette indices into the sub-blocks of GIF LZW data. EncodeGifLzw extends the current
 * string while its hash table knows it, and otherwise hands the string's code to LzwPacker and
 * starts again from the new pixel. The packer joins codes into bytes, low bits first, and cuts
 * these into blocks with a length byte. The width of the codes follows the next free code, and
 * Finish must come last or the remaining bits are lost.
 */
#include "btnforge/images/gif_lzw_encoder.h"

#include <algorithm>
#include <array>

namespace bf {

namespace {

constexpr int kHashSize = 5003;
constexpr int kMaxBits = 12;
constexpr int kTableLimit = 1 << kMaxBits;  // 4096 codes

class LzwPacker {
 public:
  LzwPacker(int initialWidth, std::vector<uint8_t>& out)
      : initialWidth_(initialWidth),
        width_(initialWidth),
        maxCode_((1 << initialWidth) - 1),
        out_(out) {}

  // Writes one code at the current width; afterwards the width follows nextFree, or returns
  // to the initial width after a clear code.
  void Put(int code, int nextFree, bool cleared) {
    acc_ |= static_cast<uint32_t>(code) << bits_;
    bits_ += width_;
    while (bits_ >= 8) {
      Byte(static_cast<uint8_t>(acc_));
      acc_ >>= 8;
      bits_ -= 8;
    }
    if (cleared) {
      width_ = initialWidth_;
      maxCode_ = (1 << width_) - 1;
    } else if (nextFree > maxCode_) {
      ++width_;
      // At 12 bits the bound becomes 4096, which nextFree never exceeds, so the width cannot reach
      // 13.
      maxCode_ = width_ == kMaxBits ? kTableLimit : (1 << width_) - 1;
    }
  }

  void Finish() {
    while (bits_ > 0) {
      Byte(static_cast<uint8_t>(acc_));
      acc_ >>= 8;
      bits_ = bits_ > 8 ? bits_ - 8 : 0;
    }
    FlushBlock();
  }

 private:
  void Byte(uint8_t b) {
    block_[count_++] = b;
    if (count_ >= 254) FlushBlock();
  }
  void FlushBlock() {
    if (count_ == 0) return;
    out_.push_back(static_cast<uint8_t>(count_));
    out_.insert(out_.end(), block_.begin(), block_.begin() + count_);
    count_ = 0;
  }

  int initialWidth_;
  int width_;
  int maxCode_;
  uint32_t acc_ = 0;
  int bits_ = 0;
  std::array<uint8_t, 254> block_{};
  int count_ = 0;
  std::vector<uint8_t>& out_;
};

}  // namespace

std::vector<uint8_t> EncodeGifLzw(const uint8_t* indices, size_t count, int initialWidth) {
  std::vector<uint8_t> out;
  const int clear = 1 << (initialWidth - 1);
  const int end = clear + 1;
  int nextFree = clear + 2;
  std::vector<int32_t> keys(kHashSize, -1);
  std::vector<uint16_t> codes(kHashSize, 0);
  LzwPacker packer(initialWidth, out);

  packer.Put(clear, nextFree, true);
  if (count == 0) {
    packer.Put(end, nextFree, false);
    packer.Finish();
    return out;
  }
  int prefix = indices[0];
  for (size_t n = 1; n < count; ++n) {
    const int pixel = indices[n];
    // Pixel and prefix stay apart in the key: pixel 3 after prefix 10 gives 3 * 4096 + 10 = 12298.
    // Keys are never negative, so -1 can mark a free slot.
    const int32_t key = (pixel << kMaxBits) + prefix;
    // Both parts are below 4096, so the slot is too and lies inside the table.
    int slot = (pixel << 4) ^ prefix;
    bool found = false;
    if (keys[slot] == key) {
      found = true;
    } else if (keys[slot] >= 0) {
      const int step = slot == 0 ? 1 : kHashSize - slot;
      do {
        slot -= step;
        if (slot < 0) slot += kHashSize;
        if (keys[slot] == key) {
          found = true;
          break;
        }
      } while (keys[slot] >= 0);
    }
    if (found) {
      prefix = codes[slot];
      continue;
    }
    // Passed before the new entry is counted, because the decoder makes that entry one code later.
    // Starting at 3 bits, both sides widen after the third code following a clear.
    packer.Put(prefix, nextFree, false);
    prefix = pixel;
    if (nextFree < kTableLimit) {
      codes[slot] = static_cast<uint16_t>(nextFree++);
      keys[slot] = key;
    } else {
      // Only the keys need resetting, since a code is read only where its key matches.
      std::fill(keys.begin(), keys.end(), -1);
      nextFree = clear + 2;
      packer.Put(clear, nextFree, true);
    }
  }
  packer.Put(prefix, nextFree, false);
  packer.Put(end, nextFree, false);
  packer.Finish();
  return out;
}

}  // namespace bf

/*
 * Builds the movie uncompressed in one growing buffer, then compresses everything after the first
 * eight bytes. Values not yet known, such as tag lengths, frame counts and the file length, go out
 * as placeholders whose positions are kept and patched later. BeginMovie comes first, each
 * BeginTag needs its EndTag, and finishing adds the End tag. Bit fields and byte values share one
 * write position: byte writers align first, so leftover bits of a byte stay zero.
 */
#include "barsmith/movie/swf_file.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "barsmith/movie/call_trace.h"
#include "common/maker_settings.h"
#include "barsmith/movie/web_export.h"
#include "common/atomic_file.h"

namespace barsmith {

int32_t SwfFile::ToFixed(float v) {
  double d = std::trunc(static_cast<double>(v) * 65536.0);
  // NaN is the one value unequal to itself. It becomes 0 here, as converting it to an integer is
  // undefined. For ordinary input, 1.5 gives 98304.
  if (!(d == d)) return 0;
  return static_cast<int32_t>(std::clamp(d, -2147483648.0, 2147483647.0));
}

uint16_t SwfFile::ToFixed8(float v) {
  double d = std::trunc(static_cast<double>(v) * 256.0);
  if (!(d == d)) return 0;
  return static_cast<uint16_t>(static_cast<int16_t>(std::clamp(d, -32768.0, 32767.0)));
}

void SwfFilter::SetBlur(int passCount, float bx, float by) {
  CHECKED("v0<16", passCount < 16);
  passes = passCount;
  blurx = bx;
  // A by of -1 means the same blur as bx.
  blury = by == -1.0f ? bx : by;
}

void SwfFile::ResetWriter() {
  buf_.clear();
  pos_ = 0;
  bit_ = 0;
  open_ = false;
  finished_ = false;
  lastId_ = 0;
  lastDepth_ = 0;
  tagStack_.clear();
  tags_ = 0;
  ifStack_.clear();
  nifs_ = 0;
  frames_ = 0;
  savedFrames_ = 0;
  inSprite_ = false;
  nfilter_ = 0;
}

void SwfFile::CloseWriter() {
  CHECKED("tags==0", tags_ == 0);
  ResetWriter();
  buf_.shrink_to_fit();
}

uint8_t* SwfFile::Reserve(size_t n) {
  // The extra byte keeps the one at the write position inside the buffer even after n bytes are
  // written. Growth can move the buffer, so a returned pointer is good just until the next
  // Reserve.
  size_t need = pos_ + n + 1;
  if (need > buf_.size()) buf_.resize(std::max(need, buf_.size() * 2));
  return buf_.data() + pos_;
}

void SwfFile::PatchU16(size_t at, unsigned v) {
  buf_[at] = static_cast<uint8_t>(v);
  buf_[at + 1] = static_cast<uint8_t>(v >> 8);
}

void SwfFile::PatchU32(size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) buf_[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// --- bit writer -------------------------------------------------------------------------

void SwfFile::PutBits(int n, uint32_t value) {
  for (int i = n - 1; i >= 0; --i) {
    // Bits are ORed in, so a new byte must be cleared before its first bit.
    if (bit_ == 0) *Reserve(1) = 0;
    if ((value >> i) & 1u) buf_[pos_] |= static_cast<uint8_t>(0x80u >> bit_);
    if (++bit_ == 8) {
      ++pos_;
      bit_ = 0;
    }
  }
}

// Negative values keep the low n bits of their two's complement: -6 in five bits is 11010.
void SwfFile::PutSignedBits(int n, std::initializer_list<int> values) {
  for (int v : values) PutBits(n, static_cast<uint32_t>(v));
}

void SwfFile::PutFixedBits(int n, std::initializer_list<float> values) {
  for (float v : values) PutBits(n, static_cast<uint32_t>(ToFixed(v)));
}

void SwfFile::AlignByte() {
  if (bit_ != 0) {
    ++pos_;
    bit_ = 0;
    *Reserve(0) = 0;
  }
}

void SwfFile::PutU8(unsigned v) {
  AlignByte();
  *Reserve(1) = static_cast<uint8_t>(v);
  ++pos_;
}

void SwfFile::PutU16(unsigned v) {
  PutU8(v & 0xFF);
  PutU8((v >> 8) & 0xFF);
}

void SwfFile::PutU32(uint32_t v) {
  for (int i = 0; i < 4; ++i) PutU8((v >> (8 * i)) & 0xFF);
}

void SwfFile::PutBytes(const void* data, size_t n) {
  AlignByte();
  if (n == 0) return;
  // The source must not lie in this writer's own buffer, because Reserve may reallocate it before
  // the copy.
  std::memcpy(Reserve(n), data, n);
  pos_ += n;
}

bool SwfFile::PutCompressed(const void* data, size_t n) {
  AlignByte();
  uLongf outLen = compressBound(static_cast<uLong>(n));
  uint8_t* out = Reserve(outLen);
  if (compress2(out, &outLen, static_cast<const Bytef*>(data), static_cast<uLong>(n), 9) != Z_OK) {
    // The write position has not moved, so clearing the area discards the partial output. The
    // bound is computed again because compress2 may have changed outLen.
    std::memset(out, 0, compressBound(static_cast<uLong>(n)));
    return false;
  }
  pos_ += outLen;
  return true;
}

void SwfFile::PutRGB(uint8_t r, uint8_t g, uint8_t b) {
  PutU8(r);
  PutU8(g);
  PutU8(b);
}

void SwfFile::PutRGBA(uint32_t rgb, uint8_t alpha) {
  PutRGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  PutU8(alpha);
}

void SwfFile::PutSignedGroup(std::initializer_list<int> values) {
  // The added bit is the sign. For -1100, 1100, -330 and 330 the largest magnitude needs 11 bits,
  // so each value is written in 12.
  int nbits = SignedBitCount(values) + 1;
  PutBits(5, static_cast<uint32_t>(nbits));
  PutSignedBits(nbits, values);
}

void SwfFile::PutRect(Twips xmin, Twips xmax, Twips ymin, Twips ymax) {
  PutSignedGroup({xmin.Get(), xmax.Get(), ymin.Get(), ymax.Get()});
  AlignByte();
}

int SwfFile::ValueBitCount(int v) {
  // Complementing a negative gives the magnitude bits that two's complement needs: -1024 becomes
  // 1023 and takes 10 bits, while 1024 takes 11. Zero counts as 1.
  uint32_t u = static_cast<uint32_t>(v < 0 ? ~v : v);
  int n = 1;
  while (n < 32 && (u >> n) != 0) ++n;
  CHECKED("n<=31", n <= 31);
  return n;
}

int SwfFile::SignedBitCount(std::initializer_list<int> values) {
  int mbts = 1;
  for (int v : values) mbts = std::max(mbts, ValueBitCount(v));
  CHECKED("mbts<31", mbts < 31);
  return mbts;
}

int SwfFile::FixedBitCount(std::initializer_list<float> values) {
  int mbts = 1;
  for (float v : values) mbts = std::max(mbts, ValueBitCount(ToFixed(v)));
  // Includes the sign bit, unlike SignedBitCount: 1.0 is 65536, 17 bits, so the result is 18.
  return mbts + 1;
}

// --- tags -------------------------------------------------------------------------------

void SwfFile::BeginTag(SwfTag code) {
  AlignByte();
  tagStack_.push_back(pos_);
  // Until EndTag the header holds the plain code and a four-byte length, six bytes in all, since
  // the final form depends on the body size.
  PutU16(static_cast<unsigned>(code));
  PutU32(0);
  ++tags_;
  CHECKED("tags<10", tags_ < kMaxTags);
}

void SwfFile::EndTag() {
  AlignByte();
  --tags_;
  if (!CHECKED("tags>=0", tags_ >= 0) || tagStack_.empty()) {
    tags_ = 0;
    return;
  }
  size_t p = tagStack_.back();
  tagStack_.pop_back();
  unsigned code = buf_[p] | (buf_[p + 1] << 8);
  size_t n = pos_ - p - 6;
  // The short header has six bits for the length, and 63 marks the long form, so 62 is the largest
  // short body.
  if (n > 62) {
    PatchU16(p, (code << 6) | 0x3F);
    PatchU32(p + 2, static_cast<uint32_t>(n));
  } else {
    PatchU16(p, (code << 6) | static_cast<unsigned>(n));
    // The short header is four bytes smaller, so the body moves down over the unused length. Any
    // position noted inside this tag is wrong afterwards; patches to the body must be made before
    // EndTag.
    std::memmove(&buf_[p + 2], &buf_[p + 6], n);
    std::memset(&buf_[pos_ - 4], 0, 4);
    pos_ -= 4;
  }
}

void SwfFile::WriteHeader(Twips width, Twips height, int fps) {
  PutBytes("CWS", 3);
  PutU8(8);
  lengthField_ = pos_;
  PutU32(0);
  PutRect(Twips(0), width, Twips(0), height);
  // The frame rate is 8.8 fixed point with the low byte first, so 25 is written as 0 and 25.
  PutU16(static_cast<unsigned>(fps & 0xFF) << 8);
  frameCountField_ = pos_;
  PutU16(0);
}

void SwfFile::BeginMovie(Twips width, Twips height, int fps) {
  ResetWriter();
  buf_.assign(64 * 1024, 0);
  open_ = true;
  WriteHeader(width, height, fps);
  WriteFileAttributes(1, 1);
  WriteMetadata();
}

void SwfFile::WriteFileAttributes(int hasMetadata, int useNetwork) {
  BeginTag(SwfTag::kFileAttributes);
  PutBits(3, 0);
  PutBits(1, hasMetadata ? 1 : 0);
  PutBits(3, 0);
  PutBits(1, useNetwork ? 1 : 0);
  PutBits(24, 0);
  EndTag();
}

void SwfFile::WriteMetadata() {
  std::string address = HtmlEscaped(wg::Maker().webAddress);
  std::string text;
  text += "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns\">\n";
  text += "<rdf:Description xmlns:dc=\"http://purl.org/dc/elements/1.1\">\n";
  text += "<dc:title>" + address + " - Free Web Buttons</dc:title>\n";
  text +=
      "<dc:description>Pelmetic generated Flash web menus - download Pelmetic to create your own "
      "interactive web buttons and navbars from " +
      address + "</dc:description>\n";
  text += "</rdf:Description>\n";
  text += "</rdf:RDF>\n";
  BeginTag(SwfTag::kMetadata);
  // The extra byte is the string's terminating zero, which the tag requires.
  PutBytes(text.data(), text.size() + 1);
  EndTag();
}

void SwfFile::WriteBackgroundColor(uint8_t r, uint8_t g, uint8_t b) {
  BeginTag(SwfTag::kSetBackgroundColor);
  PutRGB(r, g, b);
  EndTag();
}

void SwfFile::WriteShowFrame() {
  BeginTag(SwfTag::kShowFrame);
  EndTag();
  ++frames_;
}

int SwfFile::BeginSprite() {
  // There is a single slot for the outer frame count, so a sprite cannot contain another.
  savedFrames_ = frames_;
  frames_ = 0;
  BeginTag(SwfTag::kDefineSprite);
  int id = NewId();
  PutU16(static_cast<unsigned>(id));
  spriteFrameField_ = pos_;
  PutU16(0);
  inSprite_ = true;
  return id;
}

void SwfFile::EndSprite() {
  // Must precede EndTag, which may shift the body and would leave spriteFrameField_ pointing
  // elsewhere.
  if (inSprite_) PatchU16(spriteFrameField_, static_cast<unsigned>(frames_) & 0xFFFF);
  frames_ = savedFrames_;
  inSprite_ = false;
  EndTag();
}

// --- finishing --------------------------------------------------------------------------

void SwfFile::FinishBody() {
  // Lets the movie be finished more than once without a second End tag.
  if (finished_) return;
  AlignByte();
  PutU16(static_cast<unsigned>(SwfTag::kEnd) << 6);  // End, with an empty body
  // The header records the uncompressed length, including the first eight bytes.
  PatchU32(lengthField_, static_cast<uint32_t>(pos_));
  PatchU16(frameCountField_, static_cast<unsigned>(frames_) & 0xFFFF);
  finished_ = true;
}

std::vector<uint8_t> SwfFile::FinishMovieBytes(MovieResult* result) {
  MovieResult r;
  std::vector<uint8_t> out;
  if (!open_ || pos_ < 8) {
    r = {false, "Internal application error.", "no movie has been begun"};
  } else {
    FinishBody();
    uLong srcLen = static_cast<uLong>(pos_ - 8);
    uLongf outLen = compressBound(srcLen);
    out.resize(8 + outLen);
    // Signature, version and length stay uncompressed, so a reader can learn the full size before
    // inflating the rest.
    std::memcpy(out.data(), buf_.data(), 8);
    int z = compress2(out.data() + 8, &outLen, buf_.data() + 8, srcLen, 9);
    if (z != Z_OK) {
      out.clear();
      r = {false, "Internal application error.",
           "the movie could not be compressed (zlib " + std::to_string(z) + ")"};
    } else {
      out.resize(8 + outLen);
    }
  }
  if (result) *result = r;
  return out;
}

MovieResult SwfFile::FinishMovie(const std::string& path) {
  MovieResult r;
  std::vector<uint8_t> bytes = FinishMovieBytes(&r);
  if (!r.ok) return r;
  const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!wg::WriteFileAtomically(path, data)) {
    // Saved at once, because building the message may allocate and change errno.
    const int e = errno;
    return {false, "Internal application error.", "can't write " + path + ": " + std::strerror(e)};
  }
  return r;
}

}  // namespace barsmith

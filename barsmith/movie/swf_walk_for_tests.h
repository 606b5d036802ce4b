// Test helper: walks an uncompressed movie into its tags (sprites with their inner tags),
// independently of the writer, and renders the structure as a short text.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace swfwalk {

struct Tag {
  int code = 0;
  std::vector<uint8_t> body;
  std::vector<Tag> children;  // DefineSprite only
};

inline unsigned U16(const uint8_t* p) { return p[0] | (p[1] << 8); }
inline uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

// Reads tags from p to end; returns false on a tag that runs past the end.
inline bool ReadTags(const uint8_t* p, const uint8_t* end, std::vector<Tag>& out) {
  while (p < end) {
    if (end - p < 2) return false;
    unsigned head = U16(p);
    p += 2;
    uint32_t len = head & 0x3F;
    if (len == 0x3F) {
      if (end - p < 4) return false;
      len = U32(p);
      p += 4;
    }
    if (static_cast<uint32_t>(end - p) < len) return false;
    Tag t;
    t.code = static_cast<int>(head >> 6);
    t.body.assign(p, p + len);
    if (t.code == 39 && len >= 4 && !ReadTags(p + 4, p + len, t.children)) return false;
    out.push_back(std::move(t));
    p += len;
  }
  return true;
}

// The tags of a whole uncompressed movie (from its "CWS" header on).
inline bool ReadMovie(const uint8_t* data, size_t size, std::vector<Tag>& out) {
  if (size < 9) return false;
  int nbits = data[8] >> 3;
  size_t rect = (5 + 4 * nbits + 7) / 8;
  size_t at = 8 + rect + 4;
  return at <= size && ReadTags(data + at, data + size, out);
}

// Length in bytes of the MATRIX record at p.
inline size_t MatrixBytes(const uint8_t* p) {
  size_t bit = 0;
  auto u = [&](int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i, ++bit) v = (v << 1) | ((p[bit / 8] >> (7 - bit % 8)) & 1);
    return v;
  };
  for (int part = 0; part < 2; ++part)
    if (u(1)) bit += 2 * u(5);
  bit += 2 * u(5);
  return (bit + 7) / 8;
}

// "69 77 9 32[1] 39[2]{70(1,d1) 12 1 ...} ..." with ids of defining tags and, for PlaceObject3,
// the character, depth and name.
inline std::string Describe(const std::vector<Tag>& tags) {
  std::string s;
  for (const Tag& t : tags) {
    if (!s.empty()) s += ' ';
    s += std::to_string(t.code);
    if ((t.code == 32 || t.code == 36 || t.code == 39) && t.body.size() >= 2)
      s += "[" + std::to_string(U16(t.body.data())) + "]";
    if (t.code == 39) s += "{" + Describe(t.children) + "}";
    if (t.code == 70 && t.body.size() >= 6) {
      s += "(" + std::to_string(U16(&t.body[4])) + ",d" + std::to_string(U16(&t.body[2]));
      if (t.body[0] & 0x20) {
        size_t i = 6 + MatrixBytes(&t.body[6]);
        s += "," + std::string(reinterpret_cast<const char*>(&t.body[i]));
      }
      if (t.body[0] & 0x80) s += ",clip";
      if (t.body[1] & 0x01) s += ",filter";
      s += ")";
    }
  }
  return s;
}

}  // namespace swfwalk

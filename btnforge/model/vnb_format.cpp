#include "btnforge/model/vnb_format.h"

#include <array>
#include <cstring>

#include "btnforge/model/archive_string.h"
#include "btnforge/model/button_params_fields.h"
#include "common/le_archive.h"
#include "common/hsl_color.h"

namespace btnforge {

namespace {

struct Move {
  uint16_t from;
  uint16_t size;
  uint16_t to;
};

// Byte ranges of the older block that keep their content at a new offset.
constexpr Move kMoves[] = {
    {0, 32, 0},      // image group
    {44, 28, 68},    // light angles and on flags
    {72, 640, 96},   // text group up to the text colour
    {716, 44, 748},  // deformation group
    {760, 4, 792},   // material preset (old 764 is dropped)
    {768, 16, 808},  // rest of the material group
    {784, 24, 824},  // borders group
    {808, 16, 848},  // shape group
    {824, 4, 864},   // button shadow on
    {832, 12, 880},  // button shadow x, y, blur
    {844, 4, 892},   // text shadow on
    {852, 12, 908},  // text shadow x, y, blur
    {864, 24, 920},  // texture group
};

// COLORREF fields of the older block and the HslColor each becomes.
constexpr Move kColours[] = {
    {32, 4, offsetof(ButtonParams, light1Color)},
    {36, 4, offsetof(ButtonParams, light2Color)},
    {40, 4, offsetof(ButtonParams, selfIllumColor)},
    {712, 4, offsetof(ButtonParams, text.color)},
    {828, 4, offsetof(ButtonParams, buttonShadow.color)},
    {848, 4, offsetof(ButtonParams, textShadow.color)},
};

std::vector<std::string> ReadNames(wg::ArchiveReader& r) {
  const uint32_t count = r.U32();
  // Every name takes at least its one-byte prefix.
  if (count > r.Remaining()) {
    throw wg::ArchiveEndOfFile{};
  }
  std::vector<std::string> names;
  names.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    names.push_back(ReadArchivedString(r));
  }
  return names;
}

}  // namespace

ButtonParams ConvertOldParams(std::span<const uint8_t, kOldParamsSize> old) {
  ButtonParams p{};
  auto* out = reinterpret_cast<unsigned char*>(&p);
  for (const Move& m : kMoves) {
    std::memcpy(out + m.to, old.data() + m.from, m.size);
  }
  for (const Move& c : kColours) {
    const uint32_t ref = static_cast<uint32_t>(old[c.from]) | (static_cast<uint32_t>(old[c.from + 1]) << 8) |
                         (static_cast<uint32_t>(old[c.from + 2]) << 16) |
                         (static_cast<uint32_t>(old[c.from + 3]) << 24);
    const HslColor hsl = wg::ColorRefToHsl(ref);
    std::memcpy(out + c.to, &hsl, sizeof hsl);
  }
  p.materialReserved[0] = p.materialReserved[1] = p.materialReserved[2] = 1.0f;
  return p;
}

VnbContents ParseVnb(std::span<const uint8_t> data, VnbSource source) {
  VnbContents c;
  wg::ArchiveReader r(data);
  if (data.size() < 4 || r.U32() != kVnbMagic) {
    c.status = VnbStatus::BadMagic;
    return c;
  }
  c.status = VnbStatus::Truncated;
  if (data.size() > kMaxVnbFileSize || r.Remaining() < 4) {
    return c;
  }
  c.version = r.U32();
  if (c.version > kVnbVersion) {
    c.status = VnbStatus::TooNew;
    return c;
  }
  if (c.version < kVnbOldestVersion) {
    c.status = VnbStatus::TooOld;
    return c;
  }
  try {
    bool hasNames = source == VnbSource::Document;
    if (c.version >= kVnbVersion) {
      r.Bytes(&c.params, sizeof c.params);
    } else {
      std::array<uint8_t, kOldParamsSize> old;
      r.Bytes(old.data(), old.size());
      c.params = ConvertOldParams(old);
      hasNames = hasNames && c.version >= kVnbFirstNamedVersion;
    }
    if (hasNames) {
      c.names = ReadNames(r);
    }
  } catch (const wg::ArchiveEndOfFile&) {
    return c;
  }
  ZeroNonFiniteFloats(c.params);
  c.status = VnbStatus::Ok;
  return c;
}

std::string SerializeVnb(const ButtonParams& params, const std::vector<std::string>& names) {
  wg::ArchiveWriter w;
  w.U32(kVnbMagic);
  w.U32(kVnbVersion);
  w.Bytes(&params, sizeof params);
  w.U32(static_cast<uint32_t>(names.size()));
  for (const std::string& n : names) {
    w.String(n);
  }
  const std::vector<uint8_t>& bytes = w.Data();
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace btnforge

#pragma once
// The button document file (*.vnb), little-endian:
//   0    magic 0x92876154 (bytes 54 61 87 92)
//   4    version: written as 0x300; read 0x200..0x300
//   8    the 944-byte ButtonParams (version 0x300) or an 888-byte older block (0x200..0x2FF)
//   then the number of batch-export names and the names as archived strings; files of
//   versions 0x200..0x24F end after the block.
// Parsing works on bytes only and never touches a document; the document commits a result.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "btnforge/model/button_params.h"

namespace btnforge {

inline constexpr uint32_t kVnbMagic = 0x92876154;
inline constexpr uint32_t kVnbVersion = 0x300;
inline constexpr uint32_t kVnbOldestVersion = 0x200;
// Older files from this version on carry the batch-export names.
inline constexpr uint32_t kVnbFirstNamedVersion = 0x250;
inline constexpr size_t kOldParamsSize = 888;
// Files larger than this are not button documents.
inline constexpr size_t kMaxVnbFileSize = 64u << 20;

// Converts an 888-byte block of versions 0x200..0x2FF: colours from COLORREF through RGB2HSL,
// the three reserved material floats set to 1.0, everything else moved to its new offset.
ButtonParams ConvertOldParams(std::span<const uint8_t, kOldParamsSize> old);

// Where a file comes from: a document carries the batch-export names after the block; a
// template is read as a plain file, block only, whatever follows.
enum class VnbSource { Document, Template };

enum class VnbStatus {
  Ok,
  BadMagic,   // not a button document (also an empty file or one shorter than the magic)
  TooNew,     // version above 0x300
  TooOld,     // version below 0x200
  Truncated,  // the block, the count or a name runs past the end of the file, or too large
};

struct VnbContents {
  VnbStatus status = VnbStatus::BadMagic;
  uint32_t version = 0;
  ButtonParams params{};
  // The names the file carries; empty optional when it carries none (old versions, templates).
  std::optional<std::vector<std::string>> names;
};

// Parses a whole file. Non-finite floats of the block become 0.
VnbContents ParseVnb(std::span<const uint8_t> data, VnbSource source);

// The bytes of a version 0x300 document.
std::string SerializeVnb(const ButtonParams& params, const std::vector<std::string>& names);

}  // namespace btnforge

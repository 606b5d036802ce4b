// Mouse-over effect presets (.sme): the magic 0x9837, the version word 1 and the 480-byte
// effect block, little-endian. Presets live in the data folder, named after the effect.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "barsmith/movie/project_blocks.h"
#include "common/result.h"

namespace barsmith {

inline constexpr uint16_t kEffectMagic = 0x9837;
inline constexpr uint16_t kEffectVersion = 1;

// message: the text to show when !ok.
using EffectFileResult = wg::Result;

std::vector<uint8_t> SerialiseEffect(const EffectBlock& effect);
// Reads a file image; versions 0 and 1 are read, anything else is refused. On failure the
// block is unchanged. The three key-value texts always end with a NUL.
EffectFileResult ParseEffect(std::span<const uint8_t> bytes, EffectBlock& effect);

// Saves through a temporary file renamed over path; the old file stays whole on failure.
EffectFileResult WriteEffectFile(const EffectBlock& effect, const std::string& path);
EffectFileResult ReadEffectFile(const std::string& path, EffectBlock& effect);

// Saves a preset under its effect name in a folder ending with '/' (folder + name + ".sme").
// A name that is not a plain file name (see wg::IsAcceptableFileName) is refused with the
// save failure message.
EffectFileResult SaveEffectPreset(const EffectBlock& effect, const std::string& folder, const std::string& name);

}  // namespace barsmith

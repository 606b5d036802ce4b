#pragma once
// The built-in texture maps: 4 groups ("Small", "Large", "Noise", "Artistic") of 10 tiles of
// 64 x 64 grey levels, byte of group g, tile t, row r, column c at g*40960 + t*4096 + r*64 + c.

#include <cstdint>
#include <span>

namespace btnforge {

inline constexpr int kTextureGroups = 4;
inline constexpr int kTexturesPerGroup = 10;
inline constexpr int kTextureTileSize = 64;
inline constexpr size_t kTextureMapsBytes = 163840;

std::span<const uint8_t, kTextureMapsBytes> BuiltInTextureMaps();

}  // namespace btnforge

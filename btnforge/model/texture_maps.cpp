/*
 * Gives callers a fixed-size view of map bytes defined elsewhere, without copying them.
 */
#include "btnforge/model/texture_maps.h"

extern const uint8_t kTextureMapsData[];
extern const unsigned long kTextureMapsSize;

namespace btnforge {

std::span<const uint8_t, kTextureMapsBytes> BuiltInTextureMaps() {
  return std::span<const uint8_t, kTextureMapsBytes>(kTextureMapsData, kTextureMapsBytes);
}

}  // namespace btnforge

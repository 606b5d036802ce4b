#pragma once
// Writes 8-bit RGBA pixels (0x00RRGGBB colours plus a separate alpha plane) as a PNG file.

#include <cstdint>
#include <string>
#include <vector>

bool WriteRgbaPng(const std::string& path, int width, int height, const std::vector<uint32_t>& colour,
                  const std::vector<uint8_t>& alpha, std::string& error);

#pragma once
#include "btnforge/images/export_display_settings.h"
#include "btnforge/app/profile.h"

namespace btnforge {

// Reads the "VnbOpt" section. Values a hand-edited profile may hold outside what the
// program can use are brought back into range: qualities and choices are clamped, flags
// become 0 or 1, an unknown PNG kind becomes 24-bit.
ExportDisplaySettings LoadExportDisplaySettings(Profile& profile);
void SaveExportDisplaySettings(Profile& profile, const ExportDisplaySettings& s);

}  // namespace btnforge

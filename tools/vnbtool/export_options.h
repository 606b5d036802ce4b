#pragma once
// The export settings from command-line options, with the values the export dialog offers:
//   --png-bits 8|24|32  --gif-colours 256|128|64|32  --dither 0|1  --transparent 0|1
//   --jpeg-quality 0..100

#include <string_view>

#include "btnforge/images/export_display_settings.h"

// Sets what option `name` with `value` stands for; false for an unknown option or value.
bool ApplyExportOption(std::string_view name, const char* value, btnforge::ExportDisplaySettings& settings);

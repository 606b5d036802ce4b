/*
 * Turns an option's decimal value into the index or number the export settings store, for example
 * 64 colours into index 2. A setting changes only after name and value have passed, so a refused
 * option leaves the settings as they were.
 */
#include "tools/vnbtool/export_options.h"

#include <cstdlib>

namespace {

bool ParseInt(const char* s, int& v) {
  char* end = nullptr;
  const long n = std::strtol(s, &end, 10);
  // Refuses an empty value and trailing characters such as "24x".
  if (!*s || *end) return false;
  v = static_cast<int>(n);
  return true;
}

}  // namespace

bool ApplyExportOption(std::string_view name, const char* value, btnforge::ExportDisplaySettings& s) {
  int v = 0;
  if (!ParseInt(value, v)) return false;
  if (name == "--png-bits") {
    if (v != 8 && v != 24 && v != 32) return false;
    s.png_bit = v == 8 ? 0 : v == 24 ? 1 : 2;
  } else if (name == "--gif-colours") {
    if (v != 256 && v != 128 && v != 64 && v != 32) return false;
    s.gif_c = v == 256 ? 0 : v == 128 ? 1 : v == 64 ? 2 : 3;
  } else if (name == "--dither" && (v == 0 || v == 1)) {
    s.gif_dif = v;
  } else if (name == "--transparent" && (v == 0 || v == 1)) {
    s.gif_tran = v;
  } else if (name == "--jpeg-quality" && v >= 0 && v <= 100) {
    s.jpg_q = v;
  } else {
    return false;
  }
  return true;
}

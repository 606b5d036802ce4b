#include "tools/vnbtool/rgba_png.h"

#include <png.h>

#include <cstdio>

#include "common/atomic_file.h"

namespace {

// libpng's errors come back through its jump buffer: the encoder runs in a function of its
// own, so that nothing changed after setjmp is read after the jump.
bool EncodeRgbaPng(FILE* f, int width, int height, const std::vector<uint32_t>& colour, const std::vector<uint8_t>& alpha) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(png ? &png : nullptr, nullptr);
    return false;
  }
  std::vector<png_byte> row(static_cast<size_t>(width) * 4);
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
      const uint32_t c = colour[i];
      row[4 * x + 0] = static_cast<png_byte>(c >> 16);
      row[4 * x + 1] = static_cast<png_byte>(c >> 8);
      row[4 * x + 2] = static_cast<png_byte>(c);
      row[4 * x + 3] = alpha[i];
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WriteRgbaPng(const std::string& path, int width, int height, const std::vector<uint32_t>& colour,
                  const std::vector<uint8_t>& alpha, std::string& error) {
  const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
  if (width <= 0 || height <= 0 || colour.size() != n || alpha.size() != n) {
    error = "nothing to write";
    return false;
  }
  // Written beside the target and renamed over it once whole: a failed or killed render
  // leaves the previous picture as it was.
  wg::AtomicFile out;
  FILE* f = out.Open(path);
  if (!f) {
    error = "cannot create " + path;
    return false;
  }
  if (!EncodeRgbaPng(f, width, height, colour, alpha) || !out.Commit()) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

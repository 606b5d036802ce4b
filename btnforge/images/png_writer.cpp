// PngImage::Write on libpng. The library's error return (longjmp) lands in WritePngCore,
// which holds only plain data, so no C++ object's destructor is ever skipped.
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <vector>

#include "btnforge/images/png_image.h"

namespace bf {

namespace {

constexpr const char* kCreateText = "Failed to create PNG structure";
constexpr const char* kInfoText = "Failed to initialize PNG info structure";
constexpr const char* kSaveText = "Error saving PNG file";

// Everything the library needs, as plain data. fillRow writes picture row `row` (0 = top).
struct PngPlan {
  png_uint_32 width;
  png_uint_32 height;
  int colorType;
  int bitDepth;
  const png_color* plte;
  int plteCount;
  const png_byte* trns;
  int trnsCount;
  void (*fillRow)(const void* ctx, png_uint_32 row, png_byte* out);
  const void* ctx;
  // One buffer reused for every row. It must hold the larger of the image's stride and four bytes
  // per pixel, because fillRow may write either amount.
  png_byte* rowBuffer;
};

// libpng requires that an error handler never returns, so this jumps to the setjmp in
// WritePngCore.
void PngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
// Left empty so that libpng's warnings are dropped instead of going to its default stderr output.
void PngWarning(png_structp, png_const_charp) {}

// Returns null on success, else the failure text.
const char* WritePngCore(FILE* stream, const PngPlan* plan) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
  if (!png) return kCreateText;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return kInfoText;
  }
  // Errors raised by the calls below land here. png and info are set before this point and not
  // changed until the final destroy, so their values are still defined after the jump.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return kSaveText;
  }
  png_init_io(png, stream);
  png_set_IHDR(png, info, plan->width, plan->height, plan->bitDepth, plan->colorType,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The palette has to be set before tRNS, whose bytes refer to palette entries by position.
  if (plan->plte) png_set_PLTE(png, info, plan->plte, plan->plteCount);
  if (plan->trns) png_set_tRNS(png, info, plan->trns, plan->trnsCount, nullptr);
  png_write_info(png, info);
  for (png_uint_32 y = 0; y < plan->height; ++y) {
    // fillRow has returned before the library is called again, so an error jump never cuts through
    // its frame.
    plan->fillRow(plan->ctx, y, plan->rowBuffer);
    png_write_row(png, plan->rowBuffer);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return nullptr;
}

struct RowSource {
  const RasterImage* image;
  bool rgba;
  bool keyed;  // 24-bit image with a transparent colour
  // Compared as red << 16 | green << 8 | blue, so red 0x12, green 0x34, blue 0x56 matches
  // 0x123456.
  uint32_t key;
};

void FillRow(const void* ctx, png_uint_32 row, png_byte* out) {
  const auto& src = *static_cast<const RowSource*>(ctx);
  const RasterImage& im = *src.image;
  // Image rows are stored bottom first while PNG wants the top first: with height 3, row 0 reads y
  // = 2.
  const int y = im.Height() - 1 - static_cast<int>(row);
  const uint8_t* in = im.Row(y);
  const int w = im.Width();
  if (im.HasPalette()) {
    // Indices are already packed as PNG expects. The whole stride is copied, padding included, and
    // libpng takes only the bytes the width needs.
    std::copy(in, in + im.Stride(), out);
    return;
  }
  if (!src.rgba) {
    for (int x = 0; x < w; ++x) {
      out[3 * x] = in[3 * x + 2];
      out[3 * x + 1] = in[3 * x + 1];
      out[3 * x + 2] = in[3 * x];
    }
    return;
  }
  const uint8_t* a = im.AlphaPlane() ? im.AlphaPlane() + static_cast<size_t>(y) * w : nullptr;
  const unsigned amax = im.AlphaMax();
  for (int x = 0; x < w; ++x) {
    const uint8_t b = in[3 * x], g = in[3 * x + 1], r = in[3 * x + 2];
    unsigned alpha = a ? a[x] : 255;
    // A pixel of the key colour becomes fully transparent whatever the alpha plane says; its
    // colour is still written.
    if (src.keyed && (uint32_t{b} | (uint32_t{g} << 8) | (uint32_t{r} << 16)) == src.key) alpha = 0;
    out[4 * x] = r;
    out[4 * x + 1] = g;
    out[4 * x + 2] = b;
    // The image-wide maximum scales each pixel's alpha, rounding down: a maximum of 128 and an
    // alpha of 128 give 128 * 128 / 255 = 64.
    out[4 * x + 3] = static_cast<png_byte>(amax * alpha / 255);
  }
}

}  // namespace

// Write tests HasDib again itself, so it does not depend on this having been called.
std::string PngImage::WritePrecondition(const RasterImage& image) {
  return image.HasDib() ? std::string() : std::string("-");
}

// Saving can change the image: a palette image with a transparent index is left with its indices
// swapped and that index set to 0. The vectors and src are only pointed to by plan, so they must
// stay alive and unresized until WritePngCore returns.
bool PngImage::Write(FILE* stream) {
  if (!stream || !HasDib()) return false;
  PngPlan plan{};
  plan.width = static_cast<png_uint_32>(Width());
  plan.height = static_cast<png_uint_32>(Height());
  std::vector<png_color> plte;
  std::vector<png_byte> trns;
  RowSource src{this, false, false, 0};
  if (HasPalette()) {
    plan.colorType = PNG_COLOR_TYPE_PALETTE;
    plan.bitDepth = Bits();
    if (TransparentIndex() >= 0 && TransparentIndex() < PaletteEntries()) {
      // The transparent entry moves to index 0 so one tRNS byte covers it.
      SwapIndices(TransparentIndex(), 0);
      SetTransparentIndex(0);
      trns.assign(1, 0);
    }
    // Per-entry alpha replaces the single byte set above, so when both are present the palette's
    // own alpha values are what gets written.
    if (PaletteAlpha()) {
      trns.resize(static_cast<size_t>(PaletteEntries()));
      for (int i = 0; i < PaletteEntries(); ++i) trns[i] = Palette()[4 * i + 3];
    }
    // Copied after the swap so that the colours match the renumbered pixels.
    plte.resize(static_cast<size_t>(PaletteEntries()));
    for (int i = 0; i < PaletteEntries(); ++i) {
      plte[i].red = Palette()[4 * i + 2];
      plte[i].green = Palette()[4 * i + 1];
      plte[i].blue = Palette()[4 * i];
    }
    plan.plte = plte.data();
    plan.plteCount = static_cast<int>(plte.size());
    // tRNS may be shorter than the palette; PNG treats the entries beyond it as opaque.
    if (!trns.empty()) {
      plan.trns = trns.data();
      plan.trnsCount = static_cast<int>(trns.size());
    }
  } else {
    src.keyed = TransparentIndex() >= 0;
    src.key = TransparentColor();
    // A colour key is written as real alpha, so a keyed image needs the fourth channel even
    // without an alpha plane.
    src.rgba = HasAlpha() || src.keyed;
    plan.colorType = src.rgba ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
    plan.bitDepth = 8;
  }
  std::vector<png_byte> row;
  try {
    row.resize(std::max<size_t>(static_cast<size_t>(Stride()), size_t(Width()) * 4));
  } catch (const std::bad_alloc&) {
    SetErrorText(kSaveText);
    return false;
  }
  plan.fillRow = FillRow;
  plan.ctx = &src;
  plan.rowBuffer = row.data();
  if (const char* err = WritePngCore(stream, &plan)) {
    SetErrorText(err);
    return false;
  }
  return true;
}

}  // namespace bf

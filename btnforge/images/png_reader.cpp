// PngImage::Read on libpng. The library runs inside two small functions that hold only plain
// data between setjmp and the library calls, so its long jump never crosses a C++ frame;
// the rows are then converted here. Limits: the image size caps as user limits, a bounded
// chunk cache and chunk size, no single allocation of the library above what its largest row
// or chunk needs (a text chunk claiming a gigabyte is refused before it is allocated), and no
// more raw data than the rest of the file can inflate to.
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "btnforge/images/image_reader.h"
#include "btnforge/images/png_image.h"

namespace bf {

namespace {

constexpr const char* kCreateFailed = "Failed to create PNG structure";
constexpr const char* kInfoFailed = "Failed to initialize PNG info structure";
constexpr const char* kReadError = "Error reading PNG file";
// Deflate expands at most about 1032 times.
constexpr uint64_t kMaxInflateRatio = 1032;
// The library's own buffers: a row of the widest image at 16 bits per RGBA sample, or one
// chunk of at most kMaxChunkBytes, with room to spare.
constexpr png_alloc_size_t kMaxChunkBytes = png_alloc_size_t{8} << 20;
constexpr png_alloc_size_t kMaxLibraryAllocation = png_alloc_size_t{32} << 20;

png_voidp BoundedMalloc(png_structp, png_alloc_size_t size) {
  return size <= kMaxLibraryAllocation ? std::malloc(size) : nullptr;
}
void BoundedFree(png_structp, png_voidp p) { std::free(p); }

struct PngJob {
  png_structp png = nullptr;
  png_infop info = nullptr;
  png_uint_32 width = 0, height = 0;
  int bitDepth = 0, colorType = 0, interlace = 0;
  size_t rowBytes = 0;
  png_color palette[256];
  int paletteCount = 0;
  png_byte trnsAlpha[256];
  int trnsCount = 0;
  png_color_16 trnsColor{};
  bool hasTrns = false;
  png_color_16 background{};
  bool hasBackground = false;
};

void OnPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnPngWarning(png_structp, png_const_charp) {}

// Header and chunks up to the image data. Plain data only: the library may jump back here.
bool PngStart(PngJob* job, FILE* stream) {
  if (setjmp(png_jmpbuf(job->png))) return false;
  png_init_io(job->png, stream);
  png_set_user_limits(job->png, kMaxImageSide, kMaxImageSide);
  png_set_chunk_cache_max(job->png, 128);
  png_set_chunk_malloc_max(job->png, kMaxChunkBytes);
  png_read_info(job->png, job->info);
  png_get_IHDR(job->png, job->info, &job->width, &job->height, &job->bitDepth, &job->colorType,
               &job->interlace, nullptr, nullptr);
  png_colorp pal = nullptr;
  if (png_get_PLTE(job->png, job->info, &pal, &job->paletteCount) && pal) {
    job->paletteCount = std::min(job->paletteCount, 256);
    std::memcpy(job->palette, pal, sizeof(png_color) * static_cast<size_t>(job->paletteCount));
  }
  png_bytep alpha = nullptr;
  png_color_16p trns = nullptr;
  if (png_get_tRNS(job->png, job->info, &alpha, &job->trnsCount, &trns)) {
    job->hasTrns = true;
    if (alpha) {
      job->trnsCount = std::min(job->trnsCount, 256);
      std::memcpy(job->trnsAlpha, alpha, static_cast<size_t>(job->trnsCount));
    }
    if (trns) job->trnsColor = *trns;
  }
  png_color_16p bkgd = nullptr;
  if (png_get_bKGD(job->png, job->info, &bkgd) && bkgd) {
    job->background = *bkgd;
    job->hasBackground = true;
  }
  job->rowBytes = png_get_rowbytes(job->png, job->info);
  return true;
}

// Starts the rows: interlaced files are then read whole (PngReadImage), others row by row.
bool PngBeginRows(PngJob* job) {
  if (setjmp(png_jmpbuf(job->png))) return false;
  png_set_interlace_handling(job->png);
  png_read_update_info(job->png, job->info);
  return true;
}

// Every row in its raw form, pass by pass.
bool PngReadImage(PngJob* job, png_bytepp rows) {
  if (setjmp(png_jmpbuf(job->png))) return false;
  png_read_image(job->png, rows);
  return true;
}

// The next row of a file that is not interlaced.
bool PngReadRow(PngJob* job, png_bytep row) {
  if (setjmp(png_jmpbuf(job->png))) return false;
  png_read_row(job->png, row, nullptr);
  return true;
}

struct PngJobGuard {
  PngJob& job;
  ~PngJobGuard() {
    if (job.png) png_destroy_read_struct(&job.png, job.info ? &job.info : nullptr, nullptr);
  }
};

int Sample(const uint8_t* row, int64_t i, int depth) {
  switch (depth) {
    case 16:
      return row[2 * i] << 8 | row[2 * i + 1];
    case 8:
      return row[i];
    default: {
      const int perByte = 8 / depth;
      const int shift = 8 - depth * (1 + static_cast<int>(i % perByte));
      return (row[i / perByte] >> shift) & ((1 << depth) - 1);
    }
  }
}

void ReadPng(StreamReader& in, RasterImage& image) {
  FILE* stream = in.Stream();
  const uint64_t fileEnd = in.Tell() + in.Remaining();
  const long startPos = std::ftell(stream);
  PngJob job;
  PngJobGuard guard{job};
  job.png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &job, OnPngError, OnPngWarning, nullptr,
                                     BoundedMalloc, BoundedFree);
  if (!job.png) throw ImageCodecError(kCreateFailed);
  job.info = png_create_info_struct(job.png);
  if (!job.info) throw ImageCodecError(kInfoFailed);
  if (!PngStart(&job, stream)) throw ImageCodecError(kReadError);

  const int64_t width = job.width, height = job.height;
  CheckImageSize(width, height, kReadError);
  const long pos = std::ftell(stream);
  const uint64_t consumed = pos >= startPos ? static_cast<uint64_t>(pos - startPos) : 0;
  const uint64_t left = fileEnd > consumed ? fileEnd - consumed : 0;
  if (static_cast<uint64_t>(job.rowBytes + 1) * job.height > left * kMaxInflateRatio + 65536)
    throw ImageCodecError(kReadError);

  // Interlaced files need every row at once; the others are converted row by row.
  if (!PngBeginRows(&job)) throw ImageCodecError(kReadError);
  const bool whole = job.interlace != PNG_INTERLACE_NONE;
  std::vector<uint8_t> raw(job.rowBytes * (whole ? job.height : 1));
  std::vector<png_bytep> rows(whole ? job.height : 0);
  for (size_t r = 0; r < rows.size(); ++r) rows[r] = raw.data() + job.rowBytes * r;
  if (whole && !PngReadImage(&job, rows.data())) throw ImageCodecError(kReadError);

  const int depth = job.bitDepth;
  const int type = job.colorType;
  const bool indexed = type == PNG_COLOR_TYPE_PALETTE || type == PNG_COLOR_TYPE_GRAY;
  const int bits = indexed ? std::min(depth, 8) : 24;
  CreateImage(image, width, height, bits, kReadError);
  const bool withAlpha = type == PNG_COLOR_TYPE_RGB_ALPHA || type == PNG_COLOR_TYPE_GRAY_ALPHA;
  if (withAlpha && !image.AddAlpha()) throw ImageCodecError(kReadError);

  // Background for the colour-keyed pixels of grey and RGB files: bKGD, else grey 192.
  const int maxSample = (1 << std::min(depth, 8)) - 1;
  auto bg8 = [&](int fileValue, int dflt) {
    if (!job.hasBackground) return dflt;
    return depth == 16 ? fileValue >> 8 : fileValue * 255 / maxSample;
  };
  const int bgR = bg8(job.background.red, 192), bgG = bg8(job.background.green, 192),
            bgB = bg8(job.background.blue, 192);
  int greyKeyIndex = 0;  // index the keyed grey becomes
  if (type == PNG_COLOR_TYPE_GRAY) {
    if (job.hasBackground)
      greyKeyIndex = depth == 16 ? job.background.gray >> 8 : job.background.gray & maxSample;
    else
      greyKeyIndex = (192 * maxSample + 127) / 255;
  }

  if (type == PNG_COLOR_TYPE_PALETTE) {
    uint8_t rgb[256 * 3];
    for (int i = 0; i < job.paletteCount; ++i) {
      rgb[3 * i] = job.palette[i].red;
      rgb[3 * i + 1] = job.palette[i].green;
      rgb[3 * i + 2] = job.palette[i].blue;
    }
    image.SetPaletteRgb(rgb, job.paletteCount);
    if (job.hasTrns && job.trnsCount > 0) {
      if (job.trnsCount == 1 && job.trnsAlpha[0] == 0) {
        image.SetTransparentIndex(0);
      } else {
        uint8_t* pal = image.Palette();
        for (int i = 0; i < image.PaletteEntries(); ++i)
          pal[4 * i + 3] = i < job.trnsCount ? job.trnsAlpha[i] : 255;
        image.SetPaletteAlpha(true);
      }
    }
  } else if (type == PNG_COLOR_TYPE_GRAY) {
    if (depth == 2) {
      for (int i = 0; i < 4; ++i)
        image.SetPaletteEntry(i, static_cast<uint8_t>(85 * i), static_cast<uint8_t>(85 * i),
                              static_cast<uint8_t>(85 * i));
    } else {
      image.MakeGreyRamp();
    }
  } else if (type == PNG_COLOR_TYPE_RGB_ALPHA && job.hasBackground) {
    image.SetTransparentColor(static_cast<uint32_t>(bgR) << 16 | static_cast<uint32_t>(bgG) << 8 |
                              static_cast<uint32_t>(bgB));
  }

  const bool keyed = job.hasTrns && (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_RGB);
  uint8_t* alpha = image.AlphaPlane();
  const int channels = png_get_channels(job.png, job.info);
  for (int64_t r = 0; r < height; ++r) {
    if (!whole && !PngReadRow(&job, raw.data())) throw ImageCodecError(kReadError);
    const uint8_t* src = whole ? rows[static_cast<size_t>(r)] : raw.data();
    const int y = static_cast<int>(height - 1 - r);
    uint8_t* out = image.Row(y);
    if (type == PNG_COLOR_TYPE_PALETTE && depth != 2) {
      std::copy(src, src + job.rowBytes, out);
    } else if (indexed) {
      for (int64_t x = 0; x < width; ++x) {
        int v = Sample(src, x, depth);
        if (keyed && v == job.trnsColor.gray)
          v = greyKeyIndex;
        else if (depth == 16)
          v >>= 8;
        image.PutIndex(static_cast<int>(x), y, v);
      }
    } else {
      const int step = channels;
      for (int64_t x = 0; x < width; ++x) {
        int s[4];
        for (int c = 0; c < channels; ++c) s[c] = Sample(src, x * step + c, depth);
        int red, green, blue;
        if (channels <= 2) {
          red = green = blue = depth == 16 ? s[0] >> 8 : s[0];
        } else if (keyed && s[0] == job.trnsColor.red && s[1] == job.trnsColor.green &&
                   s[2] == job.trnsColor.blue) {
          red = bgR, green = bgG, blue = bgB;
        } else {
          red = depth == 16 ? s[0] >> 8 : s[0];
          green = depth == 16 ? s[1] >> 8 : s[1];
          blue = depth == 16 ? s[2] >> 8 : s[2];
        }
        out[3 * x] = static_cast<uint8_t>(blue);
        out[3 * x + 1] = static_cast<uint8_t>(green);
        out[3 * x + 2] = static_cast<uint8_t>(red);
        if (alpha) {
          const int a = s[channels - 1];
          alpha[y * width + x] = static_cast<uint8_t>(depth == 16 ? a >> 8 : a);
        }
      }
    }
  }
}

}  // namespace

bool PngImage::Read(FILE* stream) {
  return RunImageReader(*this, stream, [this](StreamReader& in) { ReadPng(in, *this); });
}

}  // namespace bf

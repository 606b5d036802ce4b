// JpegImage::Write on libjpeg. The library's error exit (longjmp) lands in WriteJpegCore,
// which holds only plain data, so no C++ object's destructor is ever skipped.
#include <csetjmp>
#include <cstdio>
#include <vector>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "btnforge/images/jpeg_image.h"

namespace bf {

namespace {

constexpr const char* kPaletteText = "JPEG can save only RGB or GreyScale images";

struct JpegErrorManager {
  jpeg_error_mgr pub;
  jmp_buf jump;
};

}  // namespace

// The error exit installed in the library's error manager: format the message into a
// scratch buffer that is dropped, and return to the codec that armed the jump.
extern "C" void jpegErrorExit(j_common_ptr cinfo) {
  char scratch[JMSG_LENGTH_MAX];
  (*cinfo->err->format_message)(cinfo, scratch);
  auto* mgr = reinterpret_cast<JpegErrorManager*>(cinfo->err);
  longjmp(mgr->jump, 1);
}

namespace {

void SilentMessage(j_common_ptr) {}

struct JpegPlan {
  JDIMENSION width;
  JDIMENSION height;
  int components;
  int quality;
  void (*fillRow)(const void* ctx, JDIMENSION row, JSAMPLE* out);
  const void* ctx;
  JSAMPLE* rowBuffer;
};

bool WriteJpegCore(FILE* stream, const JpegPlan* plan) {
  jpeg_compress_struct cinfo;
  JpegErrorManager err;
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = jpegErrorExit;
  err.pub.output_message = SilentMessage;
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&cinfo);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, stream);
  cinfo.image_width = plan->width;
  cinfo.image_height = plan->height;
  cinfo.input_components = plan->components;
  cinfo.in_color_space = plan->components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, plan->quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  for (JDIMENSION y = 0; y < plan->height; ++y) {
    plan->fillRow(plan->ctx, y, plan->rowBuffer);
    JSAMPROW rows[1] = {plan->rowBuffer};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

void FillRow(const void* ctx, JDIMENSION row, JSAMPLE* out) {
  const auto& im = *static_cast<const RasterImage*>(ctx);
  const int y = im.Height() - 1 - static_cast<int>(row);
  const uint8_t* in = im.Row(y);
  const int w = im.Width();
  if (im.HasPalette()) {
    for (int x = 0; x < w; ++x) out[x] = static_cast<JSAMPLE>(im.IndexAt(x, y));
    return;
  }
  for (int x = 0; x < w; ++x) {
    out[3 * x] = in[3 * x + 2];
    out[3 * x + 1] = in[3 * x + 1];
    out[3 * x + 2] = in[3 * x];
  }
}

}  // namespace

std::string JpegImage::WritePrecondition(const RasterImage& image) {
  if (!image.HasDib()) return "-";
  if (image.HasPalette() && !image.IsGreyRamp()) return kPaletteText;
  return {};
}

bool JpegImage::Write(FILE* stream) {
  if (!stream || !HasDib()) return false;
  if (HasPalette() && !IsGreyRamp()) {
    SetErrorText(kPaletteText);
    return false;
  }
  if (Width() > JPEG_MAX_DIMENSION || Height() > JPEG_MAX_DIMENSION) return false;
  std::vector<JSAMPLE> row;
  try {
    row.resize(static_cast<size_t>(Width()) * 3 + 8);
  } catch (const std::bad_alloc&) {
    return false;
  }
  JpegPlan plan{static_cast<JDIMENSION>(Width()), static_cast<JDIMENSION>(Height()),
                HasPalette() ? 1 : 3, JpegQuality(), FillRow, this, row.data()};
  return WriteJpegCore(stream, &plan);
}

}  // namespace bf

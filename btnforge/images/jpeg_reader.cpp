// JpegImage::Read on libjpeg. The library runs inside small functions that hold only plain
// data between setjmp and the library calls; its error exit jumps back there, and so does
// its warning that the file ended early, which counts as a failure. Grey files become
// 8-bit grey-ramp images, colour files 24-bit images, CMYK files are converted per pixel.
#include <cstdio>
// jpeglib.h needs FILE and size_t first.
#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "btnforge/images/image_reader.h"
#include "btnforge/images/jpeg_image.h"

namespace bf {

namespace {

constexpr const char* kTooLarge = "JPEG image too large";
constexpr long kMaxLibraryMemory = 1L << 30;

struct JpegJob {
  jpeg_decompress_struct cinfo;
  jpeg_error_mgr err;
  std::jmp_buf jump;
  bool created = false;
  char message[JMSG_LENGTH_MAX] = {};
};

void OnJpegErrorExit(j_common_ptr cinfo) {
  auto* job = static_cast<JpegJob*>(cinfo->client_data);
  cinfo->err->format_message(cinfo, job->message);
  std::longjmp(job->jump, 1);
}

void OnJpegMessage(j_common_ptr cinfo, int level) {
  if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) OnJpegErrorExit(cinfo);
}

bool JpegStart(JpegJob* job, FILE* stream) {
  job->cinfo.err = jpeg_std_error(&job->err);
  job->err.error_exit = OnJpegErrorExit;
  job->err.emit_message = OnJpegMessage;
  job->cinfo.client_data = job;
  if (setjmp(job->jump)) return false;
  jpeg_create_decompress(&job->cinfo);
  job->created = true;
  job->cinfo.mem->max_memory_to_use = kMaxLibraryMemory;
  jpeg_stdio_src(&job->cinfo, stream);
  jpeg_read_header(&job->cinfo, TRUE);
  return true;
}

// Decodes every row into the image's rows (first picture row at top, moving by rowStep
// bytes). CMYK rows pass through scratch (width x 4 bytes).
bool JpegDecode(JpegJob* job, J_COLOR_SPACE space, uint8_t* top, ptrdiff_t rowStep,
                uint8_t* scratch) {
  if (setjmp(job->jump)) return false;
  job->cinfo.out_color_space = space;
  const JDIMENSION width = job->cinfo.image_width, height = job->cinfo.image_height;
  jpeg_start_decompress(&job->cinfo);
  const int components = space == JCS_CMYK ? 4 : space == JCS_GRAYSCALE ? 1 : 3;
  if (job->cinfo.output_width != width || job->cinfo.output_height != height ||
      job->cinfo.output_components != components) {
    std::strcpy(job->message, "Unsupported JPEG colour layout");
    return false;
  }
  while (job->cinfo.output_scanline < job->cinfo.output_height) {
    uint8_t* out = top + rowStep * static_cast<ptrdiff_t>(job->cinfo.output_scanline);
    JSAMPROW row = space == JCS_CMYK ? scratch : out;
    if (jpeg_read_scanlines(&job->cinfo, &row, 1) != 1) {
      std::strcpy(job->message, "Premature end of JPEG file");
      return false;
    }
    if (space == JCS_CMYK) {
      for (JDIMENSION x = 0; x < width; ++x) {
        const unsigned k = scratch[4 * x + 3];
        out[3 * x] = static_cast<uint8_t>(scratch[4 * x + 2] * k / 255);
        out[3 * x + 1] = static_cast<uint8_t>(scratch[4 * x + 1] * k / 255);
        out[3 * x + 2] = static_cast<uint8_t>(scratch[4 * x] * k / 255);
      }
    }
  }
  jpeg_finish_decompress(&job->cinfo);
  return true;
}

struct JpegJobGuard {
  JpegJob& job;
  ~JpegJobGuard() {
    if (job.created) jpeg_destroy_decompress(&job.cinfo);
  }
};

void ReadJpeg(StreamReader& in, RasterImage& image) {
  JpegJob job;
  JpegJobGuard guard{job};
  if (!JpegStart(&job, in.Stream())) throw ImageCodecError(job.message);

  const jpeg_decompress_struct& ci = job.cinfo;
  CheckImageSize(ci.image_width, ci.image_height, kTooLarge);
  J_COLOR_SPACE space;
  int bits;
  if (ci.num_components == 1) {
    space = JCS_GRAYSCALE;
    bits = 8;
  } else if (ci.num_components == 4) {
    space = JCS_CMYK;
    bits = 24;
  } else {
    space = JCS_EXT_BGR;
    bits = 24;
  }
  CreateImage(image, ci.image_width, ci.image_height, bits, kTooLarge);
  if (bits == 8) image.MakeGreyRamp();
  std::vector<uint8_t> scratch(space == JCS_CMYK ? static_cast<size_t>(ci.image_width) * 4 : 0);
  uint8_t* top = image.Row(image.Height() - 1);
  if (!JpegDecode(&job, space, top, -static_cast<ptrdiff_t>(image.Stride()), scratch.data()))
    throw ImageCodecError(job.message);
}

}  // namespace

bool JpegImage::Read(FILE* stream) {
  return RunImageReader(*this, stream, [this](StreamReader& in) { ReadJpeg(in, *this); });
}

}  // namespace bf

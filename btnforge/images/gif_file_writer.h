// A small GIF file encoder: one logical screen with an optional global colour table,
// optional extension blocks, one image descriptor and the LZW data in sub-blocks. The
// picture comes as rows of palette indices. Failures come back as 0 / null results and
// GifWriteError().
//
// Calling order: GifWriterOpenFile (or GifWriterOpenHandle), GifWriterPutScreen once, any
// number of GifWriterPutExtension, GifWriterPutImage, GifWriterPutLine until the image's
// pixels are used up, GifWriterClose.
//
// GifWriterOpenFile writes through a temporary file in the target folder; GifWriterClose
// renames it over the target only when everything was written and the image is complete,
// so a failed export never leaves a partial file or destroys an existing one. Opened
// exclusive, the file must not exist at the open nor at the close.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace bf {

// Last-error codes (GifWriteError).
enum GifWriteErrorCode : int {
  kGifErrOpenFailed = 1,
  kGifErrWriteFailed = 2,
  kGifErrScreenWritten = 3,
  kGifErrImageUnderWay = 4,
  kGifErrNoColorMap = 5,
  kGifErrDataTooLarge = 6,
  kGifErrNoMemory = 7,
  kGifErrCompressFailed = 8,
  kGifErrCloseFailed = 9,
  kGifErrNotWritable = 10,
  kGifErrBadArgument = 11,  // an extension longer than one sub-block, a bad size
  kGifErrImageIncomplete = 12,
};

// The last error of the calling thread; a successful open resets it to 0.
int GifWriteError();

struct GifColorMap {
  int colorCount = 0;  // a power of two, 2..256
  int bits = 0;        // log2 of colorCount
  std::vector<uint8_t> rgb;  // colorCount red, green, blue triplets
};

// Null unless count is a power of two from 2 to 256. The triplets are copied when given,
// else zero.
GifColorMap* GifColorMapCreate(int count, const uint8_t* rgbTriplets);
void GifColorMapFree(GifColorMap* map);

struct GifWriterState;

struct GifFileWriter {
  int screenWidth = 0;
  int screenHeight = 0;
  int colorResolution = 0;
  int backgroundIndex = 0;
  GifColorMap* screenMap = nullptr;  // owned copy
  int left = 0, top = 0, width = 0, height = 0;
  bool interlace = false;  // recorded in the descriptor only
  GifColorMap* imageMap = nullptr;  // owned copy
  GifWriterState* state = nullptr;
};

GifFileWriter* GifWriterOpenFile(const char* path, bool exclusive);
// Writes to an open file descriptor (which GifWriterClose closes); no temporary file.
GifFileWriter* GifWriterOpenHandle(int fd);
int GifWriterPutScreen(GifFileWriter* writer, int width, int height, int colorResolution,
                       int backgroundIndex, const GifColorMap* map, bool extensionsFollow);
int GifWriterPutExtension(GifFileWriter* writer, int code, int length, const uint8_t* data);
int GifWriterPutImage(GifFileWriter* writer, int left, int top, int width, int height,
                      bool interlace, const GifColorMap* localMap);
// length 0 means the image width. The line is masked in place to the code size.
int GifWriterPutLine(GifFileWriter* writer, uint8_t* line, int length);
// 1 when the file is complete and in place; 0 otherwise (the writer is freed either way).
int GifWriterClose(GifFileWriter* writer);

// Frees the writer without completing the file (a temporary file is removed).
void GifWriterAbandon(GifFileWriter* writer);

}  // namespace bf

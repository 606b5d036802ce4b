// libtiff on the program's own stdio stream: the caller opens and closes the stream, the
// TIFF handle only reads, writes and seeks through it. Messages of the library go to the
// handle's own log, never to the process-wide handlers.
#pragma once

#include <tiffio.h>

#include <cstdio>

namespace bf {

// What the library reported on one handle: counts and the last message of each kind.
struct TiffMessageLog {
  int errors = 0;
  int warnings = 0;
  char lastError[256] = {};
  char lastWarning[256] = {};
};

// TiffStdioOpen with the name "TIFF IMAGE".
TIFF* TiffOpenImageStream(FILE* stream, const char* mode, TiffMessageLog* log);
// A libtiff handle over the stream (mode "r" or "w"); null when the library refuses it.
// The log must outlive the handle.
TIFF* TiffStdioOpen(FILE* stream, const char* name, const char* mode, TiffMessageLog* log);

// The stream procedures.
tmsize_t tiffStreamRead(thandle_t handle, void* buffer, tmsize_t n);
tmsize_t tiffStreamWrite(thandle_t handle, void* buffer, tmsize_t n);
toff_t tiffStreamSeek(thandle_t handle, toff_t offset, int whence);
toff_t tiffStreamSize(thandle_t handle);
int tiffStreamNoop(thandle_t handle);

}  // namespace bf

/*
 * Connects libtiff to a stdio FILE, which travels through the library as its opaque client handle
 * and comes back to each stream procedure. TiffStdioOpen joins these procedures with message
 * handlers that write to the caller's log, and TiffOpenImageStream adds a fixed name. Readers and
 * writers must look at the log's error count as well as at return values, since the handlers only
 * record and never throw.
 */
#include "btnforge/images/tiff_stream.h"

#include <sys/types.h>

#include <cstdarg>
#include <cstdint>
#include <limits>

namespace bf {

namespace {

// The largest single allocation libtiff may make for one handle.
constexpr tmsize_t kMaxTiffAllocation = tmsize_t{512} << 20;

// Counts every message but keeps only the latest, cut to 255 characters by the buffer size.
int LogError(TIFF*, void* user, const char*, const char* fmt, va_list ap) {
  auto* log = static_cast<TiffMessageLog*>(user);
  ++log->errors;
  std::vsnprintf(log->lastError, sizeof log->lastError, fmt, ap);
  return 1;  // handled: nothing reaches the process-wide handler
}

int LogWarning(TIFF*, void* user, const char*, const char* fmt, va_list ap) {
  auto* log = static_cast<TiffMessageLog*>(user);
  ++log->warnings;
  std::vsnprintf(log->lastWarning, sizeof log->lastWarning, fmt, ap);
  return 1;
}

// Returning 0 declines memory mapping, so libtiff falls back on the read and seek procedures.
int NoMap(thandle_t, void**, toff_t*) { return 0; }
void NoUnmap(thandle_t, void*, toff_t) {}

}  // namespace

tmsize_t tiffStreamRead(thandle_t handle, void* buffer, tmsize_t n) {
  // A negative count would become a huge size_t in the cast below.
  if (n <= 0) return 0;
  return static_cast<tmsize_t>(
      std::fread(buffer, 1, static_cast<size_t>(n), static_cast<FILE*>(handle)));
}

tmsize_t tiffStreamWrite(thandle_t handle, void* buffer, tmsize_t n) {
  if (n <= 0) return 0;
  return static_cast<tmsize_t>(
      std::fwrite(buffer, 1, static_cast<size_t>(n), static_cast<FILE*>(handle)));
}

toff_t tiffStreamSeek(thandle_t handle, toff_t offset, int whence) {
  auto* f = static_cast<FILE*>(handle);
  // toff_t is unsigned; a value above the off_t maximum would turn negative in the cast.
  if (offset > static_cast<toff_t>(std::numeric_limits<off_t>::max()))
    return static_cast<toff_t>(-1);
  if (fseeko(f, static_cast<off_t>(offset), whence) != 0) return static_cast<toff_t>(-1);
  // libtiff expects the new absolute position, whereas fseeko only reports success.
  const off_t pos = ftello(f);
  return pos < 0 ? static_cast<toff_t>(-1) : static_cast<toff_t>(pos);
}

// Measures by seeking to the end, then puts the position back so that the library's next read is
// not disturbed. Failure gives 0.
toff_t tiffStreamSize(thandle_t handle) {
  auto* f = static_cast<FILE*>(handle);
  const off_t here = ftello(f);
  if (here < 0 || fseeko(f, 0, SEEK_END) != 0) return 0;
  const off_t end = ftello(f);
  fseeko(f, here, SEEK_SET);
  return end < 0 ? 0 : static_cast<toff_t>(end);
}

int tiffStreamNoop(thandle_t) { return 0; }

TIFF* TiffStdioOpen(FILE* stream, const char* name, const char* mode, TiffMessageLog* log) {
  // The handlers use the log without a null test, so a handle is never opened without one.
  if (!stream || !log) return nullptr;
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  if (!options) return nullptr;
  TIFFOpenOptionsSetErrorHandlerExtR(options, LogError, log);
  TIFFOpenOptionsSetWarningHandlerExtR(options, LogWarning, log);
  TIFFOpenOptionsSetMaxSingleMemAlloc(options, kMaxTiffAllocation);
  TIFF* tif =
      TIFFClientOpenExt(name, mode, static_cast<thandle_t>(stream), tiffStreamRead, tiffStreamWrite,
                        tiffStreamSeek, tiffStreamNoop, tiffStreamSize, NoMap, NoUnmap, options);
  // The handle has taken over the settings by now, so the options can go whether or not the open
  // succeeded.
  TIFFOpenOptionsFree(options);
  return tif;
}

TIFF* TiffOpenImageStream(FILE* stream, const char* mode, TiffMessageLog* log) {
  return TiffStdioOpen(stream, "TIFF IMAGE", mode, log);
}

}  // namespace bf

/*
 * Holds one process-wide set of addresses, built on the first call from macros that a build can
 * define beforehand, and shared by reference.
 */
#include "barsmith/movie/maker_settings.h"

#ifndef BARSMITH_WEB_ADDRESS
#define BARSMITH_WEB_ADDRESS "https://example.com"
#endif
#ifndef BARSMITH_SUPPORT_ADDRESS
#define BARSMITH_SUPPORT_ADDRESS "support@example.com"
#endif
#ifndef BARSMITH_CREDIT_ADDRESS
#define BARSMITH_CREDIT_ADDRESS "https://example.com/"
#endif

namespace barsmith {

MakerSettings& Maker() {
  static MakerSettings settings{BARSMITH_WEB_ADDRESS, BARSMITH_SUPPORT_ADDRESS, BARSMITH_CREDIT_ADDRESS};
  return settings;
}

}  // namespace barsmith

/*
 * Returns the condition's result unchanged and does nothing with the text.
 */
#include "barsmith/movie/movie_check.h"

bool MovieCheck(bool ok, const char* expr) {
  (void)expr;
  return ok;
}

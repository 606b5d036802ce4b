// Effect files from outside: a refused file leaves the effect as it was; whatever the reader
// accepts has its key-value texts terminated, writes back to a file that reads back to the same
// bytes, and drives the mouse-over animation of a movie without a crash.
#include <cstdint>
#include <cstdlib>

#include "barsmith/movie/effect_file.h"
#include "barsmith/movie/navbar_movie.h"
#include "barsmith/movie/recording_error_dlg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  barsmith::RecordingErrorDlg dlg;  // reports answer Retry, as the user carrying on would
  barsmith::Project p;
  p.NewProject();
  const barsmith::EffectBlock start = p.effect;
  if (!barsmith::ParseEffect({data, size}, p.effect).ok) {
    if (!(p.effect == start)) std::abort();
    return 0;
  }
  const barsmith::EffectBlock& e = p.effect;
  if (e.btrv[sizeof e.btrv - 1] != '\0' || e.sclv[sizeof e.sclv - 1] != '\0' ||
      e.posv[sizeof e.posv - 1] != '\0')
    std::abort();
  const std::vector<uint8_t> once = barsmith::SerialiseEffect(e);
  barsmith::EffectBlock again = start;
  if (!barsmith::ParseEffect(once, again).ok || !(again == e)) std::abort();

  barsmith::MovieResult r;
  const std::vector<uint8_t> movie =
      barsmith::BuildMovieBytes(p, barsmith::Twips(2800), barsmith::Twips(1000), barsmith::kNavbarMovie, &r);
  if (!r.ok || movie.size() < 8) std::abort();
  return 0;
}

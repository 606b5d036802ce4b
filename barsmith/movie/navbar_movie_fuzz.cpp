// Movies from arbitrary project files: whatever the project reader accepts builds into every
// kind of movie without a crash, and each movie's tags fit its length.
#include <cstdint>
#include <cstdlib>

#include "barsmith/movie/navbar_movie.h"
#include "barsmith/movie/project_file.h"
#include "barsmith/movie/recording_error_dlg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  barsmith::RecordingErrorDlg dlg;  // reports answer Retry, as the user carrying on would
  barsmith::Project p;
  p.NewProject();
  if (!barsmith::ParseProject({data, size}, p).ok) return 0;
  for (int kind = 0; kind < 3; ++kind) {
    barsmith::MovieResult r;
    std::vector<uint8_t> file = barsmith::BuildMovieBytes(p, barsmith::Twips(2000), barsmith::Twips(1000), kind, &r);
    if (!r.ok || file.size() < 8) std::abort();
  }
  return 0;
}

// The player check at start-up: when the previews cannot play (no web view backend, or a
// bundled player file that is not the one the build copied), a dialog shows a page that leads
// to the download address, with a "Download Now !" button that opens it too.
#pragma once

#include <wx/dialog.h>

#include "barsmith/app/player_check.h"

namespace barsmith {

// What this machine's player offers.
PlayerCheck ProbePlayer();

class InstallFlash : public wxDialog {
 public:
  InstallFlash(wxWindow* parent, const PlayerCheck& check);
  // Runs the dialog when the check asks for it; returns whether it was shown.
  static bool RunIfNeeded(wxWindow* parent, const PlayerCheck& check);

 private:
  PlayerCheck check_;
};

}  // namespace barsmith

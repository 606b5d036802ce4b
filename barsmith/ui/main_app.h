#pragma once
// The navbar program's application object: the folders, the refresh of the data folder from
// the shipped library, the failure report, and the main window for the whole run, opening the
// project file the command line names: when the main window goes, the program ends, whatever
// windows wait out of sight.
#include <wx/app.h>

namespace barsmith {

class MainApp : public wxApp {
 public:
  bool OnInit() override;
  int OnExit() override;
};

}  // namespace barsmith

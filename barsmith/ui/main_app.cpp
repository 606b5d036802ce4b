#include "barsmith/ui/main_app.h"

#include <wx/filename.h>
#include <wx/image.h>

#include "barsmith/app/app_folders.h"
#include "barsmith/app/main_controller.h"
#include "barsmith/movie/failure_report.h"
#include "barsmith/movie/st_base.h"
#include "barsmith/ui/error_dlg.h"
#include "barsmith/ui/main_dlg.h"
#include "barsmith/ui/previews/player_scheme.h"
#include "barsmith/ui/previews/web_processes.h"
#include "common/program_folders.h"
#include "common/ui/first_show.h"
#include "common/ui/front_dialogs.h"
#include "common/xdg_folders.h"

namespace barsmith {

bool MainApp::OnInit() {
  SetAppName(kAppName);
  SetAppDisplayName(kAppName);
  wxInitAllImageHandlers();
  InstallFailureReport();
  const FolderFailure fail = [](const char* expression) { ReportFailure(0, expression); };
  const AppFolders folders =
      PrepareFolders(wg::ProgramDirectory(), wg::DocumentsFolder(), wg::DataHome(), fail);
  RefreshDataFolder(wg::DataDirectory() + "/lib", folders.data, fail);
  StBase::SetFolders(folders.data, folders.documents);
  auto* frame = new MainDlg(folders.data);
  // A project file given (by the desktop's "open with"), opened as Load Project opens one.
  if (argc > 1) {
    wxFileName file(argv[1]);
    file.MakeAbsolute();
    frame->SetStartFile(file.GetFullPath().utf8_string());
  }
  SetTopWindow(frame);
  wg::KeepDialogsInFront(*frame);
  // Out of maximised it stands in the middle of the screen, as a dialog opens.
  frame->CentreOnScreen();
  wg::ShowFirstTime(*frame);
  frame->Maximize();
  return true;
}

int MainApp::OnExit() {
  // The web views go before the window library does, and their helper processes with them.
  ReleasePlayerScheme();
  DeletePendingObjects();
  EndWebHelperProcesses(std::chrono::seconds(3));
  return wxApp::OnExit();
}

}  // namespace barsmith

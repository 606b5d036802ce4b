#include "barsmith/ui/main_app.h"

#include <wx/image.h>

#include "barsmith/app/app_folders.h"
#include "barsmith/app/main_controller.h"
#include "barsmith/movie/failure_report.h"
#include "barsmith/movie/st_base.h"
#include "barsmith/ui/error_dlg.h"
#include "barsmith/ui/main_dlg.h"
#include "common/program_folders.h"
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
  SetTopWindow(frame);
  frame->Show();
  frame->Maximize();
  return true;
}

}  // namespace barsmith

// The commands the main frame owns: the document's file commands and recent files, undo and
// redo, Copy Image, the light nudges and colour commands, the zoom levels, the bars, the
// export. Each registers how it runs and when it is enabled or checked; the menus, toolbar and
// keys come from the command table.
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "btnforge/app/command_table.h"
#include "btnforge/app/document_controller.h"
#include "btnforge/app/light_commands.h"
#include "btnforge/ui/frame_docking.h"
#include "btnforge/ui/main_frame.h"

namespace btnforge {

void CMainFrame::RegisterCommands() {
  CommandRouter& r = router_;
  r.Register(cmd::FileNew, [this] {
    if (ConfirmDiscard()) NewDocument();
  });
  r.Register(cmd::FileOpen, [this] { OpenWithDialog(); });
  r.Register(cmd::FileSave, [this] { SaveDocument(); });
  r.Register(cmd::FileSaveAs, [this] { SaveDocumentAs(); });
  for (size_t k = 0; k < RecentFiles::kCount; ++k) {
    r.Register(cmd::FileMru1 + static_cast<int>(k), [this, k] { OpenRecent(k); },
               [this, k] { return k < recent_.paths().size(); });
  }
  r.Register(cmd::AppExit, [this] { Close(); });
  r.Register(cmd::EditUndo, [this] { Undo(); }, [this] { return doc_->CanUndo(); });
  r.Register(cmd::EditRedo, [this] { Redo(); }, [this] { return doc_->CanRedo(); });
  r.Register(cmd::ViewIncreasedSize, [this] { SetZoom(1); }, nullptr, [this] { return zoom_ == 1; });
  r.Register(cmd::ViewActualSize, [this] { SetZoom(0); }, nullptr, [this] { return zoom_ == 0; });
  r.Register(cmd::ViewToolbar, [this] { ToggleBar(GetToolBar()); }, nullptr,
             [this] { return docking_->IsShown(GetToolBar()); });
  r.Register(cmd::ViewStatusBar, [this] { ToggleBar(GetStatusBar()); }, nullptr,
             [this] { return GetStatusBar() && GetStatusBar()->IsShown(); });
  r.Register(cmd::ExportButtonImage, [this] { OnExportButtonImage(); });
  r.Register(cmd::EditCopyImage, [this] { OnCopyImage(); });
  for (int c = cmd::NudgeLight1Up; c <= cmd::NudgeLight2Right; ++c) r.Register(c, [this, c] { OnNudgeLight(c); });
  for (int k = 0; k < kColorEntryCount; ++k) {
    r.Register(ColorEntryCommand(k), [this, k] { EditObjectColor(k); }, [this, k] { return CanEditObjectColor(k); });
  }
  r.Register(cmd::ViewTemplateLibrary, [this] { ToggleBar(templateBar()); }, [this] { return templateBar() != nullptr; },
             [this] { return docking_->IsShown(templateBar()); });
}

}  // namespace btnforge

// The template library bar beside the view and the commands around it: the settings sheet,
// Batch Export and Save As Template. Both export commands hold the polling step while they
// change the picture and the text layer.
#include <wx/busyinfo.h>
#include <wx/utils.h>

#include "btnforge/app/button_engine.h"
#include "btnforge/app/command_table.h"
#include "btnforge/app/document_controller.h"
#include "btnforge/app/save_as_template.h"
#include "btnforge/app/template_apply.h"
#include "btnforge/images/batch_export.h"
#include "btnforge/images/template_saver.h"
#include "btnforge/model/text_params.h"
#include "btnforge/ui/dialogs/batch_export_dlg.h"
#include "btnforge/ui/dialogs/save_template_dlg.h"
#include "btnforge/ui/dialogs/settings_sheet.h"
#include "btnforge/ui/dialogs/template_bar.h"
#include "btnforge/ui/main_frame.h"
#include "common/ui/message_box.h"

namespace btnforge {

namespace {
void ShowText(wxWindow* parent, const std::string& message) { wg::ShowMessage(wxString::FromUTF8(message), wxOK, parent); }
TemplateRoots TemplateRootsFor(const std::string& appDirectory) {
  return MakeTemplateRoots(appDirectory, UserDataDirectory());
}
}  // namespace

// The bar gets two callbacks, one that applies the picked template to the open document and one
// that shows its messages. ApplyTemplate reports problems as text, and an empty text means there
// is nothing to show.
void CMainFrame::CreateTemplateBar() {
  libraryBar_ = new TemplateBar(
      this, TemplateRootsFor(appDirectory_), languages_,
      [this](const std::string& path) {
        const std::string message = ApplyTemplate(*doc_, path, settings_);
        if (!message.empty()) ShowText(this, message);
      },
      [this](const std::string& message) { ShowText(this, message); });
  SetTemplateBar(libraryBar_);

  router_.Register(cmd::ExportSettings, [this] { ShowSettingsSheet(0); });
  router_.Register(cmd::BatchExport, [this] { OnBatchExport(); });
  router_.Register(cmd::SaveAsTemplate, [this] { OnSaveAsTemplate(); });
}

void CMainFrame::ShowSettingsSheet(int startPage) {
  // Qualified because the plain name would find this method first and not the free function.
  btnforge::ShowSettingsSheet(this, settings_, languages_, profile_, startPage);
  RenderNow();
}

void CMainFrame::OnBatchExport() {
  // The labels are checked before polling is held or a dialog opens, so a document without them
  // costs just a message.
  const std::vector<std::string> labels = NavbarLabels(doc_->Params().text);
  if (labels.empty()) {
    ShowText(this, bf::kNoNavbarButtonsMessage);
    return;
  }
  // A local, so the hold spans the dialog, the export and the final RenderText, and ends on cancel
  // too.
  PollingStep::Suspension hold(polling_);
  std::string name = doc_->Title();
  // "menu.vnb" becomes "menu". The match is case-sensitive, and a title that is just ".vnb" stays
  // whole, so the name is not emptied.
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".vnb") == 0) name.resize(name.size() - 4);
  BatchExportDlg dialog(this, *doc_, labels, name, settings_.exp_f);
  if (dialog.ShowModal() != wxID_OK) return;
  wxBusyCursor wait;
  for (const std::string& m : bf::ExportBatch(doc_->Params(), engine_->renderer.Front(), labels, dialog.Paths(),
                                              dialog.ImageType(), settings_)) {
    ShowText(this, m);
  }
  // The export leaves its own text in the layer, so the document's text is rendered again.
  RenderText(doc_->Params());
}

void CMainFrame::OnSaveAsTemplate() {
  wxBusyCursor wait;
  PollingStep::Suspension hold(polling_);
  SaveTemplateDlg dialog(this, bf::TemplateNameFromTitle(doc_->Title()));
  if (dialog.ShowModal() != wxID_OK) return;
  // The callback answers true for Yes alone; No and a closed box both count as a refusal.
  const SaveTemplateOutcome out =
      SaveAsTemplate(*doc_, TemplateRootsFor(appDirectory_), dialog.Name(), dialog.User(), engine_->renderer,
                     CurrentRenderOptions(), [this](const std::string& question) {
                       return wg::ShowMessage(wxString::FromUTF8(question), wxYES_NO | wxICON_QUESTION, this) == wxYES;
                     });
  // Messages come before the check of written, so the reasons for a failed save are shown too.
  for (const std::string& m : out.messages) ShowText(this, m);
  // What follows belongs to a completed save: recent files, text layer, picture, title and the
  // category selected in the bar.
  if (!out.written) return;
  for (const std::string& document : out.documents) AddRecentFile(document);
  RenderText(doc_->Params());
  RenderNow();
  UpdateTitle();
  if (libraryBar_) libraryBar_->SelectCategory(out.category);
}

}  // namespace btnforge

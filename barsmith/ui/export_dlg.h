// "Export for the Web...": the target folder, the bar's canvas size with a preview of the bar
// at exactly that size, and "Save NavBar Files...", which writes the export and shows its
// summary page in the preview's place; a second press closes the dialog.
#pragma once

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include <string>

#include "barsmith/ui/previews/flash_wnd.h"

namespace barsmith {

class ExportDlg : public wxDialog {
 public:
  ExportDlg(wxWindow* parent, const std::string& dataFolder, int32_t version, Project& project,
            const std::string& exportName);

  // For tests and the folder browser.
  wxTextCtrl* folder() const { return folder_; }
  wxTextCtrl* sizeEdit(int n) const { return n == 0 ? width_ : height_; }
  wxButton* save() const { return save_; }
  FlashWnd* preview() const { return preview_; }
  wxWindow* summary() const { return summary_; }
  bool exported() const { return exported_; }
  // The size the preview shows: each edit read as an integer and passed through the export's
  // size rule.
  wxSize PreviewSize() const;
  void RunExport();

 private:
  void UpdatePreview();
  void Browse();

  Project& project_;
  std::string exportName_;
  FlashWnd* preview_ = nullptr;
  wxTextCtrl* folder_ = nullptr;
  wxTextCtrl* width_ = nullptr;
  wxTextCtrl* height_ = nullptr;
  wxButton* save_ = nullptr;
  wxButton* browse_ = nullptr;
  wxWindow* summary_ = nullptr;
  bool initDone_ = false;
  bool exported_ = false;
};

}  // namespace barsmith

// The Batch Export dialog: one row per navbar label with the file name it is written to,
// the format, and Export, which checks every name, asks for the folder and takes the names
// into the document.
#pragma once

#include <wx/dialog.h>

#include <string>
#include <vector>

class wxChoice;
class wxDataViewListCtrl;
class wxTextCtrl;

namespace btnforge {

class DocumentController;

class BatchExportDlg : public wxDialog {
 public:
  static constexpr int kNameEdit = 1184;
  static constexpr int kList = 1026;
  static constexpr int kFormatCombo = 1013;
  static constexpr int kExportButton = 1185;

  // exportFolder is the frame's exp_f, which a chosen folder replaces.
  BatchExportDlg(wxWindow* parent, DocumentController& doc, const std::vector<std::string>& labels,
                 const std::string& documentName, std::string& exportFolder);

  // After OK: the file of each label and the export type.
  const std::vector<std::string>& Paths() const { return paths_; }
  int ImageType() const { return imageType_; }

  // The handlers, reachable for tests.
  void SelectRow(int row);
  void OnExport();

 private:
  void OnFileNameChange();

  DocumentController& doc_;
  std::string& exportFolder_;
  std::vector<std::string> names_;
  std::vector<std::string> paths_;
  int current_ = 0;
  int imageType_ = 1;
  bool filling_ = false;
  wxTextCtrl* edit_;
  wxDataViewListCtrl* list_;
  wxChoice* format_;
};

}  // namespace btnforge

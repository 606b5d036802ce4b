/*
 * Edits the batch file names in a private UTF-8 copy and hands them to the document only on
 * Export. The constructor pads that copy to one name per label and fills the list from it.
 * Selecting a row loads its name into the edit field, and typing there writes back to the copy and
 * to the list row. Export then runs its steps in a fixed order: check the names, ask for the
 * folder, commit the names, build the paths, close. The caller reads the paths and the image type
 * afterwards.
 */
#include "btnforge/ui/dialogs/batch_export_dlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dataview.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "btnforge/app/batch_names.h"
#include "btnforge/app/document_controller.h"
#include "btnforge/images/batch_export.h"
#include "btnforge/ui/dialogs/folder_dialog.h"
#include "common/cp1252.h"
#include "common/ui/accessible.h"
#include "common/ui/message_box.h"

namespace btnforge {

namespace {

constexpr char kWindow[] = "BatchExportDlg";
// Gives the id that outside readers look controls up by, such as "BatchExportDlg/1184" for the
// name field.
std::string Id(int control) { return std::string(kWindow) + "/" + std::to_string(control); }

// A label (Windows-1252, as the design keeps it) shown on one line: line feeds and carriage
// returns become blanks.
wxString OneLine(const std::string& label) {
  // The two characters are replaced one by one, so "Two\r\nLines" shows with two blanks between
  // the words.
  std::string s = label;
  std::replace(s.begin(), s.end(), '\r', ' ');
  std::replace(s.begin(), s.end(), '\n', ' ');
  return wxString::FromUTF8(wg::Cp1252ToUtf8(s));
}

// The document keeps its batch names in Windows-1252; the dialog, the file system and the
// document's title work in UTF-8.
std::vector<std::string> ToUtf8(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const std::string& n : names) out.push_back(wg::Cp1252ToUtf8(n));
  return out;
}
std::vector<std::string> ToCp1252(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const std::string& n : names) out.push_back(wg::Utf8ToCp1252(n));
  return out;
}

}  // namespace

BatchExportDlg::BatchExportDlg(wxWindow* parent, DocumentController& doc, const std::vector<std::string>& labels,
                               const std::string& documentName, std::string& exportFolder)
    : wxDialog(parent, wxID_ANY, "Batch Export"),
      doc_(doc),
      exportFolder_(exportFolder),
      names_(bf::PaddedBatchNames(ToUtf8(doc.BatchNames()), labels.size(), documentName)) {
  // From here on names_ has exactly one entry per label, which the row loop and the handlers rely
  // on. With five names in the document and three labels, the last two are dropped here and a
  // later commit stores only three.
  names_.resize(labels.size());
  wg::SetAccessible(this, kWindow, "Batch Export", wg::AccRole::Dialog);
  auto* box = new wxBoxSizer(wxVERTICAL);
  box->Add(new wxStaticText(this, wxID_ANY, "Navbar Buttons:"), 0, wxLEFT | wxRIGHT | wxTOP, 10);
  // The toolkit's own list view: outside readers of the accessibility tree see its cells.
  list_ = new wxDataViewListCtrl(this, kList, wxDefaultPosition, wxSize(380, 180), wxDV_SINGLE | wxDV_ROW_LINES);
  wg::SetAccessible(list_, Id(kList), "Navbar Buttons", wg::AccRole::List);
  list_->AppendTextColumn("File Name", wxDATAVIEW_CELL_INERT, 180);
  list_->AppendTextColumn("Button", wxDATAVIEW_CELL_INERT, 180);
  for (size_t i = 0; i < labels.size(); ++i) {
    wxVector<wxVariant> row;
    row.push_back(wxString::FromUTF8(names_[i]));
    row.push_back(OneLine(labels[i]));
    list_->AppendItem(row);
  }
  box->Add(list_, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
  box->Add(new wxStaticText(this, wxID_ANY, "File Name:"), 0, wxLEFT | wxRIGHT | wxTOP, 10);
  edit_ = new wxTextCtrl(this, kNameEdit);
  wg::SetAccessible(edit_, Id(kNameEdit), "File Name", wg::AccRole::Text);
  box->Add(edit_, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  box->Add(new wxStaticText(this, wxID_ANY, "Export Images As:"), 0, wxLEFT | wxRIGHT | wxTOP, 10);
  const wxString formats[] = {"Gif Files (*.gif)", "Png Files (*.png)", "Bmp Files (*.bmp)"};
  format_ = new wxChoice(this, kFormatCombo, wxDefaultPosition, wxDefaultSize, 3, formats);
  format_->SetSelection(0);
  wg::SetAccessible(format_, Id(kFormatCombo), "Export Images As", wg::AccRole::ComboBox);
  box->Add(format_, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  box->Add(new wxStaticLine(this, 1180), 0, wxEXPAND | wxALL, 10);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  auto* exportButton = new wxButton(this, kExportButton, "Export");
  exportButton->SetDefault();
  wg::SetAccessible(exportButton, Id(kExportButton), "Export", wg::AccRole::PushButton);
  auto* cancel = new wxButton(this, wxID_CANCEL, "Cancel");
  wg::SetAccessible(cancel, Id(2), "Cancel", wg::AccRole::PushButton);
  buttons->Add(exportButton, 0, wxRIGHT, 10);
  buttons->Add(cancel);
  box->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizerAndFit(box);

  edit_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnFileNameChange(); });
  list_->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, [this](wxDataViewEvent&) {
    // A cleared selection is ignored, so the edit field goes on working on the row it last showed.
    if (list_->GetSelectedRow() != wxNOT_FOUND) SelectRow(list_->GetSelectedRow());
  });
  exportButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnExport(); });
  if (!names_.empty()) {
    // Highlighting the row and loading its name are separate steps: the direct call fills the edit
    // field without depending on an event for a selection made from code.
    list_->SelectRow(0);
    SelectRow(0);
  }
}

// Makes a row the target of typing. It leaves the list's highlight alone and ignores a row out of
// range.
void BatchExportDlg::SelectRow(int row) {
  if (row < 0 || row >= static_cast<int>(names_.size())) return;
  current_ = row;
  filling_ = true;
  // ChangeValue sends no text event, unlike SetValue, and filling_ makes OnFileNameChange return
  // early as well, so loading a name never counts as an edit.
  edit_->ChangeValue(wxString::FromUTF8(names_[static_cast<size_t>(row)]));
  filling_ = false;
}

// Takes the text unchecked, so an invalid name stays visible in the list until Export refuses it.
// Without labels current_ is 0 and names_ is empty, and the range test returns.
void BatchExportDlg::OnFileNameChange() {
  if (filling_ || current_ >= static_cast<int>(names_.size())) return;
  names_[static_cast<size_t>(current_)] = edit_->GetValue().utf8_string();
  list_->SetTextValue(edit_->GetValue(), static_cast<unsigned>(current_), 0);
}

// Every name is checked before the folder is asked for and before anything changes: the
// document's list is replaced whole or not at all.
void BatchExportDlg::OnExport() {
  if (!std::all_of(names_.begin(), names_.end(), bf::IsValidBatchName)) {
    wg::ShowMessage(bf::kInvalidFileNameMessage, wxOK, this);
    return;
  }
  FolderDialog browser(exportFolder_, "Export Files to:", this);
  if (browser.Browse() != FolderDialog::kChosen) return;
  // This is a reference to the caller's string, so the folder outlives the dialog.
  exportFolder_ = browser.GetFolderPath();
  const int format = format_->GetSelection();
  imageType_ = bf::BatchImageType(format);
  const std::string extension = bf::BatchExtension(format);
  std::string folder = exportFolder_;
  // Exactly one separator is wanted: "/tmp" becomes "/tmp/" and gives "/tmp/x.png", while "/"
  // stays as it is.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  // An empty message means the names were taken. Otherwise the dialog stays open and paths_ keeps
  // its former content.
  const std::string message = CommitBatchNames(doc_, ToCp1252(names_));
  if (!message.empty()) {
    wg::ShowMessage(wxString::FromUTF8(message), wxOK, this);
    return;
  }
  paths_.clear();
  for (const std::string& name : names_) paths_.push_back(folder + name + extension);
  // EndModal may be called only while the dialog runs modally. Shown otherwise, or driven directly
  // by a test, it sets the return code and hides itself.
  if (IsModal()) {
    EndModal(wxID_OK);
  } else {
    SetReturnCode(wxID_OK);
    Hide();
  }
}

}  // namespace btnforge

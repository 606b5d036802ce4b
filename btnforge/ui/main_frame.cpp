#include "btnforge/ui/main_frame.h"

#include <wx/accel.h>
#include <wx/busyinfo.h>
#include <wx/utils.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <algorithm>

#include "btnforge/images/image_export.h"
#include "btnforge/images/image_formats.h"
#include "btnforge/model/app_directory.h"
#include "btnforge/model/button_document.h"
#include "btnforge/model/button_params.h"
#include "btnforge/model/composite.h"
#include "btnforge/model/text_params.h"
#include "btnforge/model/text_raster.h"
#include "btnforge/ui/button_app.h"
#include "btnforge/app/button_engine.h"
#include "btnforge/ui/command_ids.h"
#include "btnforge/app/document_controller.h"
#include "btnforge/app/language_table.h"
#include "btnforge/app/profile.h"
#include "btnforge/app/settings_profile.h"
#include "btnforge/ui/toolbar_art.h"
#include "btnforge/app/window_placement.h"
#include "common/program_folders.h"
#include "common/ui/message_box.h"
#include "common/ui/splash_wnd.h"

namespace btnforge {

namespace {

constexpr const char* kAppTitle = "Vantor Button";
constexpr const char* kDocFilter = "Vantor Button Files (*.vnb)|*.vnb|All Files (*.*)|*.*";
constexpr size_t kRecentCount = 4;

const int kServedCommands[] = {
    cmd::FileNew,         cmd::FileOpen,          cmd::FileSave,       cmd::FileSaveAs,
    cmd::FileMru1,        cmd::FileMru2,          cmd::FileMru3,       cmd::FileMru4,
    cmd::AppExit,         cmd::AppAbout,          cmd::EditUndo,       cmd::EditRedo,
    cmd::ViewIncreasedSize, cmd::ViewActualSize,  cmd::ViewToolbar,    cmd::ViewStatusBar,
    cmd::ExportButtonImage, cmd::HelpTopic,       cmd::HelpHome,       cmd::HelpSupport,
    cmd::HelpLatest,      cmd::HelpAlbum,         cmd::HelpLogo,       cmd::AboutKestrel,
    cmd::StartNavbarProgram, cmd::HelpNavbars,
};

wxString FromUtf8(const std::string& s) { return wxString::FromUTF8(s); }

// Menu items that carry a check mark: the zoom levels and the show/hide toggles.
bool IsToggle(int command) {
  switch (command) {
    case cmd::ViewIncreasedSize: case cmd::ViewActualSize: case cmd::ViewTemplateLibrary:
    case cmd::ViewQuickColors: case cmd::ViewToolbar: case cmd::ViewStatusBar:
    case cmd::WindowImage: case cmd::WindowText: case cmd::WindowLight: case cmd::WindowDeformation:
    case cmd::WindowBorders: case cmd::WindowMaterial: case cmd::WindowShape: case cmd::WindowShadow:
    case cmd::WindowTexture:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The renderer and the text layer the frame owns.
CMainFrame::CMainFrame(Profile& profile, LanguageTable& languages, const std::string& appDirectory)
    : wxFrame(nullptr, wxID_ANY, kAppTitle, wxDefaultPosition, wxSize(800, 600)),
      profile_(profile),
      appDirectory_(appDirectory),
      languages_(languages),
      settings_(LoadExportDisplaySettings(profile)),
      engine_(std::make_unique<ButtonEngine>()),
      doc_(std::make_unique<DocumentController>(
          appDirectory, [this](const std::string& m) { wg::ShowMessage(FromUtf8(m), wxOK, this); })),
      polling_(*this, noTools_),
      timer1_(this, PollingStep::kFastTimer),
      timer2_(this, PollingStep::kSlowTimer) {
  for (size_t i = 0; i < kRecentCount; ++i) {
    const std::string p = profile_.GetString("Recent File List", "File" + std::to_string(i + 1), "");
    if (!p.empty()) recent_.push_back(p);
  }
  ResolveLanguageTexts();
  BuildMenus();
  BuildToolbar();

  wxStatusBar* status = CreateStatusBar(5);
  const int widths[] = {-1, 40, 40, 40, 40};
  status->SetStatusWidths(5, widths);
  status->SetStatusText("Ok", 1);

  view_ = new CVantorView(this, *this);

  std::vector<wxAcceleratorEntry> accels;
  for (const Accelerator& a : Accelerators()) {
    const int flags = (a.modifiers & Accelerator::Ctrl ? wxACCEL_CTRL : 0) | (a.modifiers & Accelerator::Alt ? wxACCEL_ALT : 0);
    accels.emplace_back(flags, a.key, WxId(a.command));
  }
  SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(accels.size()), accels.data()));

  Bind(wxEVT_MENU, &CMainFrame::OnCommand, this);
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateCommand, this);
  Bind(wxEVT_TIMER, &CMainFrame::OnTimer, this);
  Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
  Bind(wxEVT_DROP_FILES, &CMainFrame::OnDropFiles, this);
  Bind(wxEVT_MENU_HIGHLIGHT, &CMainFrame::OnMenuHighlight, this);
  DragAcceptFiles(true);

  timer1_.Start(25);
  timer2_.Start(500);
}

CMainFrame::~CMainFrame() {
  timer1_.Stop();
  timer2_.Stop();
}

void CMainFrame::StopTimers() {
  timer1_.Stop();
  timer2_.Stop();
}

void CMainFrame::ResolveLanguageTexts() {
  // Tooltips and prompts are read once, so a missing key is reported once at start-up and
  // never from inside a menu or tooltip.
  std::vector<int> commands;
  for (const MenuPopup& popup : MainMenu()) {
    for (const MenuEntry& e : popup.entries) commands.push_back(e.command);
  }
  for (int c : ToolbarCommands()) commands.push_back(c);
  for (int c : commands) {
    if (c == 0 || prompts_.count(c)) continue;
    bool hasTip = false;
    const std::string code = StringTableCode(c, &hasTip);
    if (code.empty()) {
      prompts_[c] = FromUtf8(BuiltInPrompt(c));
      tooltips_[c] = wxString();
      continue;
    }
    prompts_[c] = FromUtf8(languages_.GetString("StringTable", code + "0"));
    tooltips_[c] = hasTip ? FromUtf8(languages_.GetString("StringTable", code + "1")).Left(79) : wxString();
  }
}

const wxString& CMainFrame::StatusPrompt(int command) const {
  static const wxString none;
  auto it = prompts_.find(command);
  return it == prompts_.end() ? none : it->second;
}

const wxString& CMainFrame::ToolTip(int command) const {
  static const wxString none;
  auto it = tooltips_.find(command);
  return it == tooltips_.end() ? none : it->second;
}

void CMainFrame::BuildMenus() {
  auto* bar = new wxMenuBar;
  for (const MenuPopup& popup : MainMenu()) {
    auto* menu = new wxMenu;
    for (const MenuEntry& e : popup.entries) {
      if (e.command == 0) {
        menu->AppendSeparator();
        continue;
      }
      if (e.command == cmd::FileMru1) {
        fileMenu_ = menu;
        continue;  // the recent files are inserted here by RefreshRecentMenu
      }
      const bool check = IsToggle(e.command);
      auto* item = new wxMenuItem(menu, WxId(e.command), wxString::FromUTF8(e.label), StatusPrompt(e.command),
                                  check ? wxITEM_CHECK : wxITEM_NORMAL);
      if (!check) {
        const wxBitmap art = ToolbarBitmap(e.command);
        if (art.IsOk()) item->SetBitmap(art);
      }
      menu->Append(item);
    }
    bar->Append(menu, wxString::FromUTF8(popup.title));
  }
  SetMenuBar(bar);
  RefreshRecentMenu();
}

void CMainFrame::RefreshRecentMenu() {
  if (!fileMenu_) return;
  for (int k = 0; k < static_cast<int>(kRecentCount); ++k) {
    if (wxMenuItem* old = fileMenu_->FindItem(wxID_FILE1 + k)) fileMenu_->Destroy(old);
  }
  // The entries go right before the separator above Exit.
  size_t pos = 0;
  const size_t count = fileMenu_->GetMenuItemCount();
  for (size_t i = 0; i < count; ++i) {
    if (fileMenu_->FindItemByPosition(i)->GetId() == wxID_EXIT) pos = i > 0 ? i - 1 : 0;
  }
  if (recent_.empty()) {
    auto* item = fileMenu_->Insert(pos, wxID_FILE1, "Recent File", StatusPrompt(cmd::FileMru1));
    item->Enable(false);
    return;
  }
  for (size_t k = 0; k < recent_.size(); ++k) {
    wxString name = wxFileName(FromUtf8(recent_[k])).GetFullName();
    name.Replace("&", "&&", true);
    const wxString label = wxString::Format("&%zu ", k + 1) + name;
    fileMenu_->Insert(pos + k, wxID_FILE1 + static_cast<int>(k), label, StatusPrompt(cmd::FileMru1));
  }
}

void CMainFrame::AddRecentFile(const std::string& path) {
  std::string full = wxFileName(FromUtf8(path)).GetAbsolutePath().utf8_string();
  recent_.erase(std::remove(recent_.begin(), recent_.end(), full), recent_.end());
  recent_.insert(recent_.begin(), full);
  if (recent_.size() > kRecentCount) recent_.resize(kRecentCount);
  RefreshRecentMenu();
}

void CMainFrame::BuildToolbar() {
  wxToolBar* tb = CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL);
  tb->SetToolBitmapSize(wxSize(16, 16));
  for (int c : ToolbarCommands()) {
    if (c == 0) {
      tb->AddSeparator();
      continue;
    }
    const bool check = c == cmd::ViewIncreasedSize || c == cmd::ViewActualSize;
    tb->AddTool(WxId(c), wxString(), ToolbarBitmap(c), ToolTip(c), check ? wxITEM_CHECK : wxITEM_NORMAL);
    tb->SetToolLongHelp(WxId(c), StatusPrompt(c));
  }
  tb->Realize();
}

bool CMainFrame::IsServed(int command) const {
  return std::find(std::begin(kServedCommands), std::end(kServedCommands), command) != std::end(kServedCommands);
}

void CMainFrame::OnMenuHighlight(wxMenuEvent& event) {
  const int command = CommandFromWxId(event.GetMenuId());
  if (GetStatusBar()) GetStatusBar()->SetStatusText(command ? StatusPrompt(command) : wxString(), 0);
}

void CMainFrame::UpdateTitle() {
  SetTitle(FromUtf8(doc_->Title()) + " - " + kAppTitle);
}

// ---- document commands ----

bool CMainFrame::ConfirmDiscard() {
  if (!doc_->modified()) return true;
  const int answer = wg::ShowMessage("Save changes to " + FromUtf8(doc_->Title()) + "?",
                                     wxYES_NO | wxCANCEL | wxICON_EXCLAMATION, this);
  if (answer == wxCANCEL) return false;
  if (answer == wxYES) return SaveDocument();
  return true;
}

void CMainFrame::NewDocument() {
  doc_->New();
  UpdateTitle();
}

bool CMainFrame::OpenDocument(const std::string& path) {
  if (!doc_->Open(path)) return false;
  AddRecentFile(path);
  UpdateTitle();
  return true;
}

bool CMainFrame::SaveDocument() {
  if (doc_->path().empty()) return SaveDocumentAs();
  if (!doc_->Save()) return false;
  UpdateTitle();
  return true;
}

bool CMainFrame::SaveDocumentAs() {
  wxString name = FromUtf8(doc_->Title());
  wxFileDialog dialog(this, "Save As", wxFileName(FromUtf8(doc_->path())).GetPath(), name, kDocFilter,
                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK) return false;
  wxFileName file(dialog.GetPath());
  if (!file.HasExt() && dialog.GetFilterIndex() == 0) file.SetExt("vnb");
  const std::string path = file.GetFullPath().utf8_string();
  if (!doc_->SaveAs(path)) return false;
  AddRecentFile(path);
  UpdateTitle();
  return true;
}

void CMainFrame::OpenRecent(size_t index) {
  if (index >= recent_.size()) return;
  const std::string path = recent_[index];
  if (!ConfirmDiscard()) return;
  if (!OpenDocument(path)) {
    // Like the framework: an entry that cannot be opened leaves the list.
    recent_.erase(recent_.begin() + static_cast<long>(index));
    RefreshRecentMenu();
  }
}

void CMainFrame::Undo() {
  if (!doc_->CanUndo()) return;
  doc_->Undo();
}

void CMainFrame::Redo() {
  if (!doc_->CanRedo()) return;
  doc_->Redo();
}

void CMainFrame::SetZoom(int zoom) {
  zoom_ = zoom;
  RenderNow();
}

void CMainFrame::PollTick(int timerId) { polling_.Run(timerId, doc_.get()); }

// ---- events ----

void CMainFrame::OnCommand(wxCommandEvent& event) {
  const int command = CommandFromWxId(event.GetId());
  auto* app = dynamic_cast<ButtonApp*>(wxTheApp);
  switch (command) {
    case cmd::FileNew:
      if (ConfirmDiscard()) NewDocument();
      break;
    case cmd::FileOpen: {
      if (!ConfirmDiscard()) break;
      wxFileDialog dialog(this, "Open", wxString(), wxString(), kDocFilter, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
      if (dialog.ShowModal() == wxID_OK) OpenDocument(dialog.GetPath().utf8_string());
      break;
    }
    case cmd::FileSave: SaveDocument(); break;
    case cmd::FileSaveAs: SaveDocumentAs(); break;
    case cmd::FileMru1: case cmd::FileMru2: case cmd::FileMru3: case cmd::FileMru4:
      OpenRecent(static_cast<size_t>(command - cmd::FileMru1));
      break;
    case cmd::AppExit: Close(); break;
    case cmd::AppAbout: if (app) app->OnAppAbout(); break;
    case cmd::EditUndo: Undo(); break;
    case cmd::EditRedo: Redo(); break;
    case cmd::ViewIncreasedSize: SetZoom(1); break;
    case cmd::ViewActualSize: SetZoom(0); break;
    case cmd::ViewToolbar: GetToolBar()->Show(!GetToolBar()->IsShown()); SendSizeEvent(); break;
    case cmd::ViewStatusBar: GetStatusBar()->Show(!GetStatusBar()->IsShown()); SendSizeEvent(); break;
    case cmd::ExportButtonImage: OnExportButtonImage(); break;
    case cmd::HelpTopic: if (app) app->WinHelp(); break;
    case cmd::HelpHome: if (app) app->OpenURL("home"); break;
    case cmd::HelpLatest: if (app) app->OpenURL("last"); break;
    case cmd::HelpSupport: if (app) app->OpenURL("support"); break;
    case cmd::AboutKestrel: if (app) app->OpenURL("kestrel"); break;
    case cmd::HelpLogo: if (app) app->OpenURL("logo"); break;
    case cmd::HelpAlbum: if (app) app->OpenURL("album"); break;
    case cmd::StartNavbarProgram:
    case cmd::HelpNavbars: {
      // Started by its path with no arguments and without waiting; a failure is not reported.
      wxLogNull quiet;
      const wxString program = FromUtf8(wg::ProgramDirectory()) + "/barsmith";
      const wxChar* argv[] = {program.wc_str(), nullptr};
      wxExecute(argv, wxEXEC_ASYNC);
      break;
    }
    default: event.Skip(); break;
  }
}

void CMainFrame::OnUpdateCommand(wxUpdateUIEvent& event) {
  const int command = CommandFromWxId(event.GetId());
  if (command == 0) {
    event.Skip();
    return;
  }
  switch (command) {
    case cmd::EditUndo: event.Enable(doc_->CanUndo()); break;
    case cmd::EditRedo: event.Enable(doc_->CanRedo()); break;
    case cmd::ViewIncreasedSize: event.Check(zoom_ == 1); break;
    case cmd::ViewActualSize: event.Check(zoom_ == 0); break;
    case cmd::ViewToolbar: event.Check(GetToolBar() && GetToolBar()->IsShown()); break;
    case cmd::ViewStatusBar: event.Check(GetStatusBar() && GetStatusBar()->IsShown()); break;
    case cmd::FileMru1: event.Enable(!recent_.empty()); break;
    default:
      // Commands whose windows are not part of the program yet stay greyed.
      event.Enable(IsServed(command));
      break;
  }
}

void CMainFrame::OnTimer(wxTimerEvent& event) {
  PollTick(event.GetId());
  if (event.GetId() == PollingStep::kSlowTimer && GetStatusBar()) {
    GetStatusBar()->SetStatusText(wxGetKeyState(WXK_CAPITAL) ? "CAP" : "", 2);
    GetStatusBar()->SetStatusText(wxGetKeyState(WXK_NUMLOCK) ? "NUM" : "", 3);
    GetStatusBar()->SetStatusText(wxGetKeyState(WXK_SCROLL) ? "SCRL" : "", 4);
  }
}

void CMainFrame::OnClose(wxCloseEvent& event) {
  if (event.CanVeto() && !ConfirmDiscard()) {
    event.Veto();
    return;
  }
  StopTimers();
  const wxRect r = GetScreenRect();
  SavePlacement(profile_, ScreenRect{r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1}, IsMaximized());
  SaveExportDisplaySettings(profile_, settings_);
  for (size_t i = 0; i < kRecentCount; ++i) {
    profile_.WriteString("Recent File List", "File" + std::to_string(i + 1), i < recent_.size() ? recent_[i] : "");
  }
  profile_.Flush();
  Destroy();
}

void CMainFrame::OnDropFiles(wxDropFilesEvent& event) {
  // Several dropped files: the first one is opened.
  if (event.GetNumberOfFiles() < 1) return;
  const std::string path = event.GetFiles()[0].utf8_string();
  if (ConfirmDiscard()) OpenDocument(path);
}

// ---- polling, rendering, view ----

void CMainFrame::ShowStartSplash() {
  if (!splashEnabled_) return;
  // Never a modal loop inside the timer handler: GTK would hold this timer for its length.
  CallAfter([] {
    wg::SplashWnd splash(wg::SplashLook::ForButtonProgram(SplashPicture()), true);
    splash.ShowModal();
  });
}

bool CMainFrame::TakeUnshownPicture() { return engine_->TakeUnshownPicture(); }

void CMainFrame::UpdateViews() {
  if (view_) view_->UpdatePicture();
}

void CMainFrame::RenderText(const ButtonParams& params) {
  if (!engine_->RenderText(params)) {
    wg::ShowMessage(TextRaster::kOutOfMemoryMessage, wxOK, this);
  }
}

void CMainFrame::MeasureLabels(const ButtonParams& params, int& width, int& height) {
  const TextSize size = engine_->MeasureLabels(params);
  width = size.width;
  height = size.height;
}

void CMainFrame::RenderButton(const ButtonParams& params) {
  engine_->RenderButton(params, {.draft = zoom_ == 1,
                                 .lowColour = wxDisplayDepth() < 24,
                                 .textMargins = settings_.dis_tm != 0});
}

void CMainFrame::RenderNow() { RenderButton(doc_->Params()); }

bool CMainFrame::CurrentPicture(ScreenPicture& picture) {
  const RenderImage& front = engine_->renderer.Front();
  if (!front.HasPicture()) return false;
  picture.pixels = front.PaintCanvas(engine_->text);
  picture.width = front.paddedW;
  picture.height = front.paddedH;
  picture.fill = front.background;
  return !picture.pixels.empty();
}

void CMainFrame::OnExportButtonImage() {
  std::string name = doc_->Title();
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".vnb") == 0) name.resize(name.size() - 4);
  wxFileDialog dialog(this, "Export Image", FromUtf8(settings_.exp_f), FromUtf8(name),
                      FromUtf8(bf::ExportFilterList()),
                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (bf::ExportFilterFormat(settings_.exp_t)) dialog.SetFilterIndex(settings_.exp_t - 1);
  if (dialog.ShowModal() != wxID_OK) return;
  wxBusyCursor wait;
  const int filter = dialog.GetFilterIndex() + 1;
  wxFileName file(dialog.GetPath());
  // A name typed without an extension takes the chosen filter's.
  if (!file.HasExt()) file.SetExt(FromUtf8(bf::ExportFilterExtension(filter)));
  settings_.exp_f = file.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR).utf8_string();
  settings_.exp_t = filter;
  const std::string path = file.GetFullPath().utf8_string();
  ExportToFile(bf::ExportTypeFromPath(path), path);
}

void CMainFrame::ExportToFile(int type, const std::string& path) {
  const bf::ExportResult r = bf::ExportButtonImageFile(type, path, engine_->renderer.Front(), engine_->text, settings_,
                                                       doc_->Params().background);
  if (!r.ok) wg::ShowMessage(FromUtf8(r.message), wxOK, this);
}

}  // namespace btnforge

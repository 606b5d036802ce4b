/*
 * Builds the main window and takes its design through opening, rendering, export and closing. The
 * constructor works in stages that use one another: texts and commands, then the menus and
 * toolbar, then the view with the docking around it, and last the saved bar states and the timers.
 * From then on a timer tick hands the document to polling_, which reaches the frame again through
 * its PollFrame overrides. Opening from the dialog, the recent list or a drop asks ConfirmDiscard
 * first, as does a close that can be refused; OpenDocument and NewDocument replace the design
 * without asking. OnClose writes the lasting state to the profile.
 */
#include "btnforge/ui/main_frame.h"

#include "btnforge/ui/tool_windows/tool_windows.h"

#include <wx/aui/framemanager.h>
#include <wx/busyinfo.h>
#include <wx/utils.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdlib>

#include "btnforge/images/image_export.h"
#include "btnforge/images/image_formats.h"
#include "btnforge/model/app_directory.h"
#include "btnforge/model/button_document.h"
#include "btnforge/model/button_params.h"
#include "btnforge/model/composite.h"
#include "btnforge/model/text_params.h"
#include "btnforge/model/text_raster.h"
#include "btnforge/ui/button_app.h"
#include "btnforge/app/bar_states.h"
#include "btnforge/app/button_engine.h"
#include "btnforge/app/command_table.h"
#include "btnforge/ui/command_bars.h"
#include "btnforge/ui/frame_docking.h"
#include "btnforge/ui/screen_rect.h"
#include "btnforge/ui/dialogs/template_bar.h"
#include "btnforge/ui/wx_command_ids.h"
#include "btnforge/app/document_controller.h"
#include "btnforge/app/language_table.h"
#include "btnforge/app/profile.h"
#include "btnforge/app/settings_profile.h"
#include "btnforge/app/window_placement.h"
#include "common/ui/accessible.h"
#include "common/ui/accessible_status_bar.h"
#include "common/ui/message_box.h"
#include "common/ui/splash_wnd.h"
#include "common/ui/toolkit_workarounds.h"

namespace btnforge {

namespace {

constexpr const char* kAppTitle = "Vantor Button";
// Pairs of label and pattern, so filter index 0 in the file dialogs means *.vnb and index 1 means
// all files.
constexpr const char* kDocFilter = "Vantor Button Files (*.vnb)|*.vnb|All Files (*.*)|*.*";
wxString FromUtf8(const std::string& s) { return wxString::FromUTF8(s); }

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
  // These steps come before CommandBars is made: it is handed router_ and texts_, which are filled
  // here.
  recent_.Load(profile_);
  texts_.Resolve(languages_);
  RegisterCommands();
  // The cast gives null when the running application is not a ButtonApp; the frame then works with
  // its own commands only.
  if (auto* app = dynamic_cast<ButtonApp*>(wxTheApp)) app->RegisterCommands(router_);
  bars_ = std::make_unique<CommandBars>(*this, router_, texts_);
  RefreshRecentMenu();

  auto* status = new wg::AccessibleStatusBar(this, "MainFrame/StatusBar", 5);
  SetStatusBar(status);
  // -1 gives the first field all the width the four 40 pixel fields leave. OnTimer writes fields 2
  // to 4 by number, so a change of order here must be made there too.
  const int widths[] = {-1, 40, 40, 40, 40};
  status->SetStatusWidths(5, widths);
  status->SetStatusText("Ok", 1);

  view_ = new CVantorView(this, *this);
  // The docking keeps references to the frame and the toolbar and measures the toolbar as it is
  // made, so the view and bars_ must exist by now.
  docking_ = std::make_unique<FrameDocking>(*this, *view_, *bars_->toolBar());
  CreateToolWindows();
  CreateTemplateBar();
  RestoreBarStates();

  // Closed from its caption: the View menu's check mark follows at once.
  Bind(wxEVT_AUI_PANE_CLOSE, [this](wxAuiManagerEvent& e) {
    e.Skip();
    // wxAUI sends this event before it hides the pane, so that a handler can still veto it. Asking
    // IsShown at once would give the old state; the deferred call sees the pane closed.
    CallAfter([this] {
      templateBarShown_ = templateBar() && docking_->IsShown(templateBar());
      bars_->UpdateMenuStates();
    });
  });
  // However the frame is resized, the template bar stays docked on its side.
  Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    e.Skip();
    // Only sizes from 10 to 10000 in both directions count: a frame of 9 by 600 leaves the docking
    // alone. KeepTemplateBarDocked arranges again only if the bar has left the right side, so an
    // ordinary resize costs little here.
    if (e.GetSize().x >= 10 && e.GetSize().x <= 10000 && e.GetSize().y >= 10 && e.GetSize().y <= 10000) {
      docking_->KeepTemplateBarDocked();
    }
  });
  Bind(wxEVT_TIMER, &CMainFrame::OnTimer, this);
  Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
  Bind(wxEVT_DROP_FILES, &CMainFrame::OnDropFiles, this);
  DragAcceptFiles(true);
  wg::SetAccessible(this, "MainFrame", GetTitle(), wg::AccRole::Frame);
  // Tests that drive the program from outside start it without the start-up splash.
  if (std::getenv("WG_NO_SPLASH")) splashEnabled_ = false;

  // Intervals in milliseconds: 40 fast ticks and 2 slow ones a second at best. They start last, so
  // that a tick finds the bars, the view and the docking in place.
  timer1_.Start(25);
  timer2_.Start(500);
  bars_->UpdateMenuStates();
}

// The timers stop first so that no tick reaches a half-dismantled frame. Resetting docking_ here
// runs the manager's UnInit while the frame and its child windows still exist; left to the base
// class, the windows would go after the docking's member was destroyed but without this order
// being plain.
CMainFrame::~CMainFrame() {
  timer1_.Stop();
  timer2_.Stop();
  docking_.reset();  // the docking lets go of the frame before it goes
}

// Null until the constructor has made bars_, so a caller that can run that early must check.
wxToolBar* CMainFrame::GetToolBar() const { return bars_ ? bars_->toolBar() : nullptr; }

wxWindow* CMainFrame::templateBar() const { return docking_ ? docking_->templateBar() : nullptr; }

void CMainFrame::StopTimers() {
  timer1_.Stop();
  timer2_.Stop();
}

wxString CMainFrame::StatusPrompt(int command) const { return FromUtf8(texts_.Prompt(command)); }
wxString CMainFrame::ToolTip(int command) const { return FromUtf8(texts_.Tooltip(command)); }

void CMainFrame::RefreshRecentMenu() {
  wxMenu* menu = bars_ ? bars_->recentMenu() : nullptr;
  if (!menu) return;
  for (int k = 0; k < static_cast<int>(RecentFiles::kCount); ++k) {
    // Clears by id, which also catches the greyed placeholder, since that one uses wxID_FILE1 as
    // well. Destroy removes the item from the menu and deletes it.
    if (wxMenuItem* old = menu->FindItem(wxID_FILE1 + k)) menu->Destroy(old);
  }
  // The entries go right before the separator above Exit.
  size_t pos = 0;
  const size_t count = menu->GetMenuItemCount();
  for (size_t i = 0; i < count; ++i) {
    // Exit at position 9 has its separator at 8, so pos becomes 8 and an insertion there lands
    // just above the separator. Without an Exit item pos stays 0 and the entries go to the top.
    if (menu->FindItemByPosition(i)->GetId() == wxID_EXIT) pos = i > 0 ? i - 1 : 0;
  }
  if (recent_.empty()) {
    auto* item = menu->Insert(pos, wxID_FILE1, "Recent File");
    bars_->DescribeMenuItem(item, cmd::FileMru1);
    item->Enable(false);
    return;
  }
  for (size_t k = 0; k < recent_.paths().size(); ++k) {
    // Adding k to both the position and the id keeps the list's order in the menu and lets the id
    // lead back to the entry's index.
    auto* item = menu->Insert(pos + k, wxID_FILE1 + static_cast<int>(k), FromUtf8(recent_.MenuLabel(k)));
    bars_->DescribeMenuItem(item, cmd::FileMru1 + static_cast<int>(k));
  }
}

void CMainFrame::AddRecentFile(const std::string& path) {
  recent_.Add(path);
  RefreshRecentMenu();
}

void CMainFrame::UpdateTitle() {
  SetTitle(FromUtf8(doc_->Title()) + " - " + kAppTitle);
  wg::SetAccessibleName(this, GetTitle());
}

// ---- document commands ----

bool CMainFrame::ConfirmDiscard() {
  // True means the caller may go on. Answering No returns true and leaves the document marked as
  // modified; Cancel, a failed save or a cancelled Save As all return false, and the caller must
  // then leave the design as it is.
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
  bars_->UpdateMenuStates();  // the colour commands follow the new design's lights at once
}

bool CMainFrame::OpenDocument(const std::string& path) {
  // A failed open returns before the recent list, title and menus are touched.
  if (!doc_->Open(path)) return false;
  AddRecentFile(path);
  UpdateTitle();
  bars_->UpdateMenuStates();
  return true;
}

bool CMainFrame::SaveDocument() {
  // A design that has no path yet needs a name first, so the result is then that of the Save As
  // dialog: false if the user cancels it.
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

void CMainFrame::OpenWithDialog() {
  if (!ConfirmDiscard()) return;
  wxFileDialog dialog(this, "Open", wxString(), wxString(), kDocFilter, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() == wxID_OK) OpenDocument(dialog.GetPath().utf8_string());
}

void CMainFrame::ToggleBar(wxWindow* bar) {
  if (!bar) return;
  // The docking is asked, not the window, because a floating bar's own window stays shown inside a
  // hidden floating frame.
  const bool shown = !docking_->IsShown(bar);
  if (!docking_->Show(bar, shown)) bar->Show(shown);  // the status bar is the frame's own
  // Remembered apart from the pane, so that a bar set later through SetTemplateBar starts in the
  // state the user last chose.
  if (bar == templateBar()) templateBarShown_ = shown;
  // The frame lays its bars and the view out again, later (after this command).
  SendSizeEvent(wxSEND_EVENT_POST);
}

void CMainFrame::SetTemplateBar(wxWindow* bar) {
  // Must come before the docking call, which destroys the bar being replaced; libraryBar_ would
  // otherwise point to a deleted window.
  if (templateBar() == libraryBar_ && bar != libraryBar_) libraryBar_ = nullptr;
  const wxString caption = bar && !bar->GetLabel().empty() ? bar->GetLabel() : wxString("Template Library");
  docking_->SetTemplateBar(bar, caption, templateBarShown_);
}

void CMainFrame::RestoreBarStates() {
  const BarStates states = LoadBarStates(profile_);
  // The layout goes first because its text carries shown states of its own; the separately saved
  // flags below then have the last word.
  docking_->RestoreLayout(states.layout);
  docking_->Show(GetToolBar(), states.toolBar);
  if (GetStatusBar()) GetStatusBar()->Show(states.statusBar);
  templateBarShown_ = states.templateLibrary;
  docking_->Show(templateBar(), templateBarShown_);
  SendSizeEvent();
}

void CMainFrame::SaveBarStates() {
  BarStates states;
  states.toolBar = docking_->IsShown(GetToolBar());
  states.statusBar = GetStatusBar() && GetStatusBar()->IsShown();
  // With no template bar to ask, the last remembered choice is saved, so it is not lost for the
  // next run.
  states.templateLibrary = templateBar() ? docking_->IsShown(templateBar()) : templateBarShown_;
  states.layout = docking_->Layout();
  // The qualified name is needed: inside the class, the member of the same name hides the free
  // function.
  btnforge::SaveBarStates(profile_, states);
}

void CMainFrame::OpenRecent(size_t index) {
  if (index >= recent_.paths().size()) return;
  // A copy, because OpenDocument passes this path on to AddRecentFile, which changes the list it
  // was taken from.
  const std::string path = recent_.paths()[index];
  if (!ConfirmDiscard()) return;
  if (!OpenDocument(path)) {
    // Like the framework: an entry that cannot be opened leaves the list.
    recent_.Remove(index);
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
  // CurrentRenderOptions derives draft rendering from zoom_, so the picture has to be rendered
  // again after the change.
  zoom_ = zoom;
  RenderNow();
}

void CMainFrame::PollTick(int timerId) { polling_.Run(timerId, doc_.get()); }

// ---- events ----

void CMainFrame::OnTimer(wxTimerEvent& event) {
  PollTick(event.GetId());
  // The lock keys are polled on the slow timer, so their fields and the menu states can lag by up
  // to about half a second.
  if (event.GetId() == PollingStep::kSlowTimer && GetStatusBar()) {
    GetStatusBar()->SetStatusText(wxGetKeyState(WXK_CAPITAL) ? "CAP" : "", 2);
    GetStatusBar()->SetStatusText(wxGetKeyState(WXK_NUMLOCK) ? "NUM" : "", 3);
    GetStatusBar()->SetStatusText(wxGetKeyState(WXK_SCROLL) ? "SCRL" : "", 4);
    bars_->UpdateMenuStates();
  }
}

void CMainFrame::OnClose(wxCloseEvent& event) {
  // A close that cannot be vetoed skips the question altogether, because its answer could no
  // longer stop anything.
  if (event.CanVeto() && !ConfirmDiscard()) {
    event.Veto();
    return;
  }
  // The timers stop before saving, so no polling step runs on a closing frame. The bar states are
  // read while the docking still exists, and Flush follows the last write to the profile.
  StopTimers();
  SaveBarStates();
  SavePlacement(profile_, ToScreenRect(GetScreenRect()), IsMaximized());
  SaveExportDisplaySettings(profile_, settings_);
  recent_.Save(profile_);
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

RenderOptions CMainFrame::CurrentRenderOptions() const {
  // Zoom 1 asks for a draft, a display of 16 bits per pixel counts as low colour, and any nonzero
  // dis_tm turns the text margins on.
  return {.draft = zoom_ == 1, .lowColour = wxDisplayDepth() < 24, .textMargins = settings_.dis_tm != 0};
}

void CMainFrame::RenderButton(const ButtonParams& params) { engine_->RenderButton(params, CurrentRenderOptions()); }

void CMainFrame::RenderNow() { RenderButton(doc_->Params()); }

bool CMainFrame::CurrentPicture(ScreenPicture& picture) {
  const RenderImage& front = engine_->renderer.Front();
  // Without a picture the caller's structure stays untouched. The later false, for empty pixels,
  // comes after the fields were filled, so callers must go by the result alone.
  if (!front.HasPicture()) return false;
  picture.pixels = front.PaintCanvas(engine_->text);
  picture.width = front.paddedW;
  picture.height = front.paddedH;
  picture.fill = front.background;
  return !picture.pixels.empty();
}

void CMainFrame::OnExportButtonImage() {
  std::string name = doc_->Title();
  // "logo.vnb" becomes "logo". A title that is just ".vnb" has only 4 characters and stays whole,
  // so the cut never leaves an empty name; the comparison is case-sensitive.
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".vnb") == 0) name.resize(name.size() - 4);
  // The dialog opens on the remembered filter, the name carrying that filter's extension.
  const int remembered = bf::ExportFilterFormat(settings_.exp_t) ? settings_.exp_t : 1;
  wxFileDialog dialog(this, "Export Image", FromUtf8(settings_.exp_f),
                      FromUtf8(bf::ExportNameForFilter(name, remembered)), FromUtf8(bf::ExportFilterList()),
                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  // exp_t counts filters from 1 and the dialog counts from 0: a remembered 3 selects index 2. The
  // callback below adds the 1 back for the same reason.
  dialog.SetFilterIndex(remembered - 1);
  wg::RenameOnFilterChange(dialog, [](const std::string& n, int filter) { return bf::ExportNameForFilter(n, filter + 1); });
  if (dialog.ShowModal() != wxID_OK) return;
  wxBusyCursor wait;
  // A name without an extension takes the chosen filter's; a name's export extension decides
  // the type, and the filter remembered for next time follows it.
  std::string chosen = dialog.GetPath().utf8_string();
  if (bf::LowerExtension(chosen).empty()) chosen = bf::ExportNameForFilter(chosen, dialog.GetFilterIndex() + 1);
  const int named = bf::ExportFilterOfName(chosen);
  wxFileName file(FromUtf8(chosen));
  // The folder is kept with its trailing separator, and both settings are stored before the export
  // runs, so they hold even if it fails.
  settings_.exp_f = file.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR).utf8_string();
  // A zero from ExportFilterOfName means the name's extension belongs to no filter; the dialog's
  // choice, counted from 1, is kept instead.
  settings_.exp_t = named ? named : dialog.GetFilterIndex() + 1;
  ExportToFile(bf::ExportTypeFromPath(chosen), chosen);
}

void CMainFrame::ExportToFile(int type, const std::string& path) {
  const bf::ExportResult r = bf::ExportButtonImageFile(type, path, engine_->renderer.Front(), engine_->text, settings_,
                                                       doc_->Params().background);
  if (!r.ok) wg::ShowMessage(FromUtf8(r.message), wxOK, this);
}

}  // namespace btnforge

#include "barsmith/ui/main_dlg.h"

#include <wx/control.h>
#include <wx/menu.h>
#include <wx/panel.h>

#include <algorithm>

#include "barsmith/app/menu_commands.h"
#include "barsmith/app/page_forms.h"
#include "barsmith/ui/install_flash.h"
#include "common/ui/accessible.h"
#include "common/ui/first_show.h"
#include "common/ui/toolkit_workarounds.h"

namespace barsmith {

namespace {

wxString W(const std::string& s) { return wxString::FromUTF8(s); }

// The left column ends at the preview's left edge, 255 dialog units in; 7 units of margin.
int FrameLeft() { return DluX(255); }
int FrameTop() { return DluY(7); }
int MarginX() { return DluX(7); }
int MarginY() { return DluY(7); }

}  // namespace

MainDlg::MainDlg(const std::string& dataFolder, std::unique_ptr<WxMainDialogs> dialogs)
    : wxFrame(nullptr, wxID_ANY, kAppName, wxDefaultPosition, wxSize(DluX(513), DluY(360))),
      ownDialogs_(dialogs ? std::move(dialogs) : std::make_unique<WxMainDialogs>()),
      dialogs_(*ownDialogs_),
      controller_(*this, dialogs_, dataFolder),
      timer_(this) {
  static_cast<WxMainDialogs&>(dialogs_).SetParent(this);
  SetMinSize(wxSize(600, 400));
  wg::SetAccessible(this, "MainDlg", GetTitle(), wg::AccRole::Frame);
  auto* root = new wxPanel(this, wxID_ANY);
  wg::SetAccessible(root, "MainDlg/client", "Tarnwick Bar Composer", wg::AccRole::Panel);
  BuildMenu();

  buttonTabs_ = new wxNotebook(root, 1000, wxPoint(MarginX(), MarginY()), wxSize(DluX(240), DluY(33)));
  barTabs_ = new wxNotebook(root, 1002, wxPoint(MarginX(), DluY(49)), wxSize(DluX(240), DluY(40)));
  wg::SetAccessible(buttonTabs_, "MainDlg/1000", "Button Layers", wg::AccRole::PageTabList);
  wg::SetAccessible(barTabs_, "MainDlg/1002", "Bar Layers", wg::AccRole::PageTabList);
  // The players are made now, so the player compiles while the splash shows: first the start-up
  // template library's, alone; the panel's pages load when the library has shown its first
  // movie (or closed), so that they do not hold it up.
  player_ = ProbePlayer();
  static_cast<WxMainDialogs&>(dialogs_).SetPreviews(dataFolder, player_.major << 16);
  WebPlayer::HoldPageLoads();
  preview_ = new FlashOut(root, wxRect(wxPoint(FrameLeft(), FrameTop()), wxSize(DluX(251), DluY(346))), dataFolder,
                          player_.major << 16);

  selectorWnd_ = new FormWindow(root, controller_.selector());
  for (int page = 0; page < kPageCount; ++page) {
    forms_[static_cast<size_t>(page)] = MakePageForm(page, controller_, dataFolder);
    controller_.SetPageForm(page, forms_[static_cast<size_t>(page)].get());
  }
  controller_.BindForms();
  for (int page : {kPageButton, kPageNavImg, kPageShape, kPageBar, kPageMover, kPageText}) {
    FormWindow* w = new FormWindow(root, *forms_[static_cast<size_t>(page)]);
    w->Hide();
    pages_[static_cast<size_t>(page)] = w;
  }

  Bind(wxEVT_MENU, &MainDlg::OnMenu, this);
  Bind(wxEVT_CLOSE_WINDOW, &MainDlg::OnClose, this);
  Bind(wxEVT_SIZE, &MainDlg::OnSize, this);
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) { controller_.Tick(); });
  buttonTabs_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &MainDlg::OnTabChanged, this);
  barTabs_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &MainDlg::OnTabChanged, this);

  timer_.Start(100);
  initDone_ = true;
  // The start-up's dialogs open over the window on the screen, centred on it.
  wg::OnFirstPlaced(*this, [this] { StartUp(); });
}

void MainDlg::StartUp() {
  auto& dialogs = static_cast<WxMainDialogs&>(dialogs_);
  dialogs.CheckPlayer(player_);
  dialogs.Splash();
  controller_.Start(startFile_);
  WebPlayer::ReleasePageLoads();
}

MainDlg::~MainDlg() { timer_.Stop(); }

void MainDlg::BuildMenu() {
  wg::UseBitmapMenuMarks();
  auto* bar = new wxMenuBar;
  for (MenuName name : {MenuName::File, MenuName::Edit, MenuName::Window, MenuName::Help}) {
    auto* menu = new wxMenu;
    for (const MenuCommand& c : MenuCommands()) {
      if (c.menu != name) continue;
      if (c.code == 0) {
        menu->AppendSeparator();
        continue;
      }
      wxMenuItem* item = menu->Append(ToolkitId(c.code), c.text, wxString(), c.page >= 0 ? wxITEM_CHECK : wxITEM_NORMAL);
      wg::SetAccessibleMenuItem(item, "MainMenu/" + std::to_string(c.code), wxStripMenuCodes(c.text));
    }
    bar->Append(menu, MenuTitle(name));
  }
  SetMenuBar(bar);
  for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
    const wxString title = wxStripMenuCodes(bar->GetMenuLabel(i));
    wg::SetAccessibleMenu(bar->GetMenu(i), "MainMenu/" + title.utf8_string(), title);
  }
}

void MainDlg::RunCommand(int code) {
  MainController& c = controller_;
  for (const MenuCommand& m : MenuCommands()) {
    if (m.code == code && m.page >= 0) return c.ShowPage(m.page);
    if (m.code == code && m.layer && !c.LayerCommandsEnabled()) return;
  }
  switch (code) {
    case ID_FILE_NEW: return c.NewProject();
    case ID_FILE_FROM_TEMPLATE: return c.NewFromTemplate();
    case ID_FILE_LOAD: return c.LoadProject();
    case ID_FILE_SAVE: return c.SaveProject();
    case ID_FILE_SAVEAS: return c.SaveAs();
    case ID_FILE_SAVE_TEMPLATE: return c.SaveAsTemplate();
    case ID_FILE_EXPORT: return c.ExportForWeb();
    case ID_FILE_EXIT:
      Close();
      return;
    case ID_LAYER_DUP: return c.DuplicateLayer();
    case ID_LAYER_REMOVE: return c.RemoveLayer();
    case ID_LAYER_FRONT: return c.SendLayerToFront();
    case ID_LAYER_BOTTOM: return c.SendLayerToBottom();
    case ID_COLOR1: return c.DefineColors(0);
    case ID_COLOR2: return c.DefineColors(1);
    case ID_BACKGROUND: return c.DefineColors(2);
    case ID_HELP_ONLINE: return dialogs_.OpenUrl("help");
    case ID_HELP_ALBUM: return dialogs_.OpenUrl("album");
    case ID_HELP_LOGO: return dialogs_.OpenUrl("logo");
    case ID_HELP_BUTTONS: return dialogs_.OpenUrl("vbutton");
    case ID_ABOUT: return dialogs_.About();
    default: return;
  }
}

void MainDlg::OnMenu(wxCommandEvent& e) {
  const int id = e.GetId();
  // A command chosen while the one before is still waiting to run or running (building its
  // dialog, which may take input before it is modal) is dropped: a double activation opens one
  // dialog, not two stacked.
  if (commandBusy_) return;
  commandBusy_ = true;
  // Modal dialogs are not started from inside the menu handler's own stack frame of a timer.
  CallAfter([this, id] {
    RunCommand(CommandCode(id));
    commandBusy_ = false;
  });
}

// File > Exit and the close box both end here.
void MainDlg::OnClose(wxCloseEvent& e) {
  if (e.CanVeto() && !controller_.CanClose()) {
    e.Veto();
    return;
  }
  timer_.Stop();
  Destroy();
}

void MainDlg::OnTabChanged(wxBookCtrlEvent& e) {
  if (fillingTabs_) return;
  controller_.SelectLayerTab(e.GetEventObject() == buttonTabs_ ? LayerTabs::Button : LayerTabs::Bar, e.GetSelection());
}

void MainDlg::OnSize(wxSizeEvent& e) {
  e.Skip();
  const wxSize size = GetClientSize();
  if (size.x < 10 || size.y < 10 || !initDone_) return;
  LayoutPages();
  const wxRect r(wxPoint(FrameLeft(), FrameTop()), wxPoint(size.x - MarginX() - 1, size.y - MarginY() - 1));
  if (r.width > 0 && r.height > 0) preview_->SetSize(r);
  controller_.UpdatePreview();
}

void MainDlg::LayoutPages() {
  if (!initDone_) return;
  const wxSize client = GetClientSize();
  const int mx = MarginX(), my = MarginY();
  const int width = FrameLeft() - 2 * mx;
  if (width <= 0) return;
  const int selectorHeight = selectorWnd_->form().Height();
  selectorWnd_->SetSize(mx, my, width, selectorHeight);
  const int top = my + selectorHeight + my;
  const int height = client.y - my - top;
  if (height <= 0) return;
  for (int page : {kPageShape, kPageText, kPageBar, kPageMover}) pages_[static_cast<size_t>(page)]->SetSize(mx, top, width, height);
  // The layer tab strips hold empty pages: the strip shows the tabs, the layer form sits below.
  const int tabHeight = std::clamp(buttonTabs_->GetBestSize().y, 24, 48);
  buttonTabs_->SetSize(mx, top, width, tabHeight);
  barTabs_->SetSize(mx, top, width, tabHeight);
  const int formTop = top + tabHeight + 5;
  for (int page : {kPageButton, kPageNavImg}) {
    pages_[static_cast<size_t>(page)]->SetSize(mx + 5, formTop, width - 10, std::max(10, client.y - my - formTop - 5));
  }
}

void MainDlg::ShowForm(int page, bool show) {
  if (page < 0 || page >= kPageCount) return;
  if (FormWindow* w = pages_[static_cast<size_t>(page)]) w->Show(show);
}

void MainDlg::ShowTabs(LayerTabs t, bool show) {
  // A hidden strip is disabled too: the toolkit never realizes it, and the window, looking for a
  // child to give the keyboard when a dialog over it closes, must not pick one of its pages (a
  // key released there would reach a widget that cannot take it).
  tabs(t)->Show(show);
  tabs(t)->Enable(show);
}

void MainDlg::ClearTabs(LayerTabs t) {
  fillingTabs_ = true;
  wg::DeleteAllPagesQuietly(*tabs(t));  // the strip is filled again before it is drawn
  fillingTabs_ = false;
}

void MainDlg::AppendTab(LayerTabs t, const std::string& text) {
  fillingTabs_ = true;
  wxNotebook* nb = tabs(t);
  auto* page = new wxPanel(nb);
  wg::SetAccessible(page, std::string(t == LayerTabs::Button ? "MainDlg/1000/" : "MainDlg/1002/") +
                              std::to_string(nb->GetPageCount()), W(text), wg::AccRole::Panel);
  // A layer's name shows as typed: an '&' in it is no mnemonic.
  nb->AddPage(page, wxControl::EscapeMnemonics(W(text)), false);
  fillingTabs_ = false;
}

void MainDlg::SelectTab(LayerTabs t, int index) {
  wxNotebook* nb = tabs(t);
  if (index >= 0 && index < static_cast<int>(nb->GetPageCount())) nb->ChangeSelection(static_cast<size_t>(index));
  // The strip is filled and then given its current tab, which places them all.
  wg::PlaceTabsNow(*nb);
}

void MainDlg::CheckWindowItem(int page) {
  for (const MenuCommand& c : MenuCommands()) {
    if (c.page >= 0) GetMenuBar()->Check(ToolkitId(c.code), c.page == page);
  }
}

void MainDlg::EnableLayerCommands(bool enable) {
  for (const MenuCommand& c : MenuCommands()) {
    if (c.layer) GetMenuBar()->Enable(ToolkitId(c.code), enable);
  }
}

void MainDlg::UpdatePreview(const Project&, int page) {
  if (!initDone_) return;
  ++previewUpdates_;
  preview_->Update(controller_.project(), page);
}

void MainDlg::SetTitle(const std::string& title) {
  wxFrame::SetTitle(W(title));
  wg::SetAccessibleName(this, W(title));
}

void MainDlg::RedrawAll() {
  Refresh();
  Update();
}

}  // namespace barsmith

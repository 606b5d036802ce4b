#pragma once
// The navbar program's main window: the page selector and the page forms in the left column,
// the two layer tab strips, the preview area on the right, the menu and the 100 ms poll. The
// logic is MainController's; this window wires it to wx.

#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/timer.h>

#include <array>
#include <memory>

#include "barsmith/app/main_controller.h"
#include "barsmith/app/player_check.h"
#include "barsmith/ui/form_window.h"
#include "barsmith/ui/main_dialogs.h"
#include "barsmith/ui/previews/flash_out.h"

namespace barsmith {

class MainDlg : public wxFrame, private MainView {
 public:
  // dialogs: the boxes and dialogs the commands open (null: the program's own).
  explicit MainDlg(const std::string& dataFolder, std::unique_ptr<WxMainDialogs> dialogs = nullptr);
  ~MainDlg() override;

  // The project file the start-up opens instead of the template library (the command line's).
  void SetStartFile(const std::string& path) { startFile_ = path; }
  MainController& controller() { return controller_; }
  FormWindow* selectorWindow() const { return selectorWnd_; }
  FormWindow* pageWindow(int page) const { return pages_[static_cast<size_t>(page)]; }
  wxNotebook* tabs(LayerTabs t) const { return t == LayerTabs::Button ? buttonTabs_ : barTabs_; }
  FlashOut* preview() const { return preview_; }
  int previewUpdates() const { return previewUpdates_; }
  // Runs the command with this code as the menu does.
  void RunCommand(int code);
  void LayoutPages() override;

 private:
  // MainView
  void ShowForm(int page, bool show) override;
  void ShowTabs(LayerTabs tabs, bool show) override;
  void ClearTabs(LayerTabs tabs) override;
  void AppendTab(LayerTabs tabs, const std::string& text) override;
  void SelectTab(LayerTabs tabs, int index) override;
  void CheckWindowItem(int page) override;
  void EnableLayerCommands(bool enable) override;
  void UpdatePreview(const Project& project, int page) override;
  void SetTitle(const std::string& title) override;
  void RedrawAll() override;

  void BuildMenu();
  void OnMenu(wxCommandEvent& e);
  void OnClose(wxCloseEvent& e);
  void OnTabChanged(wxBookCtrlEvent& e);
  void OnSize(wxSizeEvent& e);
  // The start-up after the window shows: the player check, the splash, the template library.
  void StartUp();

  std::unique_ptr<MainDialogs> ownDialogs_;
  MainDialogs& dialogs_;
  MainController controller_;
  wxTimer timer_;
  FormWindow* selectorWnd_ = nullptr;
  std::array<std::unique_ptr<ProForm>, kPageCount> forms_;
  std::array<FormWindow*, kPageCount> pages_{};
  wxNotebook* buttonTabs_ = nullptr;
  wxNotebook* barTabs_ = nullptr;
  FlashOut* preview_ = nullptr;
  PlayerCheck player_;
  std::string startFile_;
  bool initDone_ = false;
  bool fillingTabs_ = false;
  bool commandBusy_ = false;  // a menu command waits to run or runs
  int previewUpdates_ = 0;
};

}  // namespace barsmith

#pragma once
#include <wx/image.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "btnforge/app/command_router.h"
#include "btnforge/app/command_texts.h"
#include "btnforge/app/light_commands.h"
#include "btnforge/app/polling_step.h"
#include "btnforge/app/recent_files.h"
#include "btnforge/model/button_renderer.h"
#include "btnforge/images/export_display_settings.h"
#include "btnforge/ui/button_view.h"

namespace btnforge {

class LanguageTable;
class Profile;
class DocumentController;
class ButtonEngine;
class ToolWindows;
class CommandBars;
class FrameDocking;
class HslColorButton;
class ToolColorButtons;

// The button program's frame: it owns the view, the renderer and text layer, the export and
// display settings and the two polling timers, and wires the owners of the commands (itself
// for the document, view and export commands, the application for the rest) to the menus,
// toolbar and keys that the command table describes.
class TemplateBar;

class CMainFrame : public wxFrame, private PictureSource, private PollFrame {
 public:
  // appDirectory: the program folder (templates, the navbar program); tests pass their own.
  CMainFrame(Profile& profile, LanguageTable& languages, const std::string& appDirectory);
  ~CMainFrame() override;

  // Document commands (also reachable by their ids).
  bool OpenDocument(const std::string& path);  // false (and nothing changed) on failure
  void NewDocument();
  bool SaveDocument();
  bool SaveDocumentAs();
  void Undo();
  void Redo();
  void SetZoom(int zoom);
  void OnExportButtonImage();
  // Composes the current picture and writes it as type to path; shows its own messages.
  void ExportToFile(int type, const std::string& path);
  void RenderNow();
  // Edit commands: the composed picture onto the clipboard; one light nudge (a nudge
  // command's id); the colour dialog over the four colour entries, entry chosen.
  void OnCopyImage();
  void OnNudgeLight(int command);
  void EditObjectColor(int entry);
  bool CanEditObjectColor(int entry);

  // Runs one polling step as timer id would (tests drive the step through this).
  void PollTick(int timerId);

  DocumentController& document() { return *doc_; }
  ExportDisplaySettings& settings() { return settings_; }
  PollingStep& polling() { return polling_; }
  CVantorView* view() const { return view_; }
  TemplateBar* libraryBar() const { return libraryBar_; }
  int zoom() const { return zoom_; }
  const std::vector<std::string>& recentFiles() const { return recent_.paths(); }
  CommandRouter& commands() { return router_; }
  void SetSplashEnabled(bool enabled) { splashEnabled_ = enabled; }
  void StopTimers();
  void SetToolWindows(ToolWindowPort& tools) { polling_.SetToolWindows(tools); }
  // The tool windows' colour buttons the colour commands edit; greyed while there are none.
  void SetColorButtons(ToolColorButtons* buttons) { colorButtons_ = buttons; }
  // The template library bar, docked right of the view; its shown state and place come from
  // the profile ("BarStates") and go back there on close, like the toolbar's.
  void SetTemplateBar(wxWindow* bar);
  wxWindow* templateBar() const;
  // The toolbar: a child the frame docks (at the top at first), not the frame's own bar.
  wxToolBar* GetToolBar() const override;
  FrameDocking& docking() { return *docking_; }
  ToolWindows* toolWindows() { return tools_.get(); }

  // The texts resolved from the language file at start-up.
  wxString StatusPrompt(int command) const;
  wxString ToolTip(int command) const;

 private:
  // The frame's own commands: files, undo and redo, zoom, the bars, export.
  void RegisterCommands();
  void CreateToolWindows();
  // The template library bar right of the view, Settings, Batch Export, Save As Template.
  void CreateTemplateBar();
  void ShowSettingsSheet(int startPage);
  void OnBatchExport();
  void OnSaveAsTemplate();
  RenderOptions CurrentRenderOptions() const;
  void UpdateTitle();
  bool ConfirmDiscard();
  void OpenWithDialog();
  void AddRecentFile(const std::string& path);
  void RefreshRecentMenu();
  void OpenRecent(size_t index);
  void ToggleBar(wxWindow* bar);
  void RestoreBarStates();
  void SaveBarStates();
  // The picture Copy Image puts on the clipboard; invalid without one.
  wxImage ComposeCopyImage() const;
  HslColorButton* ColorButtonOf(int entry) const;

  void OnTimer(wxTimerEvent& event);
  void OnClose(wxCloseEvent& event);
  void OnDropFiles(wxDropFilesEvent& event);

  // PictureSource
  bool CurrentPicture(ScreenPicture& picture) override;
  // PollFrame
  bool TakeUnshownPicture() override;
  void UpdateViews() override;
  void RenderText(const ButtonParams& params) override;
  void MeasureLabels(const ButtonParams& params, int& width, int& height) override;
  void RenderButton(const ButtonParams& params) override;
  void ShowStartSplash() override;


  Profile& profile_;
  std::string appDirectory_;
  LanguageTable& languages_;
  ExportDisplaySettings settings_;
  std::unique_ptr<ButtonEngine> engine_;
  std::unique_ptr<DocumentController> doc_;
  RecentFiles recent_;
  CommandRouter router_;
  CommandTexts texts_;
  std::unique_ptr<CommandBars> bars_;
  std::unique_ptr<FrameDocking> docking_;
  bool splashEnabled_ = true;
  NoToolWindows noTools_;
  std::unique_ptr<ToolWindows> tools_;
  TemplateBar* libraryBar_ = nullptr;
  PollingStep polling_;
  CVantorView* view_ = nullptr;
  wxTimer timer1_;
  wxTimer timer2_;
  int zoom_ = 0;
  float nudgeStep_ = kNudgeStep;
  ToolColorButtons* colorButtons_ = nullptr;
  bool templateBarShown_ = true;
};

}  // namespace btnforge

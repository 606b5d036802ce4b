// The navbar program's main window without its windows: the project and its file, the page
// shown, the 100 ms poll that counts changes, the refreshes, and every menu command. The
// window layer supplies the forms, the view operations and the dialogs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "barsmith/app/edit_window_selector.h"
#include "barsmith/app/page_host.h"
#include "barsmith/app/pro_form.h"
#include "barsmith/movie/project.h"

namespace barsmith {

// Page numbers.
enum Page : int { kPageShape = 0, kPageButton = 1, kPageText = 2, kPageMover = 3, kPageBar = 4, kPageNavImg = 5 };
// The two layer sets' tab strips.
enum class LayerTabs { Button, Bar };

inline constexpr char kAppName[] = "Tarnwick Bar Composer";
inline constexpr char kMsgDiscard[] = "Are you sure you whish to discard current project data?";
inline constexpr char kMsgOverwriteProject[] = "Are you sure you whish to overwrite previously saved project\n";
inline constexpr char kMsgTemplateExists[] = "Template with this name is already exist. Do you wish to overwite it?";
inline constexpr char kMsgSaveBeforeExport[] = "Would you like to save project file before export?";

// What the controller asks of the window.
class MainView {
 public:
  virtual ~MainView() = default;
  virtual void ShowForm(int page, bool show) = 0;
  virtual void ShowTabs(LayerTabs tabs, bool show) = 0;
  virtual void ClearTabs(LayerTabs tabs) = 0;
  virtual void AppendTab(LayerTabs tabs, const std::string& text) = 0;
  virtual void SelectTab(LayerTabs tabs, int index) = 0;
  virtual void CheckWindowItem(int page) = 0;  // checks page's Window item, unchecks the others
  virtual void EnableLayerCommands(bool enable) = 0;
  virtual void LayoutPages() = 0;
  virtual void UpdatePreview(const Project& project, int page) = 0;
  virtual void SetTitle(const std::string& title) = 0;
  virtual void RedrawAll() = 0;
};

// The boxes and dialogs the commands open.
class MainDialogs {
 public:
  virtual ~MainDialogs() = default;
  virtual bool AskYesNo(const std::string& text) = 0;  // true for Yes
  virtual void Message(const std::string& text) = 0;
  virtual std::optional<std::string> OpenProjectPath() = 0;
  virtual std::optional<std::string> SaveProjectPath() = 0;
  // The layer name dialog: the proposed name, whether the mouse-over box is offered, the set
  // whose names the new one must not repeat.
  virtual std::optional<std::string> LayerName(const std::string& proposed, bool moverAllowed, const LayerSet& set) = 0;
  virtual std::optional<std::string> TemplateName(const std::string& title) = 0;
  // The template library on `project`; true when it applied a template.
  virtual bool RunTemplates(Project& project, bool startup) = 0;
  virtual void RunExport(Project& project, const std::string& name) = 0;
  virtual void DefineColors(Project& project, int n) = 0;
  // The "Save Mouse Over Effect" dialog; nothing for Cancel.
  virtual std::optional<std::string> EffectName() { return std::nullopt; }
  virtual void OpenUrl(const std::string& pageKey) = 0;
  virtual void About() = 0;
};

class MainController : public PageSwitcher, public PageHost {
 public:
  MainController(MainView& view, MainDialogs& dialogs, std::string dataFolder);

  // The selector and the six page forms; the window creates them (through their ports) after
  // BindForms has pointed them at the project.
  EditWindowSelector& selector() { return selector_; }
  void SetPageForm(int page, ProForm* form) { forms_[static_cast<size_t>(page)] = form; }
  ProForm* PageForm(int page) const { return forms_[static_cast<size_t>(page)]; }
  // Points every page form at its record (the layer pages at their current layers).
  void BindForms();
  // After the windows exist: title, page 2, then the project file given when the program was
  // started (`file`, may be empty), or, without one or when it cannot be read, the start-up
  // template library.
  void Start(const std::string& file = {});

  // PageSwitcher
  void ShowPage(int page) override;
  // One 100 ms tick; true when it counted a change.
  bool Tick();
  void RefreshForms();
  void RefreshAll(bool withTabs);
  void UpdatePreview();
  void UpdateTitle();
  // PageHost
  void DefineColors(int n) override;
  std::optional<std::string> EffectName() override { return dialogs_.EffectName(); }
  void Message(const std::string& text) override { dialogs_.Message(text); }
  const std::string& dataFolder() const { return dataFolder_; }

  // Commands.
  void NewProject();
  void NewFromTemplate();
  void LoadProject();
  void SaveProject();
  void SaveAs();
  void SaveAsTemplate();
  void ExportForWeb();
  bool CanClose();  // Exit and closing the window
  // Whether the project holds a change the user made since it was last loaded, saved or made
  // new; the visible form's controls are read first.
  bool HasUnsavedWork();
  void DuplicateLayer();
  void RemoveLayer();
  void SendLayerToFront();
  void SendLayerToBottom();
  void SelectLayerTab(LayerTabs tabs, int index);

  Project& project() { return project_; }
  int page() const { return page_; }
  // The changes counted since the project was last loaded or saved; what decides whether work
  // is unsaved is HasUnsavedWork, not this count.
  int changes() const { return changes_; }
  int layerno() const { return layerno_; }
  const std::string& path() const { return path_; }
  const std::string& title() const { return title_; }
  LayerSet* cla() const { return cla_; }
  bool LayerCommandsEnabled() const { return page_ == kPageButton || page_ == kPageNavImg; }
  // The window title for `title`.
  static std::string WindowTitle(const std::string& title);
  // The export's proposed name: the title (or "untitled") in lower case without spaces,
  // double quotes, colons, commas, full stops and slashes.
  static std::string ExportDialogName(const std::string& title);

 private:
  void FillTabs(LayerTabs tabs, const LayerSet& set);
  void CacheColors();
  bool ColorsChanged() const;
  bool WriteTo(const std::string& path);
  // Reads the project at `path` as Load Project does; a file that cannot be read is reported and
  // changes nothing.
  bool OpenProject(const std::string& path);
  // True when there is no unsaved work or the user agrees to discard it.
  bool DiscardConfirmed();
  // The project as it stands is the one last loaded, saved or made new (New Project, or the
  // start with whatever its template library gave). A template applied later is work.
  void MarkUnchanged() { unchanged_ = project_; }
  // A project just read (a file or a template): its layers and texts brought within bounds, the
  // windows refreshed, and a cut text reported once.
  void ShowLoaded();

  MainView& view_;
  MainDialogs& dialogs_;
  std::string dataFolder_;
  Project project_;
  Project unchanged_;  // as last loaded, saved or made new
  int32_t page_ = 0;
  EditWindowSelector selector_;
  std::array<ProForm*, kPageCount> forms_{};
  int shownPage_ = -1;  // the page whose form is shown
  LayerSet* cla_ = nullptr;
  int changes_ = 0;
  int layerno_ = 1;
  std::string path_;
  std::string title_;
  std::array<float, 6> colorCache_{};
  bool inTick_ = false;
};

// After a load or a template: each layer set holds at least one layer and its current layer
// lies in its list.
void EnsureLayers(Project& project);

}  // namespace barsmith

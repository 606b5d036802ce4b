#pragma once
// The boxes and dialogs of the main window's commands, on wx. Tests derive from it to answer
// the file dialogs.

#include "barsmith/app/main_controller.h"
#include "barsmith/app/player_check.h"
#include "barsmith/ui/previews/web_player.h"

class wxWindow;

namespace barsmith {

class WxMainDialogs : public MainDialogs {
 public:
  void SetParent(wxWindow* parent) { parent_ = parent; }
  // Where the dialogs' previews write their movies and what player they use.
  // Also makes the start-up template library's view now, so its player is warm when the
  // library opens after the splash.
  void SetPreviews(const std::string& dataFolder, int32_t version);

  bool AskYesNo(const std::string& text) override;
  void Message(const std::string& text) override;
  std::optional<std::string> OpenProjectPath() override;
  std::optional<std::string> SaveProjectPath() override;
  std::optional<std::string> LayerName(const std::string& proposed, bool moverAllowed, const LayerSet& set) override;
  std::optional<std::string> TemplateName(const std::string& title) override;
  std::optional<std::string> EffectName() override;
  bool RunTemplates(Project& project, bool startup) override;
  void RunExport(Project& project, const std::string& name) override;
  // The start-up's player check dialog (shown only when the previews cannot play) and timed
  // splash.
  virtual void CheckPlayer(const PlayerCheck& check);
  virtual void Splash();
  void DefineColors(Project& project, int n) override;
  void OpenUrl(const std::string& pageKey) override;
  void About() override;

 protected:
  wxWindow* parent_ = nullptr;
  std::string dataFolder_;
  int32_t version_ = 0;
  std::unique_ptr<WebPlayer> warmPlayer_;  // lent to each template library, handed back after it
};

}  // namespace barsmith

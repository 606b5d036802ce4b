#pragma once
// The boxes and dialogs of the main window's commands, on wx. Tests derive from it to answer
// the file dialogs.

#include "barsmith/app/main_controller.h"

class wxWindow;

namespace barsmith {

class WxMainDialogs : public MainDialogs {
 public:
  void SetParent(wxWindow* parent) { parent_ = parent; }

  bool AskYesNo(const std::string& text) override;
  void Message(const std::string& text) override;
  std::optional<std::string> OpenProjectPath() override;
  std::optional<std::string> SaveProjectPath() override;
  std::optional<std::string> LayerName(const std::string& proposed, bool moverAllowed, const LayerSet& set) override;
  std::optional<std::string> TemplateName(const std::string& title) override;
  // The template library and the export come with their own windows; until then they do
  // nothing (their menu items are greyed).
  bool RunTemplates(Project&, bool) override { return false; }
  void RunExport(Project&, const std::string&) override {}
  void DefineColors(Project& project, int n) override;
  void OpenUrl(const std::string& pageKey) override;
  void About() override;

 protected:
  wxWindow* parent_ = nullptr;
};

}  // namespace barsmith

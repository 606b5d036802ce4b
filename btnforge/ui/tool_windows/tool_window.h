#pragma once
// A tool window on screen, made from its table: one widget per control of the table, kept
// in step with the window's display-free control model. The user's changes go into the model
// at once; the changes the window's code makes reach the widgets when Flush runs.

#include <wx/dialog.h>

#include <functional>
#include <map>
#include <string>

#include "btnforge/app/controls/list_items_paint.h"
#include "btnforge/app/tool_windows/tool_window_core.h"

class wxKeyEvent;

namespace btnforge {

class ToolWindow : public wxDialog {
 public:
  // strips: the Shape list's previews (not owned; null where the window has no shape list).
  ToolWindow(wxWindow* parent, ToolWindowCore& core, const ShapeStrips* strips);

  // Reads the self-painted controls (which tell nobody of a change) into the model.
  void Gather();
  // Copies the controls the window's code changed to their widgets.
  void Flush();

  wxWindow* Control(int id) const;
  ToolWindowCore& core() { return core_; }

  // Keys the window does not use itself go to this first (the frame's accelerators); true
  // when it took the key.
  std::function<bool(wxKeyEvent&)> forwardKey;
  // Messages the window's hooks leave for the user.
  std::function<void(const std::string&)> showMessage;

 private:
  void Build(const ShapeStrips* strips);
  wxWindow* Make(const CtlDesc& c, const ShapeStrips* strips);
  void ShowControl(int id);  // model to widget
  void UserChanged(int id);
  void Step(const CtlDesc& spin, int delta);
  // Takes an edit's text into the model, as typing does.
  void EditChanged(int id);
  void ShowTabGroup(int tabId);
  void OnCharHook(wxKeyEvent& e);

  ToolWindowCore& core_;
  std::map<int, wxWindow*> widgets_;
  std::map<int, const CtlDesc*> descs_;
  // The values last given to the self-painted sliders and pads: only a value the user made
  // differ goes back into the model, so showing a stored value never changes it.
  std::map<int, std::pair<float, float>> given_;
};

}  // namespace btnforge

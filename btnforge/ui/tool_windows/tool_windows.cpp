/*
 * Carries button parameters between a caller's ButtonParams and the tool windows. A push fills a
 * window's core through set_ and then flushes it to the widgets. A pull goes the other way:
 * Gather, then the exchange in set_, then Flush. set_ holds the cores and windows_ the wx windows
 * built on them, both looked up by ToolWindowId.
 */
#include "btnforge/ui/tool_windows/tool_windows.h"

#include <iterator>

#include "btnforge/ui/controls/color_buttons.h"

namespace btnforge {

ToolWindows::ToolWindows(wxWindow* frame, LanguageTable* languages, std::vector<std::string> faces)
    : strips_(BuildShapeStrips()), set_(std::move(faces)) {
  // Init comes first, because each ToolWindow below is constructed on its core from set_.
  set_.Init(languages);
  for (ToolWindowId id : kToolWindowOrder) {
    auto* w = new ToolWindow(frame, set_.window(id), &strips_);
    // The slot comes from the id's value, not the loop position, so window(id) works whatever the
    // creation order.
    windows_[static_cast<size_t>(id)] = w;
  }
}

ToolWindows::~ToolWindows() {
  // The windows are the frame's children and go with it.
}

void ToolWindows::SetKeyForwarder(const std::function<bool(wxKeyEvent&)>& forward) {
  for (ToolWindow* w : windows_) w->forwardKey = forward;
}
void ToolWindows::SetMessageShower(const std::function<void(const std::string&)>& show) {
  for (ToolWindow* w : windows_) w->showMessage = show;
}

HslColorButton* ToolWindows::ColorButton(int entry) {
  struct Place {
    ToolWindowId window;
    int control;
  };
  static constexpr Place kPlaces[] = {{ToolWindowId::Lighting, 1014},
                                      {ToolWindowId::Lighting, 1015},
                                      {ToolWindowId::Lighting, 1016},
                                      {ToolWindowId::Text, 1103}};
  if (entry < 0 || entry >= static_cast<int>(std::size(kPlaces))) return nullptr;
  // Entry 3 gives Text's control 1103, while -1 and 4 were turned away above. The cast also gives
  // null when the control is missing or of another class.
  return dynamic_cast<HslColorButton*>(window(kPlaces[entry].window).Control(kPlaces[entry].control));
}

ToolWindow& ToolWindows::For(ToolGroup group) {
  return window(WindowOfGroup(group));
}

void ToolWindows::Push(ToolGroup group, const ButtonParams& params) {
  set_.Push(group, params);
  For(group).Flush();
}

bool ToolWindows::Pull(ToolGroup group, ButtonParams& params, bool& colourChanged) {
  ToolWindow& w = For(group);
  // Without this, a dragged self-painted slider would still have its old value in the model when
  // Pull reads it.
  w.Gather();
  const bool changed = set_.Pull(group, params, colourChanged);
  w.Flush();
  return changed;
}

void ToolWindows::PullShadow(ButtonParams& params, bool& textShadowChanged, bool& buttonShadowChanged,
                             bool& colourChanged) {
  ToolWindow& w = window(ToolWindowId::Shadow);
  w.Gather();
  set_.PullShadow(params, textShadowChanged, buttonShadowChanged, colourChanged);
  w.Flush();
}

bool ToolWindows::PullImage(ButtonParams& params, int textWidth, int textHeight) {
  ToolWindow& w = window(ToolWindowId::Image);
  w.Gather();
  const bool changed = set_.PullImage(params, textWidth, textHeight);
  w.Flush();
  return changed;
}

// One way only: no widget is read here, so there is no Gather.
void ToolWindows::QuickColorsCollect(const ButtonParams& params) {
  set_.QuickColorsCollect(params);
  window(ToolWindowId::QuickColors).Flush();
}

bool ToolWindows::QuickColorsApply(ButtonParams& params) {
  ToolWindow& w = window(ToolWindowId::QuickColors);
  w.Gather();
  const bool changed = set_.QuickColorsApply(params);
  w.Flush();
  return changed;
}

}  // namespace btnforge

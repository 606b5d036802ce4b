#pragma once
// The frame's ten tool windows: their display-free cores and their windows on screen, as the
// polling step's tool-window port. Each exchange reads the self-painted controls first and
// shows what the exchange changed afterwards.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "btnforge/app/controls/list_items_paint.h"
#include "btnforge/app/tool_windows/tool_window_set.h"
#include "btnforge/ui/tool_color_buttons.h"
#include "btnforge/ui/tool_windows/tool_window.h"

class wxWindow;
class wxKeyEvent;

namespace btnforge {

class LanguageTable;

class ToolWindows : public ToolWindowPort, public ToolColorButtons {
 public:
  // Creates the windows in order, all hidden (the frame shows Quick Colors once it shows itself).
  ToolWindows(wxWindow* frame, LanguageTable* languages, std::vector<std::string> faces);
  ~ToolWindows() override;

  ToolWindow& window(ToolWindowId id) { return *windows_[static_cast<size_t>(id)]; }
  ToolWindowSet& cores() { return set_; }
  void SetKeyForwarder(const std::function<bool(wxKeyEvent&)>& forward);
  void SetMessageShower(const std::function<void(const std::string&)>& show);

  void Push(ToolGroup group, const ButtonParams& params) override;
  bool Pull(ToolGroup group, ButtonParams& params, bool& colourChanged) override;
  void PullShadow(ButtonParams& params, bool& textShadowChanged, bool& buttonShadowChanged,
                  bool& colourChanged) override;
  bool PullImage(ButtonParams& params, int textWidth, int textHeight) override;
  void QuickColorsCollect(const ButtonParams& params) override;
  bool QuickColorsApply(ButtonParams& params) override;

  // ToolColorButtons: Lighting Options' 1014, 1015, 1016 and Text Options' 1103.
  HslColorButton* ColorButton(int entry) override;

 private:
  ToolWindow& For(ToolGroup group);
  ShapeStrips strips_;
  ToolWindowSet set_;
  std::array<ToolWindow*, kToolWindowCount> windows_{};
};

}  // namespace btnforge

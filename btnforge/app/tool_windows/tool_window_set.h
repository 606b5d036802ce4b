#pragma once
// The ten tool windows without a display, as the polling step sees them: the real exchange
// of the document's groups with the windows' controls.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "btnforge/app/polling_step.h"
#include "btnforge/app/tool_windows/tool_window_core.h"
#include "btnforge/app/tool_windows/tool_window_tables.h"

namespace btnforge {

class LanguageTable;

// The window that edits a parameter group.
ToolWindowId WindowOfGroup(ToolGroup group);

class ToolWindowSet : public ToolWindowPort {
 public:
  // faces: the font families for the Text window's list.
  explicit ToolWindowSet(std::vector<std::string> faces);
  // Language texts (null: the tables' own), then every window is ready.
  void Init(LanguageTable* languages);

  ToolWindowCore& window(ToolWindowId id) { return *windows_[static_cast<size_t>(id)]; }

  // ToolWindowPort
  void Push(ToolGroup group, const ButtonParams& params) override;
  bool Pull(ToolGroup group, ButtonParams& params, bool& colourChanged) override;
  void PullShadow(ButtonParams& params, bool& textShadowChanged, bool& buttonShadowChanged,
                  bool& colourChanged) override;
  bool PullImage(ButtonParams& params, int textWidth, int textHeight) override;
  void QuickColorsCollect(const ButtonParams& params) override;
  bool QuickColorsApply(ButtonParams& params) override;

 private:
  ToolWindowCore& For(ToolGroup group);
  std::array<std::unique_ptr<ToolWindowCore>, kToolWindowCount> windows_;
};

}  // namespace btnforge

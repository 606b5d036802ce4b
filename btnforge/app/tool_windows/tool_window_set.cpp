/*
 * Owns the tool windows and routes pushes and pulls to the right one. Most groups go through a
 * common path that picks the window by group. Shadow, image and Quick Colors have their own
 * entries because they report extra flags, need the text extent first, or use push and pull as
 * collect and apply. Windows must be initialised before pulls have any effect.
 */
#include "btnforge/app/tool_windows/tool_window_set.h"

#include <cstring>

#include "btnforge/app/tool_windows/tool_window_hooks.h"

namespace btnforge {

ToolWindowSet::ToolWindowSet(std::vector<std::string> faces) {
  for (ToolWindowId id : kToolWindowOrder) {
    // Slots are indexed by the window id, not by the position in the order list. Only the text
    // window receives the font families.
    windows_[static_cast<size_t>(id)] =
        std::make_unique<ToolWindowCore>(ToolWindowTable(id), MakeToolWindowHook(id, id == ToolWindowId::Text ? faces : std::vector<std::string>{}));
  }
}

void ToolWindowSet::Init(LanguageTable* languages) {
  for (ToolWindowId id : kToolWindowOrder) window(id).Init(languages);
}

ToolWindowId WindowOfGroup(ToolGroup group) {
  switch (group) {
    case ToolGroup::Image: return ToolWindowId::Image;
    case ToolGroup::Lighting: return ToolWindowId::Lighting;
    case ToolGroup::Text: return ToolWindowId::Text;
    case ToolGroup::Deformation: return ToolWindowId::Deformation;
    case ToolGroup::Material: return ToolWindowId::Material;
    case ToolGroup::Shape: return ToolWindowId::Shape;
    case ToolGroup::Borders: return ToolWindowId::Borders;
    case ToolGroup::Shadow: return ToolWindowId::Shadow;
    case ToolGroup::Texture: break;
  }
  // Texture, and any value without a case, ends here.
  return ToolWindowId::Texture;
}

ToolWindowCore& ToolWindowSet::For(ToolGroup group) {
  return window(WindowOfGroup(group));
}

void ToolWindowSet::Push(ToolGroup group, const ButtonParams& params) { For(group).Push(params); }

bool ToolWindowSet::Pull(ToolGroup group, ButtonParams& params, bool& colourChanged) {
  // The colour is copied first because the pull overwrites it in params. The caller's flag is
  // raised but not cleared, so it can gather changes over several pulls.
  const HslColor textColour = params.text.color;
  const bool changed = For(group).Pull(params);
  if (group == ToolGroup::Text && std::memcmp(&textColour, &params.text.color, sizeof textColour) != 0)
    colourChanged = true;
  return changed;
}

void ToolWindowSet::PullShadow(ButtonParams& params, bool& textShadowChanged, bool& buttonShadowChanged,
                               bool& colourChanged) {
  ToolWindowCore& w = window(ToolWindowId::Shadow);
  // When nothing changed, all three flags keep the values the caller gave them.
  if (!w.Pull(params)) return;
  // The cast relies on MakeToolWindowHook giving this window a ShadowRecordsHook.
  auto& hook = static_cast<ShadowRecordsHook&>(w.hook());
  textShadowChanged = hook.textChanged;
  buttonShadowChanged = hook.buttonChanged;
  colourChanged = colourChanged || hook.colourChanged;
}

bool ToolWindowSet::PullImage(ButtonParams& params, int textWidth, int textHeight) {
  ToolWindowCore& w = window(ToolWindowId::Image);
  static_cast<ImageSizeHook&>(w.hook()).SetTextExtent(textWidth, textHeight);
  return w.Pull(params);
}

// This hook turns a push into collecting the start values and a pull into applying the slider
// shifts, so collecting must come before applying.
void ToolWindowSet::QuickColorsCollect(const ButtonParams& params) { window(ToolWindowId::QuickColors).Push(params); }

bool ToolWindowSet::QuickColorsApply(ButtonParams& params) { return window(ToolWindowId::QuickColors).Pull(params); }

}  // namespace btnforge

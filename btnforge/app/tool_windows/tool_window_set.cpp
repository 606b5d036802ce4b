#include "btnforge/app/tool_windows/tool_window_set.h"

#include <cstring>

#include "btnforge/app/tool_windows/tool_window_hooks.h"

namespace btnforge {

ToolWindowSet::ToolWindowSet(std::vector<std::string> faces) {
  for (ToolWindowId id : kToolWindowOrder) {
    windows_[static_cast<size_t>(id)] =
        std::make_unique<ToolWindowCore>(ToolWindowTable(id), MakeToolWindowHook(id, id == ToolWindowId::Text ? faces : std::vector<std::string>{}));
  }
}

void ToolWindowSet::Init(LanguageTable* languages) {
  for (ToolWindowId id : kToolWindowOrder) window(id).Init(languages);
}

ToolWindowCore& ToolWindowSet::For(ToolGroup group) {
  switch (group) {
    case ToolGroup::Image: return window(ToolWindowId::Image);
    case ToolGroup::Lighting: return window(ToolWindowId::Lighting);
    case ToolGroup::Text: return window(ToolWindowId::Text);
    case ToolGroup::Deformation: return window(ToolWindowId::Deformation);
    case ToolGroup::Material: return window(ToolWindowId::Material);
    case ToolGroup::Shape: return window(ToolWindowId::Shape);
    case ToolGroup::Borders: return window(ToolWindowId::Borders);
    case ToolGroup::Shadow: return window(ToolWindowId::Shadow);
    case ToolGroup::Texture: break;
  }
  return window(ToolWindowId::Texture);
}

void ToolWindowSet::Push(ToolGroup group, const ButtonParams& params) { For(group).Push(params); }

bool ToolWindowSet::Pull(ToolGroup group, ButtonParams& params, bool& colourChanged) {
  const HslColor textColour = params.text.color;
  const bool changed = For(group).Pull(params);
  if (group == ToolGroup::Text && std::memcmp(&textColour, &params.text.color, sizeof textColour) != 0)
    colourChanged = true;
  return changed;
}

void ToolWindowSet::PullShadow(ButtonParams& params, bool& textShadowChanged, bool& buttonShadowChanged,
                               bool& colourChanged) {
  ToolWindowCore& w = window(ToolWindowId::Shadow);
  if (!w.Pull(params)) return;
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

void ToolWindowSet::QuickColorsCollect(const ButtonParams& params) { window(ToolWindowId::QuickColors).Push(params); }

bool ToolWindowSet::QuickColorsApply(ButtonParams& params) { return window(ToolWindowId::QuickColors).Pull(params); }

}  // namespace btnforge

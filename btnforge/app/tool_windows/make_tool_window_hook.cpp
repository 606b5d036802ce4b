/*
 * Creates the hook that gives a tool window its special behaviour and hands ownership to the
 * caller; faces goes to the text window's hook and is unused for other ids.
 */
#include "btnforge/app/tool_windows/tool_window_hooks.h"

namespace btnforge {

std::unique_ptr<ToolWindowHook> MakeToolWindowHook(ToolWindowId id, std::vector<std::string> faces) {
  switch (id) {
    case ToolWindowId::Image: return std::make_unique<ImageSizeHook>();
    case ToolWindowId::Text: return std::make_unique<TextWindowHook>(std::move(faces));
    case ToolWindowId::Deformation: return std::make_unique<DeformationPresetHook>();
    case ToolWindowId::Material: return std::make_unique<MaterialPresetHook>();
    case ToolWindowId::Shadow: return std::make_unique<ShadowRecordsHook>();
    case ToolWindowId::Texture: return std::make_unique<TextureTabsHook>();
    case ToolWindowId::QuickColors: return std::make_unique<QuickColorsHook>();
    // Windows without special behaviour get the base hook, so callers receive an object for every
    // id.
    default: return std::make_unique<ToolWindowHook>();
  }
}

}  // namespace btnforge

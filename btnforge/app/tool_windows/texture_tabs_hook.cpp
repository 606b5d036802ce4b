/*
 * Maps the texture group to the selected tab and back, leaving the other fields to the table's
 * bindings. A stored group of 7 shows tab 0, and the next pull then writes 0.
 */
#include "btnforge/app/tool_windows/tool_window_hooks.h"

namespace btnforge {

void TextureTabsHook::Init(ToolWindowCore& w) { w.Select(twc::kTextureTab, 0); }

void TextureTabsHook::Push(ToolWindowCore& w, const ButtonParams& p) {
  // The tab shows the group; a group outside 0..3 shows the first tab's tiles.
  w.Select(twc::kTextureTab, p.textureGroup >= 0 && p.textureGroup <= 3 ? p.textureGroup : 0);
  w.PushBindings(p);
}

bool TextureTabsHook::Pull(ToolWindowCore& w, ButtonParams& p) {
  bool changed = w.PullBindings(p);
  const int tab = w.model().At(twc::kTextureTab).sel;
  const int group = tab < 0 ? 0 : tab;
  if (p.textureGroup != group) p.textureGroup = group, changed = true;
  return changed;
}

void TextureTabsHook::OnUser(ToolWindowCore& w, int id) {
  // A tile chosen in the former group does not carry over; the new tab starts at its first tile.
  if (id == twc::kTextureTab) w.Select(twc::kTextureTiles, 0);
}

}  // namespace btnforge

/*
 * Walks the tool windows in their fixed order and prints a line for each up-down, looking up its
 * buddy edit's text in the same table.
 */
#include "tools/vnbtool/windows_command.h"

#include <cstdio>

#include "btnforge/app/tool_windows/tool_window_hooks.h"
#include "btnforge/app/tool_windows/tool_window_tables.h"

namespace {

// Skips up-downs, so an id that matches nothing else yields an empty string.
const char* TextOf(const btnforge::ToolWindowDesc& desc, int id) {
  for (const btnforge::CtlDesc& c : desc.controls) {
    if (c.id == id && c.kind != btnforge::CtlKind::Spin) return c.text;
  }
  return "";
}

// Zero except for the Image window's width and height edits.
int ShownAbove(btnforge::ToolWindowId window, int edit) {
  namespace twc = btnforge::twc;
  const bool size = edit == twc::kImageWidth || edit == twc::kImageHeight;
  return window == btnforge::ToolWindowId::Image && size ? btnforge::ImageSizeHook::kShownOffset : 0;
}

}  // namespace

int WindowsCommand(int argc, char**) {
  if (argc != 0) {
    std::fprintf(stderr, "usage: vnbtool windows\n");
    return 2;
  }
  for (btnforge::ToolWindowId window : btnforge::kToolWindowOrder) {
    const btnforge::ToolWindowDesc& desc = btnforge::ToolWindowTable(window);
    for (const btnforge::CtlDesc& c : desc.controls) {
      if (c.kind != btnforge::CtlKind::Spin) continue;
      // The text goes last because its spaces would shift later columns.
      std::printf("%s %d %d %d %d %d %s\n", desc.name, c.id, c.buddy, c.lo, c.hi, ShownAbove(window, c.buddy),
                  TextOf(desc, c.buddy));
    }
  }
  // Buffered output may fail only here, which must give exit 1.
  return std::fflush(stdout) == 0 ? 0 : 1;
}

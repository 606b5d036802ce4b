/*
 * Moves the image size between the parameters and two edit fields that show it with kShownOffset
 * added. Push writes the fields; Pull reads them back within kMinSize and kMaxSize, or with
 * autoSize on works the size out from the text and margins and corrects the fields.
 */
#include <algorithm>
#include <string>

#include "btnforge/app/tool_windows/tool_window_hooks.h"

namespace btnforge {

namespace {
constexpr int kShownOffset = ImageSizeHook::kShownOffset;
constexpr int kMinSize = 3, kMaxSize = 1000;

// Reads leading digits only, so "12px" counts as 12 and text without any as 0.
int TypedSize(const std::string& text) {
  long long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    // Capping at each digit keeps a very long number from overflowing.
    v = std::min<long long>(v * 10 + (c - '0'), 1LL << 31);
  }
  if (v < kMinSize + kShownOffset) return kMinSize;
  return static_cast<int>(std::min<long long>(v - kShownOffset, kMaxSize));
}
}  // namespace

void ImageSizeHook::Push(ToolWindowCore& w, const ButtonParams& p) {
  w.PushBindings(p);
  w.model().SetText(twc::kImageWidth, std::to_string(static_cast<long long>(p.width) + kShownOffset));
  w.model().SetText(twc::kImageHeight, std::to_string(static_cast<long long>(p.height) + kShownOffset));
}

bool ImageSizeHook::Pull(ToolWindowCore& w, ButtonParams& p) {
  bool changed = w.PullBindings(p);
  int width = TypedSize(w.model().At(twc::kImageWidth).text);
  int height = TypedSize(w.model().At(twc::kImageHeight).text);
  // A text width of 100 with marginH 10 gives 120, whatever was typed.
  if (p.autoSize) {
    const long long autoW = textW_ + 2LL * p.marginH, autoH = textH_ + 2LL * p.marginV;
    const int fitW = static_cast<int>(std::clamp<long long>(autoW, kMinSize, kMaxSize));
    const int fitH = static_cast<int>(std::clamp<long long>(autoH, kMinSize, kMaxSize));
    if (fitW != width) w.model().SetText(twc::kImageWidth, std::to_string(fitW + kShownOffset));
    if (fitH != height) w.model().SetText(twc::kImageHeight, std::to_string(fitH + kShownOffset));
    width = fitW, height = fitH;
  }
  if (p.width != width) p.width = width, changed = true;
  if (p.height != height) p.height = height, changed = true;
  return changed;
}

}  // namespace btnforge

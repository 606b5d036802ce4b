// Renders arbitrary parameter blocks: every field as it comes, except that the size is folded
// into 3..66 x 3..34 so one input renders well inside the time limit. The last byte, when there
// is one past the block, picks draft and low colour.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "btnforge/model/button_renderer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using btnforge::ButtonParams;
  if (size < sizeof(ButtonParams)) return 0;
  ButtonParams p;
  std::memcpy(&p, data, sizeof p);
  p.width = 3 + static_cast<int>(static_cast<uint32_t>(p.width) % 64);
  p.height = 3 + static_cast<int>(static_cast<uint32_t>(p.height) % 32);
  const uint8_t flags = size > sizeof p ? data[sizeof p] : 0;
  static btnforge::ButtonRenderer renderer;
  if (!renderer.Render(p, {.draft = (flags & 1) != 0, .lowColour = (flags & 2) != 0, .textMargins = (flags & 4) != 0})) std::abort();
  const btnforge::RenderImage& img = renderer.Front();
  const int k = (flags & 1) ? 4 : 1;
  if (img.w != p.width * k || img.h != p.height * k || img.buttonX < 0 || img.buttonX > 10 || img.buttonY < 0 ||
      img.buttonY > 10 || img.shadowMask.size() != static_cast<size_t>(img.paddedW) * static_cast<size_t>(img.paddedH)) {
    std::abort();
  }
  return 0;
}

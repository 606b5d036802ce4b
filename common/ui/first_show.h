#pragma once
// The first show of a main window. Under a window manager that reports its frames' sizes, the
// toolkit shows a new top-level window only once it knows that size, and meanwhile lays the
// window out at a stand-in size of 2 x 1 pixels when it first shows it. A menu bar cannot
// shrink that far (GTK prints a critical), so the frame's menu bar sits that layout out and
// comes back as soon as the frame is on the screen, at the frame's real size. The frame comes
// on the screen at the place and size set before (out of maximised, when it starts maximised).

#include <functional>

class wxFrame;
class wxWindow;

namespace wg {

void ShowFirstTime(wxFrame& frame);

// Runs `act` once, when `window` first comes on the screen (its first show event; under a
// window manager that reports its frames' sizes, once the toolkit has mapped it). Until then a
// top-level window stands at the toolkit's stand-in place and size.
void OnFirstShow(wxWindow& window, std::function<void()> act);

}  // namespace wg

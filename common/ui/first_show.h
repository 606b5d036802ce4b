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

// Runs `act` once, after `window` has first come on the screen with a size of its own, the
// size the toolkit took from the window manager rather than its stand-in. A dialog that the
// toolkit centres on `window` (every dialog with it as parent) is then centred on its box: at
// the stand-in's 1 x 1 pixels the dialog would go to the screen's top left corner.
void OnFirstPlaced(wxWindow& window, std::function<void()> act);

}  // namespace wg

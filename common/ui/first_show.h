#pragma once
// The first show of a main window. Under a window manager that reports its frames' sizes,
// the toolkit shows a new top-level window only once it knows that size, and until then
// gives the window a stand-in size of 2 x 1 pixels; when the window shows, GTK lays it out
// at that size first, and a menu bar cannot shrink that far (GTK prints a critical). The
// window gets its own size, at least what its contents need, before it shows.

class wxTopLevelWindow;

namespace wg {

void ShowFirstTime(wxTopLevelWindow& window);

}  // namespace wg

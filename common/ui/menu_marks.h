#pragma once
// Check marks of the programs' menus, drawn quickly.

namespace wg {

// Under the default theme, has GTK draw the marks of checked (and mixed) check items and of
// chosen radio items in menus from the theme's own bitmaps rather than from its vector
// pictures. GTK parses and renders the vector picture anew for each marked item every time a
// menu opens, about 10 ms an item, so a menu of four checked items took 60 to 80 ms to appear
// instead of 15 to 20. The marks look the same. Under another theme nothing changes. Safe to
// call more than once.
void UseBitmapMenuMarks();

}  // namespace wg

#pragma once
#include <wx/bitmap.h>

namespace btnforge {

// The 16 x 16 picture of a toolbar command (also used in the menus).
wxBitmap ToolbarBitmap(int command);

}  // namespace btnforge

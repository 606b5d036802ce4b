#pragma once
// A wxRect (inclusive right and bottom) as a ScreenRect (right and bottom one past) and back.
#include <wx/gdicmn.h>

#include "btnforge/app/window_placement.h"

namespace btnforge {

inline ScreenRect ToScreenRect(const wxRect& r) { return {r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1}; }
inline wxRect ToWxRect(const ScreenRect& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

}  // namespace btnforge

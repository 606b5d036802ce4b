#pragma once
// The navbar program's own splash and About picture (400 x 400), drawn at run time.
#include <wx/bitmap.h>

namespace barsmith {
wxBitmap SplashPicture();
}

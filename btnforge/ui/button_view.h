#pragma once
#include <wx/bitmap.h>
#include <wx/window.h>

#include <cstdint>
#include <vector>

namespace btnforge {

// The picture the view shows: top-down 0x00RRGGBB pixels and the colour around it.
struct ScreenPicture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  uint32_t fill = 0xFFFFFF;  // 0x00RRGGBB
};

// Where the view takes its picture from (the main frame: renderer, text layer, composite).
class PictureSource {
 public:
  virtual ~PictureSource() = default;
  // Fills picture with what the view must show now; false when there is none.
  virtual bool CurrentPicture(ScreenPicture& picture) = 0;
};

// The program's only view: the current button picture centred in the client area. It keeps
// no state of its own besides a cached bitmap of the last picture; Refresh() after a new
// picture makes it ask the source again. Outside readers find it as "MainFrame/View", its
// description the size of the picture shown ("170 x 58", empty when none).
class CVantorView : public wxWindow {
 public:
  CVantorView(wxWindow* parent, PictureSource& source);

  // Takes the picture from the source again and repaints (the polling loop's "update all views").
  void UpdatePicture();

 private:
  void OnPaint(wxPaintEvent&);

  PictureSource& source_;
  wxBitmap bitmap_;
  uint32_t fill_ = 0xFFFFFF;
};

}  // namespace btnforge

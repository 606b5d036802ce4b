#pragma once
// For GUI tests: synthetic mouse events, waiting while events run, and reading a window's
// pixels back from the screen.

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/window.h>

#include <algorithm>
#include <cstdint>
#include <chrono>
#include <thread>

namespace wg::testing {

inline void SendMouse(wxWindow* w, wxEventType type, int x, int y) {
  wxMouseEvent e(type);
  e.m_x = x;
  e.m_y = y;
  e.m_leftDown = type != wxEVT_LEFT_UP;
  e.SetEventObject(w);
  w->ProcessWindowEvent(e);
}

inline void PumpEvents(int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  do {
    wxTheApp->Yield(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  } while (std::chrono::steady_clock::now() < end);
}

// The rectangle `r` of the window's client area as the screen shows it.
inline wxImage GrabClient(wxWindow* w, const wxRect& r) {
  wxBitmap bitmap(r.width, r.height, 24);
  wxMemoryDC mem(bitmap);
  wxClientDC dc(w);
  mem.Blit(0, 0, r.width, r.height, &dc, r.x, r.y);
  mem.SelectObject(wxNullBitmap);
  return bitmap.ConvertToImage();
}
inline wxImage GrabClient(wxWindow* w) { return GrabClient(w, w->GetClientRect()); }

// A pixel of an image as 0xRRGGBB.
inline uint32_t PixelAt(const wxImage& image, int x, int y) {
  return uint32_t(image.GetRed(x, y)) << 16 | uint32_t(image.GetGreen(x, y)) << 8 | image.GetBlue(x, y);
}

inline bool SameImage(const wxImage& a, const wxImage& b) {
  return a.GetSize() == b.GetSize() &&
         std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}

}  // namespace wg::testing

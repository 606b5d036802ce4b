#pragma once
// The navbar program's section header: a noisy grey gradient with its text at a left margin
// and etched lines along the top and the bottom. The picture is made again only when the size
// or the text changes.

#include <wx/bitmap.h>
#include <wx/control.h>

#include "common/paint/control_palette.h"

namespace barsmith {

class GradHdr : public wxControl {
 public:
  GradHdr(wxWindow* parent, wxWindowID id, int dxy, const wxString& text, const wxPoint& pos, const wxSize& size);

  void SetHeaderFont(const wxFont& font);
  // The picture for the current size and text (cached).
  const wxBitmap& Picture();
  void SetPalette(const wg::ControlPalette& pal) { palette_ = pal; }
  bool AcceptsFocus() const override { return false; }
  void SetLabel(const wxString& text) override;

 private:
  void OnPaint(wxPaintEvent&);
  wxSize DoGetBestSize() const override { return GetSize(); }

  int dxy_;
  wxBitmap cache_;
  wxSize cachedSize_{-1, -1};
  wxString cachedText_;
  wg::ControlPalette palette_;
};

}  // namespace barsmith

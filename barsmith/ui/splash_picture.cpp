#include "barsmith/ui/splash_picture.h"

#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <memory>

namespace barsmith {

namespace {

const wxString kTitle = "Tarnwick Bar Composer";
const wxString kSubtitle = "Navigation bars for your web pages";
const wxString kLabels[] = {"Home", "Products", "Gallery", "Contact"};
constexpr int kPointed = 1;  // the button drawn as under the pointer

// The largest font of `info` up to `points` whose text fits `width` pixels.
wxFont FittingFont(wxGraphicsContext& gc, const wxString& text, wxFontInfo info, int points, double width) {
  for (;; --points) {
    wxFont font(wxFontInfo(info).Family(wxFONTFAMILY_SWISS));
    font.SetPointSize(points);
    gc.SetFont(font, *wxWHITE);
    double w = 0, h = 0;
    gc.GetTextExtent(text, &w, &h);
    if (w <= width || points <= 6) return font;
  }
}

void CentredText(wxGraphicsContext& gc, const wxString& text, const wxFont& font, const wxColour& colour,
                 double centreX, double centreY) {
  gc.SetFont(font, colour);
  double w = 0, h = 0;
  gc.GetTextExtent(text, &w, &h);
  gc.DrawText(text, centreX - w / 2, centreY - h / 2);
}

// One button of the bar: a rounded face, lighter in its upper half, with its caption.
void DrawButton(wxGraphicsContext& gc, const wxRect2DDouble& r, bool pointed, const wxString& label,
                const wxFont& font) {
  const wxColour top = pointed ? wxColour(255, 214, 130) : wxColour(250, 252, 255);
  const wxColour bottom = pointed ? wxColour(236, 146, 40) : wxColour(196, 214, 236);
  gc.SetPen(wxPen(pointed ? wxColour(168, 96, 20) : wxColour(70, 104, 150)));
  gc.SetBrush(gc.CreateLinearGradientBrush(r.m_x, r.m_y, r.m_x, r.m_y + r.m_height, top, bottom));
  gc.DrawRoundedRectangle(r.m_x, r.m_y, r.m_width, r.m_height, 8);
  // The gloss: a faint white band over the upper half.
  gc.SetPen(*wxTRANSPARENT_PEN);
  gc.SetBrush(wxBrush(wxColour(255, 255, 255, 70)));
  gc.DrawRoundedRectangle(r.m_x + 3, r.m_y + 2, r.m_width - 6, r.m_height / 2 - 2, 6);
  CentredText(gc, label, font, pointed ? wxColour(80, 36, 0) : wxColour(24, 52, 96), r.m_x + r.m_width / 2,
              r.m_y + r.m_height / 2);
}

}  // namespace

wxBitmap SplashPicture() {
  wxBitmap bitmap(400, 400, 24);
  wxMemoryDC dc(bitmap);
  dc.GradientFillLinear(wxRect(0, 0, 400, 400), wxColour(28, 64, 112), wxColour(120, 180, 220), wxSOUTH);
  const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
  if (gc) {
    gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
    // The title whole and centred, 20 pixels clear of the sides; the version stands in the
    // top right corner above it (drawn by the window).
    CentredText(*gc, kTitle, FittingFont(*gc, kTitle, wxFontInfo().Bold(), 22, 360), *wxWHITE, 200, 76);
    CentredText(*gc, kSubtitle, FittingFont(*gc, kSubtitle, wxFontInfo(), 10, 360), wxColour(200, 222, 245), 200,
                110);
    // A navigation bar on its shadowed panel, one button under the pointer.
    const double x = 94, width = 220, height = 34, gap = 10, top = 150;
    const double panelHeight = 4 * height + 3 * gap + 28;
    gc->SetPen(*wxTRANSPARENT_PEN);
    gc->SetBrush(wxBrush(wxColour(0, 0, 0, 60)));
    gc->DrawRoundedRectangle(x - 10, top - 10, width + 20, panelHeight, 12);
    gc->SetBrush(wxBrush(wxColour(14, 36, 70, 150)));
    gc->DrawRoundedRectangle(x - 14, top - 14, width + 20, panelHeight, 12);
    const wxFont label = FittingFont(*gc, "Products", wxFontInfo().Bold(), 11, width - 24);
    for (int i = 0; i < 4; ++i) {
      DrawButton(*gc, {x - 4, top + i * (height + gap), width, height}, i == kPointed, kLabels[i], label);
    }
    // The pointer resting on that button.
    const double px = x + width - 40, py = top + kPointed * (height + gap) + 22;
    wxGraphicsPath arrow = gc->CreatePath();
    arrow.MoveToPoint(px, py);
    arrow.AddLineToPoint(px, py + 20);
    arrow.AddLineToPoint(px + 5, py + 15);
    arrow.AddLineToPoint(px + 9, py + 23);
    arrow.AddLineToPoint(px + 12, py + 21);
    arrow.AddLineToPoint(px + 8, py + 14);
    arrow.AddLineToPoint(px + 14, py + 14);
    arrow.CloseSubpath();
    gc->SetPen(wxPen(*wxBLACK));
    gc->SetBrush(*wxWHITE_BRUSH);
    gc->DrawPath(arrow);
  }
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

}  // namespace barsmith

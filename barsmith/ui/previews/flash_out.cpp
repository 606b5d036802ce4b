/*
 * Builds two headers and, when the player version allows, two web players, then keeps their sizes
 * and contents current. Layout places them for a client size and hides the lower header when the
 * layout is not a full one. Update hands a project change to previews_, which was built on both
 * players. initDone_ holds back size events and updates until the constructor is done.
 */
#include "barsmith/ui/previews/flash_out.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/webview.h>

#include "barsmith/app/preview_layout.h"
#include "barsmith/app/preview_log.h"
#include "barsmith/ui/previews/preview_frame.h"
#include "common/ui/accessible.h"

namespace barsmith {

namespace {

wxRect Rect(const PxRect& r) { return {r.left, r.top, r.Width(), r.Height()}; }

}  // namespace

uint32_t ButtonFaceRgb() {
  const wxColour c = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  // Red 0xD4, green 0xD0 and blue 0xC8 give 0xD4D0C8.
  return uint32_t(c.Red()) << 16 | uint32_t(c.Green()) << 8 | c.Blue();
}

wxFont PreviewHeaderFont() { return wxFont(wxFontInfo(12).Family(wxFONTFAMILY_SWISS)); }

FlashOut::FlashOut(wxWindow* parent, const wxRect& rect, const std::string& dataFolder, int32_t version)
    : wxPanel(parent, 1096, rect.GetPosition(), rect.GetSize()) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  wg::SetAccessible(this, "MainDlg/1096", "Preview", wg::AccRole::Panel);
  const wxSize size = GetClientSize();
  hd1_ = new GradHdr(this, 1097, 10, "Button/NavBar View", wxPoint(7, 7), wxSize(std::max(size.x - 14, 1), 30));
  hd2_ = new GradHdr(this, 1098, 10, "Current Layer View", wxPoint(7, 7), wxSize(std::max(size.x - 14, 1), 30));
  for (GradHdr* h : {hd1_, hd2_}) {
    h->SetHeaderFont(PreviewHeaderFont());
    wg::SetAccessible(h, "MainDlg/" + std::to_string(h->GetId()), h->GetLabel(), wg::AccRole::Label);
  }
  // The major version sits in the upper 16 bits: 0x00080000 shifted by 16 gives 8.
  if ((version >> 16) >= 8) {
    // The 10 by 10 size is a placeholder until Layout sets the real one.
    flash1_ = std::make_unique<WebPlayer>(this, 1119, wxRect(7, 37, 10, 10), "Button/NavBar View", "MainDlg/1119", version);
    flash2_ = std::make_unique<WebPlayer>(this, 1120, wxRect(7, 37, 10, 10), "Current Layer View", "MainDlg/1120", version);
    flash1_->SetMenu(false);
    flash2_->SetMenu(false);
    previews_ = std::make_unique<PanelPreviews>(*flash1_, *flash2_, dataFolder);
  }
  Bind(wxEVT_SIZE, &FlashOut::OnSize, this);
  Bind(wxEVT_PAINT, &FlashOut::OnPaint, this);
  Layout(size.x, size.y);
  initDone_ = true;
}

// Members are destroyed in reverse order, so previews_ goes before the players it refers to.
FlashOut::~FlashOut() = default;

void FlashOut::Layout(int cx, int cy) {
  const PanelLayout l = LayoutPanel(cx, cy);
  if (!l.hd1.IsEmpty()) hd1_->SetSize(Rect(l.hd1));
  hd2_->Show(l.full);
  if (!l.full) return;
  hd2_->SetSize(Rect(l.hd2));
  if (flash1_) {
    flash1_->View()->SetSize(Rect(l.flash1));
    flash2_->View()->SetSize(Rect(l.flash2));
  }
}

void FlashOut::OnSize(wxSizeEvent& e) {
  e.Skip();
  if (!initDone_) return;
  const wxSize size = GetClientSize();
  Layout(size.x, size.y);
  Refresh();
}

void FlashOut::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  PaintPreviewFrame(dc, GetClientSize(), false);
}

void FlashOut::Update(Project& project, int page) {
  if (!initDone_ || !previews_) return;
  // Taken once and given to both players, so they share one time for the same change.
  const auto changed = TakeCountedChange(std::chrono::steady_clock::now());
  flash1_->SetChangeTime(changed);
  flash2_->SetChangeTime(changed);
  const wxSize a = flash1_->View()->GetClientSize(), b = flash2_->View()->GetClientSize();
  previews_->Update(project, page, a.x, a.y, b.x, b.y, ButtonFaceRgb());
}

}  // namespace barsmith

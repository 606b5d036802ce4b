/*
 * Shows one movie under a header, on a player that is either made here or taken over from an
 * earlier dialog. The constructor fixes the area and builds preview_ on the player; Update then
 * sizes the view and passes the project on. TakePlayer ends that arrangement and gives the player
 * away. Without a player, Update does nothing.
 */
#include "barsmith/ui/previews/flash_wnd.h"

#include <wx/dcbuffer.h>
#include <wx/webview.h>

#include "barsmith/ui/previews/flash_out.h"
#include "barsmith/ui/previews/player_scheme.h"
#include "barsmith/ui/previews/preview_frame.h"
#include "common/ui/accessible.h"

namespace barsmith {

FlashWnd::FlashWnd(wxWindow* parent, const wxRect& rect, bool exportMode, const std::string& window,
                   const std::string& dataFolder, int32_t version, std::unique_ptr<WebPlayer> player)
    : wxPanel(parent, 1096, rect.GetPosition(), rect.GetSize()), exportMode_(exportMode) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  const wxString title = exportMode ? "Export Preview" : "Template Preview";
  wg::SetAccessible(this, window + "/1096", title, wg::AccRole::Panel);
  const SingleLayout l = LayoutSingle(rect.width, rect.height);
  hd1_ = new GradHdr(this, 1097, 10, title, wxPoint(l.hd1.left, l.hd1.top), wxSize(l.hd1.Width(), l.hd1.Height()));
  hd1_->SetHeaderFont(PreviewHeaderFont());
  wg::SetAccessible(hd1_, window + "/1097", title, wg::AccRole::Label);
  area_ = l.area;
  const wxRect area(area_.left, area_.top, area_.Width(), area_.Height());
  if (player) {
    flash1_ = std::move(player);
    // A borrowed view still has its former parent, size and ids, so all of them are set anew
    // before it is shown.
    flash1_->View()->Reparent(this);
    flash1_->View()->SetSize(area);
    flash1_->View()->SetId(1002);
    wg::SetAccessible(flash1_->View(), window + "/1002", title, wg::AccRole::Canvas);
    flash1_->View()->Show();
  } else if ((version >> 16) >= 8) {
    flash1_ = std::make_unique<WebPlayer>(this, 1002, area, title, window + "/1002", version);
  }
  if (flash1_) {
    flash1_->SetMenu(false);
    preview_ = std::make_unique<SinglePreview>(*flash1_, dataFolder);
  }
  Bind(wxEVT_PAINT, &FlashWnd::OnPaint, this);
}

FlashWnd::~FlashWnd() = default;

std::unique_ptr<WebPlayer> FlashWnd::TakePlayer() {
  // Goes first because it refers to the player; with it gone, a later Update returns at once.
  preview_.reset();
  if (flash1_) {
    // Out of this window, which may go before the next dialog borrows the view, and paused
    // while it waits.
    flash1_->StopPlay();
    flash1_->Play();
    flash1_->View()->Hide();
    flash1_->View()->Reparent(PlayerAnchor());
  }
  return std::move(flash1_);
}

void FlashWnd::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  PaintPreviewFrame(dc, GetClientSize(), exportMode_);
}

void FlashWnd::Update(Project& project, int w, int h) {
  if (!preview_) return;
  if (exportMode_) {
    const PxRect r = CentreInArea(area_, w, h);
    flash1_->View()->SetSize(r.left, r.top, r.Width(), r.Height());
    // The cut size is passed on, so the movie is prepared for the view's real pixels and not for
    // the size requested.
    w = r.Width();
    h = r.Height();
  } else {
    w = area_.Width();
    h = area_.Height();
  }
  preview_->Update(project, w, h);
}

}  // namespace barsmith

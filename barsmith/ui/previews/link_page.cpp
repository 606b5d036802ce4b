#include "barsmith/ui/previews/link_page.h"

#include <wx/filename.h>
#include <wx/webview.h>

#include "common/web_browser.h"

namespace barsmith {

namespace {

void OpenIfWebLink(const wxString& url) {
  const std::string href = url.utf8_string();
  if (IsWebLink(href)) wg::OpenWebAddress(href);
}

}  // namespace

void LinkPage::OnLinkClicked(const wxHtmlLinkInfo& link) { OpenIfWebLink(link.GetHref()); }

wxWindow* NewLocalPage(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, const wxString& path) {
  if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault)) {
    auto* page = new LinkPage(parent, id, pos, size);
    page->LoadFile(wxFileName(path));
    return page;
  }
  wxWebView* view = wxWebView::New(parent, id, wxFileName::FileNameToURL(wxFileName(path)), pos, size);
  view->EnableContextMenu(false);
  // The first navigation is the page's own load; every later one is a link.
  view->Bind(wxEVT_WEBVIEW_NAVIGATING, [loaded = false](wxWebViewEvent& e) mutable {
    if (!loaded) {
      loaded = true;
      return;
    }
    e.Veto();
    OpenIfWebLink(e.GetURL());
  });
  view->Bind(wxEVT_WEBVIEW_NEWWINDOW, [](wxWebViewEvent& e) { OpenIfWebLink(e.GetURL()); });
  return view;
}

}  // namespace barsmith

#include "barsmith/ui/previews/link_page.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/webview.h>

#include <algorithm>

#include "common/web_browser.h"

namespace barsmith {

namespace {

void OpenIfWebLink(const wxString& url) {
  const std::string href = url.utf8_string();
  if (IsWebLink(href)) wg::OpenWebAddress(href);
}

}  // namespace

bool LinkPage::LoadPage(const wxString& location) {
  // The toolkit's reader takes a file as Latin-1 unless an http-equiv tag names its charset
  // (an HTML5 <meta charset> is not read), which garbles every non-ASCII caption.
  const wxString path = wxFileSystem::URLToFileName(location).GetFullPath();
  wxFile file;
  wxString text;
  if (!wxFileExists(path) || !file.Open(path) || !file.ReadAll(&text, wxConvUTF8) ||
      (text.empty() && file.Length() > 0)) {
    return wxHtmlWindow::LoadPage(location);
  }
  return SetPage(text);
}

wxSize LinkPage::ContentSize(int width) {
  wxHtmlContainerCell* page = GetInternalRepresentation();
  if (!page) return {width, 0};
  page->Layout(width);
  return {std::max(width, page->GetWidth()), page->GetHeight()};
}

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

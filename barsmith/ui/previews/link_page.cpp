#include "barsmith/ui/previews/link_page.h"

#include <wx/file.h>
#include <wx/filesys.h>

#include <algorithm>

#include "common/web_browser.h"

namespace barsmith {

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

void LinkPage::OnLinkClicked(const wxHtmlLinkInfo& link) {
  const std::string href = link.GetHref().utf8_string();
  if (IsWebLink(href)) wg::OpenWebAddress(href);
}

}  // namespace barsmith

#include "barsmith/ui/previews/link_page.h"

#include "common/web_browser.h"

namespace barsmith {

void LinkPage::OnLinkClicked(const wxHtmlLinkInfo& link) {
  const std::string href = link.GetHref().utf8_string();
  if (IsWebLink(href)) wg::OpenWebAddress(href);
}

}  // namespace barsmith

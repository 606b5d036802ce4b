// Links the previews may follow: only web addresses leave a preview (in the system browser).
#pragma once

#include <string>

namespace barsmith {

// True for an http or https address.
bool IsWebLink(const std::string& url);

// The project's links ("\r\n" between them) for a preview movie: every link that is not a web
// address becomes empty, so a press on its label asks for nothing and the others keep their
// places.
std::string PreviewLinks(const std::string& links);

}  // namespace barsmith

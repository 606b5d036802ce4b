// Links the previews may follow: only web addresses leave a preview (in the system browser).
#pragma once

#include <string>

namespace barsmith {

// The scheme of the player's pages, and of the links its movies carry.
inline constexpr const char* kPlayerScheme = "bsplayer";

// True for an http or https address.
bool IsWebLink(const std::string& url);

// The project's links ("\r\n" between them) for a preview movie: every link that is not a web
// address becomes a preview link that carries none (a press on its label asks for nothing, and
// the labels after it keep their links: the builder drops empty entries); every web address is carried inside a link of the player's scheme (PreviewLink). The
// web view refuses some web addresses itself without telling the program (a port it deems
// unsafe, such as 9), so a movie never asks it for one: it asks the program, which opens the
// address in the system browser.
std::string PreviewLinks(const std::string& links);

// The preview link of a web address, and back: the web address a preview link carries, or ""
// for any other address.
std::string PreviewLink(const std::string& webAddress);
std::string WebAddressOfPreviewLink(const std::string& address);

}  // namespace barsmith

// The player's web pages come from the folder "player" beside the program through the scheme
// "bsplayer" (bsplayer://app/host.html): the web view refuses the player's own file loads from
// file addresses. The scheme is registered once per process, on a hidden view that lives until
// ReleasePlayerScheme, because the web engine keeps one handler per scheme for every view.
#pragma once

#include <string>

#include <wx/string.h>

#include "barsmith/app/web_links.h"

class wxWindow;

namespace barsmith {

inline constexpr const char* kPlayerHostPage = "bsplayer://app/host.html";

// The player folder: beside the program, or WG_PLAYER_DIR when set (tests).
std::string PlayerFolder();

// The file in the player folder an address of the scheme names; empty for anything outside
// the folder (no "..", no absolute paths, nothing but the scheme's host "app").
std::string PlayerSchemeFile(const wxString& uri);

// Registers the scheme when it is not yet registered. Needs a running wx application.
void EnsurePlayerScheme();
// The hidden window that holds the scheme's view; a player whose page still owes answers to
// calls moves its view here until they came (the web engine answers into the view).
wxWindow* PlayerAnchor();
// Whether `w` is that window (false before it is made or after it is released; never makes it).
bool IsPlayerAnchor(const wxWindow* w);
// Destroys the hidden view (at the end of the program, before wx is cleaned up).
void ReleasePlayerScheme();

}  // namespace barsmith

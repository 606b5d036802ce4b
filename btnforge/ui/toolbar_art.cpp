/*
 * Turns a command into a small picture by way of its row in the command table. A row that names a
 * stock picture gets it from wxArtProvider; otherwise its letters are drawn on a tile coloured by
 * its tint. Nothing is cached, so each call fetches or draws afresh.
 */
#include "btnforge/ui/toolbar_art.h"

#include <wx/artprov.h>
#include <wx/dcmemory.h>

#include "btnforge/app/command_table.h"

namespace btnforge {
namespace {

// A rounded tile with one or two letters, for the commands without a stock picture.
wxBitmap LetterTile(const wxString& text, const wxColour& colour) {
  wxBitmap bitmap(16, 16, 24);
  wxMemoryDC dc(bitmap);
  // The rounded tile leaves the corners uncovered, and a 24-bit bitmap has no alpha, so they keep
  // this light grey.
  dc.SetBackground(wxBrush(wxColour(240, 240, 240)));
  dc.Clear();
  dc.SetPen(wxPen(colour.ChangeLightness(70)));
  dc.SetBrush(wxBrush(colour));
  dc.DrawRoundedRectangle(0, 0, 16, 16, 3);
  dc.SetTextForeground(*wxWHITE);
  // Two letters need the smaller size, 6 points instead of 8, to fit the 16 pixels.
  dc.SetFont(wxFont(wxFontInfo(text.length() > 1 ? 6 : 8).Bold().Family(wxFONTFAMILY_SWISS)));
  dc.DrawLabel(text, wxRect(0, 0, 16, 16), wxALIGN_CENTER);
  // Releases the bitmap from the DC before it is returned for use elsewhere.
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

wxColour TintColour(ToolPicture::Tint tint) {
  switch (tint) {
    case ToolPicture::File: return wxColour(180, 90, 30);
    case ToolPicture::View: return wxColour(60, 140, 60);
    case ToolPicture::Window: return wxColour(40, 100, 180);
    // Plain leaves the switch and takes the grey below.
    case ToolPicture::Plain: break;
  }
  return wxColour(120, 120, 120);
}

}  // namespace

wxBitmap ToolbarBitmap(int command) {
  const CommandInfo* row = FindCommand(command);
  // An unknown command or one without a picture gives an invalid bitmap, which callers can tell by
  // IsOk().
  if (!row || row->picture.empty()) return wxBitmap();
  const ToolPicture& picture = row->picture;
  const wxSize size(16, 16);
  switch (picture.stock) {
    case ToolPicture::New: return wxArtProvider::GetBitmap(wxART_NEW, wxART_TOOLBAR, size);
    case ToolPicture::Open: return wxArtProvider::GetBitmap(wxART_FILE_OPEN, wxART_TOOLBAR, size);
    case ToolPicture::Save: return wxArtProvider::GetBitmap(wxART_FILE_SAVE, wxART_TOOLBAR, size);
    case ToolPicture::Undo: return wxArtProvider::GetBitmap(wxART_UNDO, wxART_TOOLBAR, size);
    case ToolPicture::Redo: return wxArtProvider::GetBitmap(wxART_REDO, wxART_TOOLBAR, size);
    case ToolPicture::Copy: return wxArtProvider::GetBitmap(wxART_COPY, wxART_TOOLBAR, size);
    case ToolPicture::Help: return wxArtProvider::GetBitmap(wxART_HELP, wxART_TOOLBAR, size);
    case ToolPicture::Home: return wxArtProvider::GetBitmap(wxART_GO_HOME, wxART_TOOLBAR, size);
    case ToolPicture::NoStock: break;
  }
  return LetterTile(picture.letters, TintColour(picture.tint));
}

}  // namespace btnforge

#include "btnforge/ui/toolbar_art.h"

#include <wx/artprov.h>
#include <wx/dcmemory.h>

#include "btnforge/ui/command_ids.h"

namespace btnforge {
namespace {

// A rounded tile with one or two letters, for the commands without a stock picture.
wxBitmap LetterTile(const wxString& text, const wxColour& colour) {
  wxBitmap bitmap(16, 16, 24);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(wxBrush(wxColour(240, 240, 240)));
  dc.Clear();
  dc.SetPen(wxPen(colour.ChangeLightness(70)));
  dc.SetBrush(wxBrush(colour));
  dc.DrawRoundedRectangle(0, 0, 16, 16, 3);
  dc.SetTextForeground(*wxWHITE);
  dc.SetFont(wxFont(wxFontInfo(text.length() > 1 ? 6 : 8).Bold().Family(wxFONTFAMILY_SWISS)));
  dc.DrawLabel(text, wxRect(0, 0, 16, 16), wxALIGN_CENTER);
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

}  // namespace

wxBitmap ToolbarBitmap(int command) {
  const wxSize size(16, 16);
  const wxColour window(40, 100, 180), view(60, 140, 60);
  switch (command) {
    case cmd::FileNew: return wxArtProvider::GetBitmap(wxART_NEW, wxART_TOOLBAR, size);
    case cmd::FileOpen: return wxArtProvider::GetBitmap(wxART_FILE_OPEN, wxART_TOOLBAR, size);
    case cmd::FileSave: return wxArtProvider::GetBitmap(wxART_FILE_SAVE, wxART_TOOLBAR, size);
    case cmd::EditUndo: return wxArtProvider::GetBitmap(wxART_UNDO, wxART_TOOLBAR, size);
    case cmd::EditRedo: return wxArtProvider::GetBitmap(wxART_REDO, wxART_TOOLBAR, size);
    case cmd::EditCopyImage: return wxArtProvider::GetBitmap(wxART_COPY, wxART_TOOLBAR, size);
    case cmd::HelpTopic: return wxArtProvider::GetBitmap(wxART_HELP, wxART_TOOLBAR, size);
    case cmd::HelpHome: return wxArtProvider::GetBitmap(wxART_GO_HOME, wxART_TOOLBAR, size);
    case cmd::ExportButtonImage: return LetterTile("Ex", wxColour(180, 90, 30));
    case cmd::ViewIncreasedSize: return LetterTile("4x", view);
    case cmd::ViewActualSize: return LetterTile("1x", view);
    case cmd::ViewTemplateLibrary: return LetterTile("Lb", view);
    case cmd::WindowText: return LetterTile("T", window);
    case cmd::WindowImage: return LetterTile("I", window);
    case cmd::WindowTexture: return LetterTile("X", window);
    case cmd::WindowLight: return LetterTile("L", window);
    case cmd::WindowMaterial: return LetterTile("M", window);
    case cmd::WindowShadow: return LetterTile("H", window);
    case cmd::WindowBorders: return LetterTile("B", window);
    case cmd::WindowShape: return LetterTile("S", window);
    case cmd::WindowDeformation: return LetterTile("D", window);
    default: return wxBitmap();
  }
}

}  // namespace btnforge

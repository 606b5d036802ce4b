// The previews' background: a light grey face framed by two etched edges; the export preview
// also lays a checkerboard of 8-pixel squares under its centred movie.
#pragma once

#include <wx/gdicmn.h>

class wxDC;

namespace barsmith {

void PaintPreviewFrame(wxDC& dc, const wxSize& client, bool checkerboard);

}  // namespace barsmith

/*
 * Keeps one encoded PNG in memory for the clipboard; an empty buffer stands for having no picture.
 */
#include "btnforge/ui/png_picture_data.h"

#include <wx/mstream.h>

#include <cstring>

namespace btnforge {

bool PngPictureData::SetPicture(const wxImage& image) {
  // Cleared first, so a failed encoding leaves nothing of the previous picture behind.
  png_.clear();
  if (!image.IsOk()) return false;
  wxImage copy = image;  // shares the pixels; only the options are its own
  copy.SetOption(wxIMAGE_OPTION_PNG_COMPRESSION_LEVEL, 1);
  wxMemoryOutputStream out;
  if (!copy.SaveFile(out, wxBITMAP_TYPE_PNG)) return false;
  png_.resize(out.GetSize());
  out.CopyTo(png_.data(), png_.size());
  return !png_.empty();
}

// The caller provides at least GetDataSize() bytes, as the whole PNG is copied.
bool PngPictureData::GetDataHere(void* buffer) const {
  if (png_.empty()) return false;
  std::memcpy(buffer, png_.data(), png_.size());
  return true;
}

bool PngPictureData::SetData(size_t len, const void* buffer) {
  const auto* bytes = static_cast<const unsigned char*>(buffer);
  png_.assign(bytes, bytes + len);
  return true;
}

}  // namespace btnforge

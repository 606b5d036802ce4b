#pragma once
// A picture for the clipboard as a PNG (the desktop's bitmap format here), compressed lightly
// so that copying a large picture stays quick; readers decode it whatever the level.
#include <wx/dataobj.h>
#include <wx/image.h>

#include <vector>

namespace btnforge {

class PngPictureData : public wxDataObjectSimple {
 public:
  PngPictureData() : wxDataObjectSimple(wxDataFormat(wxDF_BITMAP)) {}
  // False, and no data, when the picture cannot be encoded.
  bool SetPicture(const wxImage& image);

  size_t GetDataSize() const override { return png_.size(); }
  bool GetDataHere(void* buffer) const override;
  bool SetData(size_t len, const void* buffer) override;

 private:
  std::vector<unsigned char> png_;
};

}  // namespace btnforge

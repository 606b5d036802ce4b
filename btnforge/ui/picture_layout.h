#pragma once

namespace btnforge {

// Top-left corner of a picture of w x h centred in a client area of cw x ch. Negative when
// the picture is larger than the area, so its middle part shows.
inline void CentredOrigin(int w, int h, int cw, int ch, int& x, int& y) {
  x = (cw - w) / 2;
  y = (ch - h) / 2;
}

}  // namespace btnforge

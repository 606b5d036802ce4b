#pragma once
#include <string>

namespace btnforge {

// The 15 export and display settings the main frame owns and keeps in the profile section
// "VnbOpt"; the fields are named after their profile keys.
struct ExportDisplaySettings {
  int jpg_q = 90;     // JPEG quality
  int gif_c = 0;      // GIF colours: 0 = 256, 1 = 128, 2 = 64, 3 = 32
  int gif_dif = 1;    // error diffusion for GIF, 8-bit PNG and ICO
  int gif_tran = 0;   // GIF transparency
  int png_bit = 1;    // 0: 8-bit palette, 1: 24-bit, 2: 32-bit with alpha
  std::string exp_f;  // folder of the last export (UTF-8 path)
  int exp_t = 2;      // filter index 1..6 of the last export
  int dis_tf = 0;     // applying a template changes the text font
  int dis_ts = 1;     // ... the text size
  int dis_fs = 1;     // ... the font style
  int dis_fc = 1;     // ... the font colour
  int dis_b = 0;      // ... the background colour
  int dis_dt = 0;     // ... the button text and navbar labels
  int dis_d = 2;      // dither choice of the Display page
  int dis_tm = 0;     // display text margins
};

}  // namespace btnforge

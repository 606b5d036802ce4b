#include "barsmith/movie/text_bitmap.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "barsmith/movie/color_index.h"
#include "common/cp1252.h"

namespace barsmith {

namespace {

// Code points of a label: UTF-8, with every byte that does not start a valid sequence read as
// Windows-1252.
std::u32string DecodeLabel(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = n > 1 && i + n <= s.size();
    for (int k = 1; ok && k < n; ++k) {
      unsigned char d = static_cast<unsigned char>(s[i + k]);
      ok = (d & 0xC0) == 0x80;
      cp = (cp << 6) | (d & 0x3F);
    }
    static const char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (n == 1) {
      out.push_back(cp);
      i += 1;
    } else if (ok && cp >= kMin[n] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF)) {
      out.push_back(cp);
      i += n;
    } else {
      out.push_back(wg::Cp1252ToCodePoint(c));
      i += 1;
    }
  }
  return out;
}

// One face as fontconfig matched it, with the synthetic styles the match asks for.
struct Face {
  FT_Face face = nullptr;
  bool embolden = false;
  bool oblique = false;
};

// The process-wide FreeType library and the faces opened so far.
class FontCache {
 public:
  ~FontCache() {
    for (auto& [key, f] : faces_)
      if (f.face) FT_Done_Face(f.face);
    if (lib_) FT_Done_FreeType(lib_);
  }

  std::mutex mutex;

  Face* Get(const std::string& family, bool bold, bool italic) {
    auto key = std::make_tuple(family, bold, italic);
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second.face ? &it->second : nullptr;
    Face& f = faces_[key];
    if (!lib_ && FT_Init_FreeType(&lib_) != 0) lib_ = nullptr;
    if (!lib_) return nullptr;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return nullptr;
    if (!family.empty())
      FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* font = FcFontMatch(nullptr, pattern, &result)) {
      FcChar8* file = nullptr;
      int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
      FcPatternGetInteger(font, FC_INDEX, 0, &index);
      FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
      FcPatternGetInteger(font, FC_SLANT, 0, &slant);
      if (FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch && file &&
          FT_New_Face(lib_, reinterpret_cast<const char*>(file), index, &f.face) != 0) {
        f.face = nullptr;
      }
      f.embolden = bold && weight < FC_WEIGHT_DEMIBOLD;
      f.oblique = italic && slant == FC_SLANT_ROMAN;
      FcPatternDestroy(font);
    }
    FcPatternDestroy(pattern);
    return f.face ? &f : nullptr;
  }

 private:
  FT_Library lib_ = nullptr;
  std::map<std::tuple<std::string, bool, bool>, Face> faces_;
};

FontCache& Fonts() {
  static FontCache cache;
  return cache;
}

int Round26_6(FT_Pos v) { return static_cast<int>((v + 32) >> 6); }

bool LoadGlyph(const Face& f, char32_t cp) {
  FT_UInt index = FT_Get_Char_Index(f.face, cp);
  if (FT_Load_Glyph(f.face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return false;
  if (f.embolden) FT_GlyphSlot_Embolden(f.face->glyph);
  if (f.oblique) FT_GlyphSlot_Oblique(f.face->glyph);
  return true;
}

}  // namespace

TextBitmap TextBitmapFromCoverage(const uint8_t* coverage, int w4, int h4, const wg::HslColor& color) {
  TextBitmap b;
  b.width = w4 / 4;
  b.height = h4 / 4;
  b.pixels.assign(static_cast<size_t>(b.width) * b.height * 4, 0);
  Rgb255 c = HSL2RGB255(color);
  const int r = static_cast<int>(c.r), g = static_cast<int>(c.g), bl = static_cast<int>(c.b);
  for (int y = 0; y < b.height; ++y) {
    for (int x = 0; x < b.width; ++x) {
      int sum = 0;
      for (int j = 0; j < 4; ++j) {
        const uint8_t* row = coverage + static_cast<size_t>(4 * y + j) * w4 + 4 * x;
        sum += row[0] + row[1] + row[2] + row[3];
      }
      int a = sum >> 4;
      uint8_t* p = &b.pixels[(static_cast<size_t>(y) * b.width + x) * 4];
      p[0] = static_cast<uint8_t>(a);
      p[1] = static_cast<uint8_t>(r * a / 255);
      p[2] = static_cast<uint8_t>(g * a / 255);
      p[3] = static_cast<uint8_t>(a * bl / 255);
    }
  }
  return b;
}

TextBitmap RenderTextBitmap(std::string_view text, std::string_view face, int size, int style,
                            const wg::HslColor& color) {
  const bool italic = style == 1 || style == 3;
  const bool bold = style == 2 || style == 3;
  const int em = (size * 4 * 96 + 36) / 72;  // four times the point size at 96 dpi
  std::u32string cps = DecodeLabel(text);

  FontCache& fonts = Fonts();
  std::lock_guard<std::mutex> lock(fonts.mutex);
  Face* f = fonts.Get(std::string(face), bold, italic);
  int ascent = 0, descent = 0, cx = 0;
  std::vector<int> advances(cps.size(), 0);
  if (f && FT_Set_Pixel_Sizes(f->face, 0, static_cast<FT_UInt>(std::max(em, 1))) == 0) {
    const FT_Size_Metrics& m = f->face->size->metrics;
    const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(f->face, FT_SFNT_OS2));
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
      ascent = Round26_6(FT_MulFix(os2->usWinAscent, m.y_scale));
      descent = Round26_6(FT_MulFix(os2->usWinDescent, m.y_scale));
    } else {
      ascent = Round26_6(m.ascender);
      descent = Round26_6(-m.descender);
    }
    for (size_t i = 0; i < cps.size(); ++i) {
      if (LoadGlyph(*f, cps[i])) advances[i] = Round26_6(f->face->glyph->advance.x);
      cx += advances[i];
    }
  } else {
    f = nullptr;
  }
  const int cy = std::max(ascent + descent, 0);
  const int w4 = std::min(TextCanvasSide(cx), 4 * kMaxTextBitmapWidth);
  const int h4 = TextCanvasSide(cy);
  std::vector<uint8_t> coverage(static_cast<size_t>(w4) * h4, 0);
  if (f) {
    int pen = (w4 - cx) / 2;
    const int baseline = (h4 - cy) / 2 + ascent;
    for (size_t i = 0; i < cps.size() && pen < w4; ++i) {
      if (LoadGlyph(*f, cps[i]) && FT_Render_Glyph(f->face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
        const FT_Bitmap& bm = f->face->glyph->bitmap;
        const int left = pen + f->face->glyph->bitmap_left;
        const int top = baseline - f->face->glyph->bitmap_top;
        const int pitch = bm.pitch < 0 ? -bm.pitch : bm.pitch;
        for (int r = 0; r < static_cast<int>(bm.rows) && bm.pixel_mode == FT_PIXEL_MODE_GRAY; ++r) {
          const int y = top + r;
          if (y < 0 || y >= h4) continue;
          const uint8_t* src = bm.buffer + static_cast<size_t>(bm.pitch < 0 ? bm.rows - 1 - r : r) * pitch;
          uint8_t* dst = &coverage[static_cast<size_t>(y) * w4];
          for (int c = std::max(0, -left); c < static_cast<int>(bm.width) && left + c < w4; ++c)
            dst[left + c] = std::max(dst[left + c], src[c]);
        }
      }
      pen += advances[i];
    }
  }
  return TextBitmapFromCoverage(coverage.data(), w4, h4, color);
}

}  // namespace barsmith

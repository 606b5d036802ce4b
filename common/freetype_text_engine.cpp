/*
 * Turns a font request into a face that measures and draws lines of text. OpenFace gets a font
 * file from FindMatch and an open FreeType face from Load, then adds a pixel size of its own and
 * hands all of it to a FreeTypeFace. Requests that lead to the same file share one FT_Face, whose
 * active size and transform stay as the last user left them, so a FreeTypeFace sets its own before
 * it loads glyphs. Shared pointers keep the FreeType library and the face open while a
 * FreeTypeFace exists, even after the engine is gone.
 */
#include "common/freetype_text_engine.h"

#include <fontconfig/fontconfig.h>

#include <cctype>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SIZES_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <unordered_map>

#include "common/cp1252.h"

namespace wg {

struct FreeTypeTextEngine::Match {
  std::string file;
  int index = 0;
  bool embolden = false;
  bool slanted = false;  // fontconfig's slant matrix applies
  // 16.16 fixed point, where 0x10000 is 1.0; this is the identity.
  FT_Matrix matrix{0x10000, 0, 0, 0x10000};
};

struct FreeTypeTextEngine::Library {
  // Null when FreeType could not start; Load then opens nothing.
  FT_Library lib = nullptr;
  ~Library() {
    if (lib) FT_Done_FreeType(lib);
  }
};

struct FreeTypeTextEngine::LoadedFace {
  std::shared_ptr<Library> library;  // outlives the face
  FT_Face face = nullptr;
  bool symbol = false;  // only a symbol character map: Windows-1252 bytes map to U+F000 + byte
  // The body runs before the members are destroyed, so the face is closed while the library is
  // still held.
  ~LoadedFace() {
    if (face) FT_Done_Face(face);
  }
};

namespace {

// Rounds 26.6 fixed point to whole pixels, halves upwards: 96 is 1.5 pixels and gives (96 + 32) >>
// 6 = 2.
int Round26_6(FT_Pos v) { return static_cast<int>((v + 32) >> 6); }

class FreeTypeFace : public TextFace {
 public:
  // Takes ownership of size. The matrix is copied, so it need not outlive the call; keep must hold
  // face open.
  FreeTypeFace(std::shared_ptr<void> keep, FT_Face face, FT_Size size, bool symbol,
               bool greyscale, bool embolden, const FT_Matrix* matrix)
      : keep_(std::move(keep)),
        face_(face),
        size_(size),
        symbol_(symbol),
        greyscale_(greyscale),
        embolden_(embolden) {
    if (matrix) {
      matrix_ = *matrix;
      hasMatrix_ = true;
    }
    advances_.fill(-1);
    // The metrics read next belong to the face's active size, so this object's size must be made
    // active first.
    Activate();
    const FT_Size_Metrics& m = face_->size->metrics;
    const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
    // FreeType marks a missing OS/2 table with version 0xFFFF. The Windows ascent and descent are
    // in font units, which y_scale turns into 26.6 pixels.
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
      ascent_ = Round26_6(FT_MulFix(os2->usWinAscent, m.y_scale));
      descent_ = Round26_6(FT_MulFix(os2->usWinDescent, m.y_scale));
    } else {
      // Without usable Windows metrics, FreeType's own are rounded up to whole pixels. The
      // descender is negative below the baseline, so -170 becomes (170 + 63) >> 6 = 3.
      ascent_ = static_cast<int>((m.ascender + 63) >> 6);
      descent_ = static_cast<int>((-m.descender + 63) >> 6);
    }
    ascent_ = std::max(ascent_, 0);
    descent_ = std::max(descent_, 0);
  }

  // Runs before keep_ is released, because the size belongs to a face that must still be open.
  ~FreeTypeFace() override { FT_Done_Size(size_); }

  int LineHeight() override { return ascent_ + descent_; }

  // Adds up advances that are already rounded one by one, without kerning, so a line is as wide as
  // the sum of its pieces.
  int LineWidth(std::u32string_view line) override {
    int width = 0;
    for (char32_t cp : line) width += Advance(cp);
    return width;
  }

  // Takes y as the top of the line and adds to a mask of width bytes per row, which the caller
  // must have cleared. The pen moves by the same rounded advances that LineWidth adds up, so
  // measured and drawn widths agree.
  void DrawLine(std::u32string_view line, int x, int y, uint8_t* mask, int width,
                int height) override {
    Activate();
    const int baseline = y + ascent_;
    int pen = x;
    for (char32_t cp : line) {
      // A glyph that can't be loaded takes no space, just as Advance counts it as 0.
      if (!LoadGlyph(cp)) {
        continue;
      }
      FT_GlyphSlot slot = face_->glyph;
      const int advance = Round26_6(slot->advance.x);
      CachedAdvance(cp) = advance;
      // If rendering fails, the pen still moves on. bitmap_top counts upwards from the baseline,
      // hence the subtraction.
      if (FT_Render_Glyph(slot, greyscale_ ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) == 0) {
        Blit(slot->bitmap, pen + slot->bitmap_left, baseline - slot->bitmap_top, mask, width,
             height);
      }
      pen += advance;
    }
  }

 private:
  // Needed before glyphs are loaded, since another object on the same FT_Face may have been used
  // in between. A null matrix clears a slant that one may have left.
  void Activate() {
    FT_Activate_Size(size_);
    FT_Set_Transform(face_, hasMatrix_ ? &matrix_ : nullptr, nullptr);
  }

  // The character code of a code point in the face's character map. Symbol faces are indexed
  // by the Windows-1252 byte of the character at U+F000 + byte.
  FT_ULong CharCode(char32_t cp) const {
    if (!symbol_) return cp;
    const int byte = UnicodeToCp1252(cp);
    // For example "A" is byte 0x41 and becomes 0xF041. A character outside Windows-1252 is looked
    // up by its own code.
    return byte < 0 ? cp : 0xF000 + static_cast<FT_ULong>(byte);
  }

  bool LoadGlyph(char32_t cp) {
    // A character the face lacks gives index 0, so the missing-glyph shape is loaded instead of
    // failing.
    const FT_UInt index = FT_Get_Char_Index(face_, CharCode(cp));
    // Hinting must suit the render mode used in DrawLine. Leaving out embedded bitmaps yields
    // outlines, which the transform can act on.
    const FT_Int32 flags =
        (greyscale_ ? FT_LOAD_DEFAULT : FT_LOAD_TARGET_MONO) | FT_LOAD_NO_BITMAP;
    if (FT_Load_Glyph(face_, index, flags) != 0) return false;
    // Emboldening also widens the advance, so measuring and drawing both have to load through this
    // method.
    if (embolden_) FT_GlyphSlot_Embolden(face_->glyph);
    return true;
  }

  // Gives the cache cell itself, for the caller to fill; -1 means not measured yet. Codes below
  // 256 use the array, others the map.
  int& CachedAdvance(char32_t cp) {
    if (cp < advances_.size()) return advances_[cp];
    return otherAdvances_.try_emplace(cp, -1).first->second;
  }

  int Advance(char32_t cp) {
    int& advance = CachedAdvance(cp);
    if (advance < 0) {
      Activate();
      advance = LoadGlyph(cp) ? Round26_6(face_->glyph->advance.x) : 0;
    }
    return advance;
  }

  // Black-and-white bitmaps cover 255 where set; greyscale ones are taken as they are, or
  // as 255 from half coverage up when the engine draws in black and white.
  void Blit(const FT_Bitmap& bm, int left, int top, uint8_t* mask, int width,
            int height) const {
    if (bm.pixel_mode != FT_PIXEL_MODE_MONO && bm.pixel_mode != FT_PIXEL_MODE_GRAY) return;
    const int rows = static_cast<int>(bm.rows), cols = static_cast<int>(bm.width);
    const int pitch = bm.pitch < 0 ? -bm.pitch : bm.pitch;
    for (int r = 0; r < rows; ++r) {
      const int y = top + r;
      if (y < 0 || y >= height) continue;
      // With a negative pitch the rows are taken from the last one stored to the first.
      const unsigned char* src = bm.buffer + size_t(bm.pitch < 0 ? rows - 1 - r : r) * pitch;
      uint8_t* dst = mask + size_t(y) * width;
      // Clips columns to the mask. With left -3, 10 columns and width 5, columns 3 to 7 land on 0
      // to 4.
      const int c0 = std::max(0, -left), c1 = std::min(cols, width - left);
      for (int c = c0; c < c1; ++c) {
        uint8_t v;
        // Eight pixels share a byte, the leftmost in the highest bit: column 10 is bit 0x20 of
        // byte 1.
        if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
          v = (src[c >> 3] & (0x80 >> (c & 7))) ? 255 : 0;
        else
          v = greyscale_ ? src[c] : src[c] >= 128 ? 255 : 0;
        // Where glyphs overlap, the stronger coverage stays.
        dst[left + c] = std::max(dst[left + c], v);
      }
    }
  }

  // Holds the LoadedFace, and through it the library.
  std::shared_ptr<void> keep_;
  FT_Face face_;
  FT_Size size_;
  bool symbol_;
  bool greyscale_;
  bool embolden_;
  bool hasMatrix_ = false;
  FT_Matrix matrix_{};
  int ascent_ = 0;
  int descent_ = 0;
  std::array<int, 256> advances_;  // -1 until known
  std::unordered_map<char32_t, int> otherAdvances_;
};

}  // namespace

FreeTypeTextEngine::FreeTypeTextEngine(GlyphOptions options)
    : options_(options), library_(std::make_shared<Library>()) {
  if (FT_Init_FreeType(&library_->lib) != 0) library_->lib = nullptr;
}

FreeTypeTextEngine::~FreeTypeTextEngine() = default;

// Remembers the answer for each face name and style, including a failed match. The pixel size is
// not part of the key because only scalable fonts are asked for. The returned reference stays
// valid as the cache grows, since map entries don't move.
const std::optional<FreeTypeTextEngine::Match>& FreeTypeTextEngine::FindMatch(
    const FontRequest& request) {
  const auto key = std::make_tuple(request.face, request.bold, request.italic);
  auto it = matches_.find(key);
  if (it != matches_.end()) return it->second;

  std::optional<Match> found;
  if (FcPattern* pattern = FcPatternCreate()) {
    if (!request.face.empty()) {
      FcPatternAddString(pattern, FC_FAMILY,
                         reinterpret_cast<const FcChar8*>(request.face.c_str()));
    }
    FcPatternAddInteger(pattern, FC_WEIGHT, request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Both substitutions must come before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* font = FcFontMatch(nullptr, pattern, &result)) {
      FcChar8* file = nullptr;
      if (FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch && file) {
        Match m;
        // The string belongs to the font pattern, so it is copied before that is destroyed.
        m.file = reinterpret_cast<const char*>(file);
        int index = 0;
        if (FcPatternGetInteger(font, FC_INDEX, 0, &index) == FcResultMatch) m.index = index;
        FcBool embolden = FcFalse;
        if (FcPatternGetBool(font, FC_EMBOLDEN, 0, &embolden) == FcResultMatch)
          m.embolden = embolden == FcTrue;
        FcMatrix* fm = nullptr;
        if (FcPatternGetMatrix(font, FC_MATRIX, 0, &fm) == FcResultMatch && fm) {
          // Converts fontconfig's doubles to 16.16: a slant of 0.2 becomes 13107.
          m.matrix = FT_Matrix{static_cast<FT_Fixed>(fm->xx * 0x10000),
                               static_cast<FT_Fixed>(fm->xy * 0x10000),
                               static_cast<FT_Fixed>(fm->yx * 0x10000),
                               static_cast<FT_Fixed>(fm->yy * 0x10000)};
          m.slanted = m.matrix.xx != 0x10000 || m.matrix.xy != 0 || m.matrix.yx != 0 ||
                      m.matrix.yy != 0x10000;
        }
        found = std::move(m);
      }
      FcPatternDestroy(font);
    }
    FcPatternDestroy(pattern);
  }
  return matches_.emplace(key, std::move(found)).first->second;
}

std::shared_ptr<FreeTypeTextEngine::LoadedFace> FreeTypeTextEngine::Load(const Match& match) {
  const auto key = std::make_pair(match.file, match.index);
  auto it = faces_.find(key);
  if (it != faces_.end()) return it->second;

  std::shared_ptr<LoadedFace> loaded;
  FT_Face face = nullptr;
  if (library_->lib && FT_New_Face(library_->lib, match.file.c_str(), match.index, &face) == 0) {
    loaded = std::make_shared<LoadedFace>();
    loaded->library = library_;
    loaded->face = face;
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0)
      loaded->symbol = FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL) == 0;
  }
  // A failed open is stored as null too, so the file is not tried again.
  faces_.emplace(key, loaded);
  return loaded;
}

std::unique_ptr<TextFace> FreeTypeTextEngine::OpenFace(const FontRequest& request) {
  const std::optional<Match>& match = FindMatch(request);
  if (!match) return nullptr;
  std::shared_ptr<LoadedFace> loaded = Load(*match);
  if (!loaded) return nullptr;
  // A size object of its own lets several pixel sizes share one FT_Face.
  FT_Size size = nullptr;
  if (FT_New_Size(loaded->face, &size) != 0) return nullptr;
  // FT_Set_Pixel_Sizes changes the active size, so without this it would resize another object's.
  FT_Activate_Size(size);
  // A width of 0 means the same as the height. Requests below one pixel are raised to 1.
  if (FT_Set_Pixel_Sizes(loaded->face, 0, static_cast<FT_UInt>(std::max(request.pixelSize, 1))) !=
      0) {
    FT_Done_Size(size);
    return nullptr;
  }
  return std::make_unique<FreeTypeFace>(loaded, loaded->face, size, loaded->symbol,
                                        options_.greyscale, match->embolden,
                                        match->slanted ? &match->matrix : nullptr);
}

std::string FreeTypeTextEngine::MatchedFile(const FontRequest& request) {
  const std::optional<Match>& match = FindMatch(request);
  return match ? match->file : std::string();
}

std::vector<std::string> FreeTypeTextEngine::ScalableFamilies() {
  std::vector<std::string> names;
  FcPattern* pattern = FcPatternBuild(nullptr, FC_SCALABLE, FcTypeBool, FcTrue, nullptr);
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* set = pattern && objects ? FcFontList(nullptr, pattern, objects) : nullptr;
  auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  // The lower-case key both sorts the names and drops repeats that differ only in case; the first
  // spelling met is kept.
  std::map<std::string, std::string> byLower;
  for (int i = 0; set && i < set->nfont; ++i) {
    FcChar8* family = nullptr;
    // A font may name its family in several languages; the first name is the one it is known by.
    if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch && family && *family) {
      const std::string name(reinterpret_cast<const char*>(family));
      byLower.emplace(lower(name), name);
    }
  }
  if (set) FcFontSetDestroy(set);
  if (objects) FcObjectSetDestroy(objects);
  if (pattern) FcPatternDestroy(pattern);
  for (auto& [key, name] : byLower) names.push_back(std::move(name));
  return names;
}

}  // namespace wg

/*
 * Runs the engine on installed fonts and checks which files it picks, whether drawn text stays
 * within its measured size, how black-and-white and greyscale coverage differ, and how the family
 * list is ordered. The results depend on the machine, which must have Liberation Sans and DejaVu
 * Sans. Each test makes its own engine, so no cached face carries over.
 */
#include "common/freetype_text_engine.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/cp1252.h"

using namespace wg;

// Smoke tests with the fonts the install script brings (fonts-liberation, fonts-dejavu-core).

TEST(FreeTypeTextEngine, MatchesFamilyAndStyleAndFallsBackForUnknownFaces) {
  FreeTypeTextEngine engine;
  // The second argument selects the style: 0 is regular, 1 italic and 2 bold.
  const std::string regular = engine.MatchedFile(FontRequestForStyle("Liberation Sans", 0, 13));
  const std::string bold = engine.MatchedFile(FontRequestForStyle("Liberation Sans", 2, 13));
  const std::string italic = engine.MatchedFile(FontRequestForStyle("Liberation Sans", 1, 13));
  EXPECT_NE(regular.find("LiberationSans-Regular"), std::string::npos) << regular;
  EXPECT_NE(bold.find("LiberationSans-Bold"), std::string::npos) << bold;
  EXPECT_NE(italic.find("LiberationSans-Italic"), std::string::npos) << italic;

  // A face that is not installed is replaced by what fontconfig offers.
  const FontRequest missing = FontRequestForStyle("Qwzx Not Installed", 0, 13);
  EXPECT_FALSE(engine.MatchedFile(missing).empty());
  EXPECT_NE(engine.OpenFace(missing), nullptr);
}

TEST(FreeTypeTextEngine, MeasuresAndDrawsWithTheSameFace) {
  FreeTypeTextEngine engine;
  auto face = engine.OpenFace(FontRequestForStyle("Liberation Sans", 0, 13));
  ASSERT_NE(face, nullptr);
  // Windows metrics of the face at 13 px: ascent 12 + descent 3.
  EXPECT_EQ(face->LineHeight(), 15);
  const int width = face->LineWidth(U"Hello");
  // Loose bounds leave room for small differences in hinting.
  EXPECT_GT(width, 20);
  EXPECT_LT(width, 45);
  EXPECT_EQ(face->LineWidth(U""), 0);
  // Holds exactly because every advance is rounded on its own and no kerning is applied.
  EXPECT_EQ(face->LineWidth(U"Hello Hello"), 2 * width + face->LineWidth(U" "));

  // Leaves three pixels free on each side, so ink outside the measured box shows up in the check
  // below.
  const int w = width + 6, h = face->LineHeight() + 6;
  std::vector<uint8_t> mask(size_t(w) * h, 0);
  face->DrawLine(U"Hello", 3, 3, mask.data(), w, h);
  int ink = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint8_t v = mask[size_t(y) * w + x];
      // A default engine draws in black and white, so no value in between may appear.
      EXPECT_TRUE(v == 0 || v == 255);
      if (v) {
        ++ink;
        EXPECT_TRUE(x >= 3 && x < w - 3 && y >= 3 && y < h - 3) << x << "," << y;
      }
    }
  EXPECT_GT(ink, 40);

  // Drawing partly outside the mask clips instead of writing past it.
  face->DrawLine(U"Hello", -10, -8, mask.data(), w, h);
  // Starting four pixels from the right and bottom edges makes the glyphs cross those two as well;
  // the call before crosses the left and top.
  face->DrawLine(U"Hello", w - 4, h - 4, mask.data(), w, h);
}

TEST(FreeTypeTextEngine, BoldIsWiderAndWindows1252BytesHaveGlyphs) {
  FreeTypeTextEngine engine;
  auto regular = engine.OpenFace(FontRequestForStyle("DejaVu Sans", 0, 40));
  auto bold = engine.OpenFace(FontRequestForStyle("DejaVu Sans", 2, 40));
  ASSERT_TRUE(regular && bold);
  EXPECT_GT(bold->LineWidth(U"Button"), regular->LineWidth(U"Button"));

  // The euro sign (0x80) and e acute (0xE9) come from the face, not as missing-glyph boxes.
  const int euro = regular->LineWidth(Cp1252ToCodePoints("\x80"));
  const int eacute = regular->LineWidth(Cp1252ToCodePoints("\xE9"));
  EXPECT_GT(euro, 0);
  // The accent does not change the advance in this face, so a different width would point to
  // another glyph.
  EXPECT_EQ(eacute, regular->LineWidth(U"e"));
}

TEST(FreeTypeTextEngine, GreyscaleGlyphsKeepTheirEdgeCoverage) {
  // The true turns on greyscale drawing.
  FreeTypeTextEngine engine(GlyphOptions{true});
  auto face = engine.OpenFace(FontRequestForStyle("Liberation Sans", 0, 52));
  ASSERT_NE(face, nullptr);
  const int w = face->LineWidth(U"Soft"), h = face->LineHeight();
  std::vector<uint8_t> mask(size_t(w) * h, 0);
  face->DrawLine(U"Soft", 0, 0, mask.data(), w, h);
  // Strokes at 52 pixels are thick enough to have fully covered pixels inside and partly covered
  // ones along their edges.
  int full = 0, partial = 0;
  for (uint8_t v : mask) {
    full += v == 255;
    partial += v > 0 && v < 255;
  }
  EXPECT_GT(full, 100);
  EXPECT_GT(partial, 20);
}

namespace wg {
namespace {
TEST(FreeTypeTextEngine, ScalableFamiliesAreListedOnceEachInOrder) {
  FreeTypeTextEngine engine;
  const std::vector<std::string> families = engine.ScalableFamilies();
  EXPECT_NE(std::find(families.begin(), families.end(), "DejaVu Sans"), families.end());
  EXPECT_NE(std::find(families.begin(), families.end(), "Liberation Sans"), families.end());
  // A strict comparison of neighbours proves both the order and that no name occurs twice.
  for (size_t i = 1; i < families.size(); ++i) {
    std::string a = families[i - 1], b = families[i];
    for (char& c : a) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : b) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_LT(a, b) << "sorted and each once, case ignored";
  }
}
}  // namespace
}  // namespace wg

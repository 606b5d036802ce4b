#include "btnforge/images/image_formats.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "btnforge/images/image_export.h"
#include "btnforge/images/test_support.h"

namespace bf {
namespace {

using testing_support::ScratchDir;

// Each row's writer makes its own kind of file, its reader takes it back, and its extensions
// lead back to the row: a row pairing one format's name with another's codec fails here.
TEST(ImageFormats, EveryRowWritesItsOwnKindAndReadsItBack) {
  const struct {
    ImageType type;
    std::string magic;  // the file's first bytes
  } kinds[] = {{ImageType::Bmp, "BM"},
               {ImageType::Gif, "GIF89a"},
               {ImageType::Jpeg, "\xFF\xD8\xFF"},
               {ImageType::Png, "\x89PNG"},
               {ImageType::Ico, std::string("\0\0\1\0", 4)},
               {ImageType::Tiff, "II*"},
               {ImageType::Tga, ""}};
  ScratchDir dir;
  RasterImage grey(9, 5, 8, ImageType::Bmp);
  grey.MakeGreyRamp();
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 9; ++x) grey.PutIndex(x, y, 20 * x + 7 * y);
  const std::vector<uint8_t> want = grey.ToRgba();
  for (const auto& k : kinds) {
    const ImageFormat* f = FindImageFormat(k.type);
    ASSERT_TRUE(f && f->read && f->write) << static_cast<int>(k.type);
    const std::string path = dir.File("a." + std::string(f->extensions[0]));
    RasterImage out = grey;
    ASSERT_TRUE(out.Save(path, k.type)) << path << ": " << out.ErrorText();
    const std::vector<uint8_t> bytes = testing_support::ReadBytes(path);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + static_cast<long>(k.magic.size())), k.magic) << path;
    for (std::string_view ext : f->extensions) {
      if (ext.empty()) continue;
      std::string upper(ext);
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      EXPECT_EQ(FormatOfFileName("dir/b." + upper), f) << ext;
    }
    RasterImage in(k.type);
    ASSERT_TRUE(in.Load(path, k.type)) << path << ": " << in.ErrorText();
    const std::vector<uint8_t> got = in.ToRgba();
    ASSERT_EQ(got.size(), want.size()) << path;
    const int tolerance = k.type == ImageType::Jpeg ? 6 : 0;
    for (size_t i = 0; i < got.size(); ++i) ASSERT_LE(std::abs(got[i] - want[i]), tolerance) << path << " byte " << i;
  }
  // Read only, and not a format at all.
  EXPECT_EQ(FormatOfFileName("c.pcx")->type, ImageType::Pcx);
  EXPECT_EQ(FindImageFormat(ImageType::Pcx)->write, nullptr);
  EXPECT_EQ(FindImageFormat(static_cast<ImageType>(8)), nullptr);
  for (const char* none : {"c.webp", "c", "c.png/d", "c."}) EXPECT_EQ(FormatOfFileName(none), nullptr) << none;
}

TEST(ImageFormats, ExportDialogFiltersInOrder) {
  EXPECT_EQ(ExportFilterList(),
            "PNG (*.png)|*.png|GIF (*.gif)|*.gif|JPEG (*.jpg)|*.jpg|Bitmap (*.bmp)|*.bmp|ICO (*.ico)|*.ico|"
            "TGA (*.tga)|*.tga");
  const char* extension[] = {"png", "png", "gif", "jpg", "bmp", "ico", "tga", "png"};
  for (int i = 0; i <= 7; ++i) EXPECT_EQ(ExportFilterExtension(i), extension[i]) << i;
  // A typed name without extension gets the chosen filter's, which names the same type again.
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(ExportTypeFromPath("x." + ExportFilterExtension(i)),
                                         static_cast<int>(ExportFilterFormat(i)->type)) << i;
}

}  // namespace
}  // namespace bf

// RasterImage: the button program's in-memory picture.
//
// A packed device-independent bitmap in one block (40-byte info header, palette of
// blue-green-red-reserved entries, pixel rows bottom row first, each padded to 4 bytes),
// an optional 8-bit alpha plane in the same row order, and a small information block
// (type, transparency, JPEG quality, resolution, last error text).
//
// Conventions:
// - A colour word is 0x00RRGGBB: blue in the low byte, then green, then red, top byte 0
//   (the byte order of a 24-bit pixel and of a palette entry).
// - Coordinates (x, y) count y in storage order: y = 0 is the bottom row of the picture.
// - 1- and 4-bit images are addressed bit- and nibble-wise (most significant first).
//
// Each file format is a class derived from RasterImage (BmpImage, GifImage, JpegImage,
// PngImage, IcoImage, TiffImage, TgaImage, PcxImage) with Read(FILE*) and/or Write(FILE*);
// Save/Load find them in the format table (image_formats.h). The codecs report failures as ImageCodecError; the
// codec's outer function catches it and stores the text (at most 255 characters).
#pragma once

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bf {

// Format codes, stored in the image. Values outside 0..7 may be passed to Save/Load and
// are refused there.
enum class ImageType : int32_t {
  Bmp = 0,
  Gif = 1,
  Jpeg = 2,
  Png = 3,
  Ico = 4,
  Tiff = 5,
  Tga = 6,
  Pcx = 7,  // read only
};

// Colour kind of the information block.
enum ColorKind : uint8_t {
  kColorKindPalette = 1,
  kColorKindRgb = 2,
  kColorKindRgbAlpha = 4,
};

// The information block: what an image carries besides its header and pixels. Copied,
// moved and reset as one value.
struct ImageInfo {
  ImageType type = ImageType::Bmp;
  uint8_t colorKind = 0;
  std::string errorText;  // the last failure, at most 255 characters
  int transparentIndex = -1;
  uint32_t transparentColor = 0;  // 0x00RRGGBB
  int jpegQuality = 75;
  int frame = 0;  // the frame a reader takes
  int frameCount = 0;
  int frameDelay = 0;
  int dpiX = 72;
  int dpiY = 72;
  uint8_t alphaMax = 255;
  bool paletteAlpha = false;  // the palette's fourth bytes hold alpha
  bool enabled = true;

  bool operator==(const ImageInfo&) const = default;
};

// The 40-byte info header of a DIB, as plain values. In the DIB block and in files it is
// stored little-endian field by field (StoreTo / LoadFrom).
struct BitmapInfoHeader {
  uint32_t size = 40;
  int32_t width = 0;
  int32_t height = 0;  // positive: bottom-up rows
  uint16_t planes = 1;
  uint16_t bitCount = 0;
  uint32_t compression = 0;
  uint32_t sizeImage = 0;
  int32_t xPelsPerMeter = 0;
  int32_t yPelsPerMeter = 0;
  uint32_t clrUsed = 0;       // palette entries used
  uint32_t clrImportant = 0;

  static constexpr size_t kBytes = 40;
  void StoreTo(uint8_t* out) const;
  static BitmapInfoHeader LoadFrom(const uint8_t* in);
};

// Limits every image must respect; readers check them before allocating.
inline constexpr int64_t kMaxImagePixels = int64_t{64} * 1024 * 1024;
inline constexpr int32_t kMaxImageSide = 1 << 20;

// Thrown inside a codec; caught by the codec's outer function, which stores the text.
class ImageCodecError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kUnsupportedOperationText = "Unsupported operation for this format";

class RasterImage {
 public:
  explicit RasterImage(ImageType type = ImageType::Bmp);
  RasterImage(int width, int height, int bits, ImageType type);
  RasterImage(const RasterImage& other) = default;  // deep copy
  RasterImage& operator=(const RasterImage& other) = default;
  RasterImage(RasterImage&& other) noexcept;  // leaves other empty
  RasterImage& operator=(RasterImage&& other) noexcept;
  virtual ~RasterImage();

  // ---- construction and buffers ----
  void InitDefaults(ImageType type);
  // Bit count normalised: < 2 -> 1, <= 4 -> 4, < 9 -> 8, else 24. Rows and palette are
  // zero-filled. Returns the DIB, or null (image empty) when the size is not allowed
  // (width or height < 1, more than kMaxImagePixels) or memory runs out.
  uint8_t* Create(int width, int height, int bits, ImageType type);
  // Copies the information block, creates an image of the same size, bit count and type,
  // then the whole DIB (copyPixels) or only the palette, and the alpha plane (copyAlpha).
  bool CopyFrom(const RasterImage& src, bool copyPixels = true, bool copyAlpha = true);
  // The composite's picture: top row first, 0x00RRGGBB per pixel, and optionally an 8-bit
  // alpha plane, top row first. Makes a 24-bit bottom-up image of type Bmp; with alpha the
  // image gets an alpha plane (colour kind 4). False (image empty) on a bad size.
  bool FromPixels32(const uint32_t* topDown, int width, int height,
                    const uint8_t* alphaTopDown = nullptr);
  // Frees this image's buffers, takes the other's header, information block, DIB and alpha
  // plane, and leaves the other empty.
  void TakeBuffers(RasterImage& other);
  void Clear();  // back to empty, information block kept

  // ---- palette ----
  void SetPalette(const uint8_t* bgr0, int n);          // n 4-byte entries
  void SetPaletteRgb(const uint8_t* rgbTriplets, int n);
  void SetPalettePlanes(const uint8_t* red, const uint8_t* green, const uint8_t* blue, int n);
  void SetPaletteEntry(int index, uint8_t red, uint8_t green, uint8_t blue);
  uint32_t GetPaletteEntry(int index) const;  // 0x00RRGGBB; 0 when out of range
  void MakeGreyRamp();
  bool IsGreyRamp() const;

  // ---- pixels and alpha ----
  int IndexAt(int x, int y) const;
  void PutIndex(int x, int y, int index);
  uint32_t ColorAt(int x, int y) const;
  void PutColor(int x, int y, uint32_t color);
  int NearestIndex(uint32_t color) const;
  uint32_t TransparentColor() const;
  bool AddAlpha();
  void DropAlpha();
  bool CopyAlpha(const RasterImage& other);  // same width and height required
  void PutAlpha(int x, int y, uint8_t a);
  uint8_t AlphaAt(int x, int y) const;
  void FillAlpha(uint8_t value);
  void MirrorAlphaX();

  // ---- transforms ----
  bool MirrorX();
  void SwapIndices(int a, int b);
  void SwapRedBlue(uint8_t* row, int64_t length) const;
  // Expands 16-bit pixels (one row, width pixels) into this 24-bit image's row y; each
  // masked channel is shifted so its top bit becomes bit 7 (a zero mask gives 0).
  void ExpandBitfields(const uint8_t* src16, int y, uint32_t redMask, uint32_t greenMask,
                       uint32_t blueMask);
  // Replaces the image by an indexed one mapped to the first n entries of palette
  // (bgr0 entries), optionally with error diffusion. See reduce_to_palette.cpp.
  bool ReduceToPalette(int bits, int n, bool dither, const uint8_t* palette);
  void SetDpiX(int dpi);
  void SetDpiY(int dpi);

  // Headless form of drawing: RGBA bytes, top row first. Pixels of the transparent index
  // (palette images) or transparent colour (24-bit images with a transparent index set)
  // get alpha 0, others 255; with withAlphaPlane the alpha plane scaled by the alpha
  // maximum is used instead where present. Empty when the image is empty or disabled.
  std::vector<uint8_t> ToRgba(bool withAlphaPlane = false) const;

  // ---- files ----
  // Save writes through a temporary file in the target folder renamed over the target, so
  // a failure never destroys an existing file; the new file gets mode 0666 under the umask.
  // A writer's preconditions are checked before anything is created.
  bool Save(const std::string& path, ImageType type);
  bool SaveToStream(FILE* stream, ImageType type);
  bool Load(const std::string& path, ImageType type);
  bool LoadFromStream(FILE* stream, ImageType type);
  // The reason a writer would refuse this image, checked before any file is opened; empty
  // when the image can be written. (A writer refusing without text gives "-".)
  std::string SavePrecondition(ImageType type) const;

  // ---- accessors ----
  bool HasDib() const { return !dib_.empty(); }
  const BitmapInfoHeader& Header() const { return header_; }
  int Width() const { return header_.width; }
  int Height() const { return header_.height; }
  int Bits() const { return header_.bitCount; }
  int64_t Stride() const { return stride_; }
  int PaletteEntries() const { return paletteEntries_; }  // table size: 2, 16, 256 or 0
  int EntriesUsed() const { return static_cast<int>(header_.clrUsed); }
  void SetEntriesUsed(int n);  // clamped to 0..PaletteEntries()
  bool HasPalette() const { return paletteEntries_ > 0 && HasDib(); }
  uint8_t* Dib() { return dib_.data(); }
  const uint8_t* Dib() const { return dib_.data(); }
  size_t DibSize() const { return dib_.size(); }
  uint8_t* Palette() { return HasDib() ? dib_.data() + BitmapInfoHeader::kBytes : nullptr; }
  const uint8_t* Palette() const {
    return HasDib() ? dib_.data() + BitmapInfoHeader::kBytes : nullptr;
  }
  uint8_t* Pixels() { return HasDib() ? dib_.data() + pixelOffset_ : nullptr; }
  const uint8_t* Pixels() const { return HasDib() ? dib_.data() + pixelOffset_ : nullptr; }
  uint8_t* Row(int y) { return Pixels() + stride_ * y; }  // caller keeps y in range
  const uint8_t* Row(int y) const { return Pixels() + stride_ * y; }
  bool HasAlpha() const { return !alpha_.empty(); }
  uint8_t* AlphaPlane() { return alpha_.empty() ? nullptr : alpha_.data(); }
  const uint8_t* AlphaPlane() const { return alpha_.empty() ? nullptr : alpha_.data(); }
  // Writes the working header into the DIB block.
  void SyncDibHeader();

  const ImageInfo& Info() const { return info_; }
  ImageType Type() const { return info_.type; }
  void SetType(ImageType t) { info_.type = t; }
  uint8_t ColorKind() const { return info_.colorKind; }
  const std::string& ErrorText() const { return info_.errorText; }
  void SetErrorText(std::string_view text);  // keeps at most 255 characters
  int TransparentIndex() const { return info_.transparentIndex; }
  void SetTransparentIndex(int i) { info_.transparentIndex = i; }
  uint32_t StoredTransparentColor() const { return info_.transparentColor; }
  void SetTransparentColor(uint32_t c) { info_.transparentColor = c & 0xFFFFFFu; }
  int JpegQuality() const { return info_.jpegQuality; }
  void SetJpegQuality(int q) { info_.jpegQuality = q < 0 ? 0 : (q > 100 ? 100 : q); }
  int Frame() const { return info_.frame; }
  void SetFrame(int f) { info_.frame = f; }
  int FrameCount() const { return info_.frameCount; }
  void SetFrameCount(int n) { info_.frameCount = n; }
  int FrameDelay() const { return info_.frameDelay; }
  void SetFrameDelay(int d) { info_.frameDelay = d; }
  int DpiX() const { return info_.dpiX; }
  int DpiY() const { return info_.dpiY; }
  uint8_t AlphaMax() const { return info_.alphaMax; }
  void SetAlphaMax(uint8_t a) { info_.alphaMax = a; }
  bool PaletteAlpha() const { return info_.paletteAlpha; }
  void SetPaletteAlpha(bool on) { info_.paletteAlpha = on; }
  bool Enabled() const { return info_.enabled; }
  void SetEnabled(bool on) { info_.enabled = on; }

  // Pixels per metre for a resolution in dots per inch: floor(dpi * 39.37007874015748 + 0.5).
  static int32_t DpiToPelsPerMeter(int dpi);
  // Bytes per row: ((width * bits + 31) / 32) * 4, in 64 bits.
  static int64_t StrideFor(int64_t width, int bits);

 protected:
  bool InsideImage(int x, int y) const {
    return HasDib() && x >= 0 && y >= 0 && x < header_.width && y < header_.height;
  }

  BitmapInfoHeader header_{};
  int64_t stride_ = 0;
  int paletteEntries_ = 0;
  size_t pixelOffset_ = 0;
  std::vector<uint8_t> dib_;    // header, palette, rows
  std::vector<uint8_t> alpha_;  // width * height, rows bottom first

  ImageInfo info_;
};

// ImageRowIterator: the codecs' row cursor over an image.
class ImageRowIterator {
 public:
  explicit ImageRowIterator(RasterImage* image = nullptr) { Attach(image); }
  void Attach(RasterImage* image) {
    image_ = image;
    y_ = 0;
  }
  void SetRow(int y) {
    if (image_ && y >= 0 && y < image_->Height()) y_ = y;
  }
  void TopRow() { y_ = image_ ? image_->Height() - 1 : 0; }
  int Row() const { return y_; }
  bool InImage(int y) const { return image_ && image_->HasDib() && y >= 0 && y < image_->Height(); }
  // Copies at most stride bytes into the current row.
  void CopyRow(const uint8_t* src, int64_t n);
  uint8_t* CurrentRow() { return InImage(y_) ? image_->Row(y_) : nullptr; }
  // Moves one row down (towards y = 0); false when already at the bottom.
  bool NextRow() {
    if (y_ <= 0) return false;
    --y_;
    return true;
  }

 private:
  RasterImage* image_ = nullptr;
  int y_ = 0;
};

}  // namespace bf

/*
 * Holds a picture as one memory block of header, palette and bottom-up rows, and provides the
 * pixel, palette, alpha and mirroring operations on it. Create lays the block out and sets the
 * stride, palette size and pixel offset that the other methods use for addressing, so those values
 * must change only together with the block. header_ is a working copy, and SyncDibHeader has to
 * run after a change to it so that the block agrees. Palette images go through IndexAt and
 * PutIndex, which hide the packing, while 24-bit pixels are read and written directly. Data
 * arriving or leaving top row first is flipped in FromPixels32 and ToRgba.
 */
#include "btnforge/images/raster_image.h"

#include "btnforge/images/codec_io.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

namespace bf {

namespace {

// Gives 2, 16 or 256 for 1, 4 or 8 bits. The 0 for deeper images is what makes HasPalette false,
// so it decides between the indexed and direct colour paths.
int PaletteEntriesFor(int bits) { return bits <= 8 ? (1 << bits) : 0; }

// The switches on bitCount rely on these four depths being the only results. A 16-bit request
// becomes 24, the depth ExpandBitfields needs.
int NormaliseBits(int bits) {
  if (bits < 2) return 1;
  if (bits <= 4) return 4;
  if (bits < 9) return 8;
  return 24;
}

// Reads just three bytes, so it suits a 24-bit pixel as well as a palette entry, and an entry's
// fourth byte never gets into a colour comparison.
uint32_t EntryColor(const uint8_t* e) {
  return uint32_t{e[0]} | (uint32_t{e[1]} << 8) | (uint32_t{e[2]} << 16);
}

}  // namespace

// Writing each field at its fixed offset keeps struct padding and host byte order out of the
// stored form. The caller supplies at least 40 writable bytes.
void BitmapInfoHeader::StoreTo(uint8_t* out) const {
  PutLe32(out + 0, size);
  PutLe32(out + 4, static_cast<uint32_t>(width));
  PutLe32(out + 8, static_cast<uint32_t>(height));
  PutLe16(out + 12, planes);
  PutLe16(out + 14, bitCount);
  PutLe32(out + 16, compression);
  PutLe32(out + 20, sizeImage);
  PutLe32(out + 24, static_cast<uint32_t>(xPelsPerMeter));
  PutLe32(out + 28, static_cast<uint32_t>(yPelsPerMeter));
  PutLe32(out + 32, clrUsed);
  PutLe32(out + 36, clrImportant);
}

// The mirror of StoreTo: a field added or moved in one must change in the other. Needs 40 readable
// bytes and returns the values as stored, without judging them.
BitmapInfoHeader BitmapInfoHeader::LoadFrom(const uint8_t* in) {
  BitmapInfoHeader h;
  h.size = GetLe32(in + 0);
  h.width = static_cast<int32_t>(GetLe32(in + 4));
  h.height = static_cast<int32_t>(GetLe32(in + 8));
  h.planes = GetLe16(in + 12);
  h.bitCount = GetLe16(in + 14);
  h.compression = GetLe32(in + 16);
  h.sizeImage = GetLe32(in + 20);
  h.xPelsPerMeter = static_cast<int32_t>(GetLe32(in + 24));
  h.yPelsPerMeter = static_cast<int32_t>(GetLe32(in + 28));
  h.clrUsed = GetLe32(in + 32);
  h.clrImportant = GetLe32(in + 36);
  return h;
}

// ---------------------------------------------------------------------------------------

RasterImage::RasterImage(ImageType type) { InitDefaults(type); }

// A refused size still yields a constructed but empty object, so callers test HasDib. InitDefaults
// comes first because Create carries the resolution it sets into the new header.
RasterImage::RasterImage(int width, int height, int bits, ImageType type) {
  InitDefaults(type);
  Create(width, height, bits, type);
}

RasterImage::RasterImage(RasterImage&& other) noexcept { TakeBuffers(other); }

RasterImage& RasterImage::operator=(RasterImage&& other) noexcept {
  if (this != &other) TakeBuffers(other);
  return *this;
}

RasterImage::~RasterImage() = default;

// Emptying the block before the two resolution calls means they only update header_. They are
// needed because the header reset has just zeroed its pixels-per-metre fields.
void RasterImage::InitDefaults(ImageType type) {
  header_ = BitmapInfoHeader{};
  stride_ = 0;
  paletteEntries_ = 0;
  pixelOffset_ = 0;
  dib_.clear();
  alpha_.clear();
  info_ = ImageInfo{};
  info_.type = type;
  SetDpiX(info_.dpiX);
  SetDpiY(info_.dpiY);
}

// Rounds the row up to whole 32-bit words. Five pixels at 24 bits are 120 bits; (120 + 31) / 32 =
// 4 words, so 16 bytes, 15 used and 1 padding.
int64_t RasterImage::StrideFor(int64_t width, int bits) { return ((width * bits + 31) / 32) * 4; }

int32_t RasterImage::DpiToPelsPerMeter(int dpi) {
  return static_cast<int32_t>(static_cast<double>(dpi) * 39.37007874015748 + 0.5);
}

// Keeps the resolution equal in three places: the information block, the working header and, once
// there is one, the stored header.
void RasterImage::SetDpiX(int dpi) {
  info_.dpiX = dpi;
  header_.xPelsPerMeter = DpiToPelsPerMeter(dpi);
  if (HasDib()) SyncDibHeader();
}

void RasterImage::SetDpiY(int dpi) {
  info_.dpiY = dpi;
  header_.yPelsPerMeter = DpiToPelsPerMeter(dpi);
  if (HasDib()) SyncDibHeader();
}

void RasterImage::SyncDibHeader() {
  if (HasDib()) header_.StoreTo(dib_.data());
}

// This count limits the search in NearestIndex. Without a palette the upper bound is 0, so the
// field stays 0.
void RasterImage::SetEntriesUsed(int n) {
  header_.clrUsed = static_cast<uint32_t>(std::clamp(n, 0, paletteEntries_));
  SyncDibHeader();
}

void RasterImage::SetErrorText(std::string_view text) {
  info_.errorText.assign(text.substr(0, 255));
}

void RasterImage::Clear() {
  dib_.clear();
  dib_.shrink_to_fit();
  alpha_.clear();
  alpha_.shrink_to_fit();
  // The information block survives Clear with its dpi values, so the matching header fields are
  // carried across the reset to stay in step.
  int32_t xp = header_.xPelsPerMeter, yp = header_.yPelsPerMeter;
  header_ = BitmapInfoHeader{};
  header_.xPelsPerMeter = xp;
  header_.yPelsPerMeter = yp;
  stride_ = 0;
  paletteEntries_ = 0;
  pixelOffset_ = 0;
}

// The old picture is dropped before the size is checked, so a refused call also leaves the image
// empty. Pointers into the earlier block are invalid afterwards.
uint8_t* RasterImage::Create(int width, int height, int bits, ImageType type) {
  Clear();
  // The product is formed in 64 bits. A side of 1048576 by 64 is exactly the pixel limit and
  // passes; by 65 it is refused. The limits also keep imageSize within the 32-bit sizeImage field.
  if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide ||
      int64_t{width} * height > kMaxImagePixels) {
    return nullptr;
  }
  bits = NormaliseBits(bits);
  const int entries = PaletteEntriesFor(bits);
  const int64_t stride = StrideFor(width, bits);
  const int64_t imageSize = stride * height;
  const int64_t total = int64_t{BitmapInfoHeader::kBytes} + 4 * int64_t{entries} + imageSize;
  try {
    dib_.assign(static_cast<size_t>(total), 0);
  } catch (const std::bad_alloc&) {
    Clear();
    return nullptr;
  }
  // The fields are filled only once the allocation has succeeded, so a failure cannot leave
  // dimensions without a block behind them.
  header_.size = 40;
  header_.width = width;
  header_.height = height;
  header_.planes = 1;
  header_.bitCount = static_cast<uint16_t>(bits);
  header_.compression = 0;
  header_.sizeImage = static_cast<uint32_t>(imageSize);
  header_.clrUsed = static_cast<uint32_t>(entries);
  header_.clrImportant = 0;
  stride_ = stride;
  paletteEntries_ = entries;
  // Rows start right after the palette: 40 + 4 * 256 = 1064 for 8 bits, 104 for 4 bits, 48 for 1
  // bit and 40 for 24 bits.
  pixelOffset_ = BitmapInfoHeader::kBytes + 4 * static_cast<size_t>(entries);
  info_.type = type;
  info_.colorKind = entries ? kColorKindPalette : kColorKindRgb;
  SyncDibHeader();
  return dib_.data();
}

// The information block is taken over even when the source is empty and the result is false.
// Create drops any earlier alpha plane, so without copyAlpha the copy has none.
bool RasterImage::CopyFrom(const RasterImage& src, bool copyPixels, bool copyAlpha) {
  if (&src == this) return true;
  info_ = src.info_;
  if (!src.HasDib()) {
    Clear();
    return false;
  }
  if (!Create(src.Width(), src.Height(), src.Bits(), src.info_.type)) return false;
  // Brings over what Create cannot derive from size and depth, such as the used-entry count and
  // the resolution.
  header_ = src.header_;
  if (copyPixels) {
    dib_ = src.dib_;
  } else {
    // For a 24-bit image n is 0 and nothing is copied. The pixel rows stay zero from Create.
    const int n = std::min(paletteEntries_, 256);
    std::memcpy(Palette(), src.Palette(), 4 * static_cast<size_t>(n));
    SyncDibHeader();
  }
  // Create chose the kind from the depth alone, which would turn the source's RGB-with-alpha kind
  // into plain RGB.
  info_.colorKind = src.info_.colorKind;
  if (copyAlpha && src.HasAlpha()) alpha_ = src.alpha_;
  return true;
}

bool RasterImage::FromPixels32(const uint32_t* topDown, int width, int height,
                               const uint8_t* alphaTopDown) {
  if (!topDown || !Create(width, height, 24, ImageType::Bmp)) {
    Clear();
    return false;
  }
  for (int y = 0; y < height; ++y) {
    // Flips the rows: with height 3, stored row 0 reads source row 2. Source rows are tightly
    // packed, unlike the padded rows being written.
    const uint32_t* src = topDown + static_cast<size_t>(height - 1 - y) * width;
    uint8_t* row = Row(y);
    for (int x = 0; x < width; ++x) {
      const uint32_t c = src[x];
      // Stores blue, green, red; the top byte of the source word is ignored, so opacity comes only
      // from the separate plane.
      row[3 * x] = static_cast<uint8_t>(c);
      row[3 * x + 1] = static_cast<uint8_t>(c >> 8);
      row[3 * x + 2] = static_cast<uint8_t>(c >> 16);
    }
  }
  if (alphaTopDown) {
    if (!AddAlpha()) return false;
    for (int y = 0; y < height; ++y) {
      std::memcpy(alpha_.data() + static_cast<size_t>(y) * width,
                  alphaTopDown + static_cast<size_t>(height - 1 - y) * width, width);
    }
  }
  return true;
}

// The information block is copied rather than moved, so the other image keeps its type and
// settings. Its final Clear resets the geometry to match its now empty block.
void RasterImage::TakeBuffers(RasterImage& other) {
  if (&other == this) return;
  header_ = other.header_;
  stride_ = other.stride_;
  paletteEntries_ = other.paletteEntries_;
  pixelOffset_ = other.pixelOffset_;
  dib_ = std::move(other.dib_);
  alpha_ = std::move(other.alpha_);
  info_ = other.info_;
  other.dib_.clear();
  other.alpha_.clear();
  other.Clear();
}

// ---- palette ----------------------------------------------------------------------------

void RasterImage::SetPalette(const uint8_t* bgr0, int n) {
  // Entries past n keep their old colours. The fourth bytes are copied as given, whereas the other
  // palette setters zero them.
  if (!HasPalette() || !bgr0 || n <= 0) return;
  n = std::min(n, paletteEntries_);
  std::memcpy(Palette(), bgr0, 4 * static_cast<size_t>(n));
}

void RasterImage::SetPaletteRgb(const uint8_t* rgb, int n) {
  if (!HasPalette() || !rgb || n <= 0) return;
  n = std::min(n, paletteEntries_);
  uint8_t* pal = Palette();
  for (int i = 0; i < n; ++i) {
    pal[4 * i] = rgb[3 * i + 2];
    pal[4 * i + 1] = rgb[3 * i + 1];
    pal[4 * i + 2] = rgb[3 * i];
    pal[4 * i + 3] = 0;
  }
}

void RasterImage::SetPalettePlanes(const uint8_t* red, const uint8_t* green, const uint8_t* blue,
                                   int n) {
  if (!HasPalette() || !red || n <= 0) return;
  // The order matters, since blue falls back to a green that may itself have come from red. Red
  // alone therefore gives greys.
  if (!green) green = red;
  if (!blue) blue = green;
  n = std::min(n, paletteEntries_);
  uint8_t* pal = Palette();
  for (int i = 0; i < n; ++i) {
    pal[4 * i] = blue[i];
    pal[4 * i + 1] = green[i];
    pal[4 * i + 2] = red[i];
    pal[4 * i + 3] = 0;
  }
}

void RasterImage::SetPaletteEntry(int index, uint8_t red, uint8_t green, uint8_t blue) {
  if (!HasPalette()) return;
  // Wraps before the range check: 257 sets entry 1, and -1 becomes 255, which only a 256-entry
  // table accepts.
  index &= 0xFF;
  if (index >= paletteEntries_) return;
  uint8_t* e = Palette() + 4 * index;
  e[0] = blue;
  e[1] = green;
  e[2] = red;
  e[3] = 0;
}

uint32_t RasterImage::GetPaletteEntry(int index) const {
  if (!HasPalette() || index < 0 || index >= paletteEntries_) return 0;
  return EntryColor(Palette() + 4 * index);
}

void RasterImage::MakeGreyRamp() {
  if (!HasPalette()) return;
  const int n = paletteEntries_;
  // The division is exact for each table size, with steps 255, 17 and 1, so the last entry is
  // always full white.
  const int step = n > 1 ? 255 / (n - 1) : 0;
  for (int i = 0; i < n; ++i) {
    const auto v = static_cast<uint8_t>(i * step);
    SetPaletteEntry(i, v, v, v);
  }
}

// True means a pixel's index is its grey level. A 16-entry table from MakeGreyRamp fails at entry
// 1, which holds 17.
bool RasterImage::IsGreyRamp() const {
  if (!HasPalette()) return false;
  const uint8_t* pal = Palette();
  for (int i = 0; i < paletteEntries_; ++i) {
    if (pal[4 * i] != i || pal[4 * i + 1] != i || pal[4 * i + 2] != i) return false;
  }
  return true;
}

// ---- pixels -----------------------------------------------------------------------------

int RasterImage::IndexAt(int x, int y) const {
  if (!HasPalette()) return 0;
  // Reading outside the picture yields the transparent index if one is set, without comparing it
  // to the table size.
  if (!InsideImage(x, y)) return info_.transparentIndex >= 0 ? info_.transparentIndex : 0;
  const uint8_t* row = Row(y);
  // Create gives palette images 1, 4 or 8 bits, so the default case is 1 bit. At 4 bits, x = 5 is
  // the low half of byte 2; at 1 bit, x = 10 is byte 1 shifted right by 5.
  switch (header_.bitCount) {
    case 8:
      return row[x];
    case 4:
      return (x & 1) ? (row[x >> 1] & 0x0F) : (row[x >> 1] >> 4);
    default:
      return (row[x >> 3] >> (7 - (x & 7))) & 1;
  }
}

// The index is cut to the depth, not rejected: 17 stored in a 4-bit image becomes 1. At 4 bits and
// 1 bit the byte is read, masked and written back to preserve the neighbouring pixels.
void RasterImage::PutIndex(int x, int y, int index) {
  if (!HasPalette() || !InsideImage(x, y)) return;
  uint8_t* row = Row(y);
  switch (header_.bitCount) {
    case 8:
      row[x] = static_cast<uint8_t>(index);
      break;
    case 4: {
      uint8_t& b = row[x >> 1];
      const auto v = static_cast<uint8_t>(index & 0x0F);
      b = (x & 1) ? static_cast<uint8_t>((b & 0xF0) | v) : static_cast<uint8_t>((b & 0x0F) | (v << 4));
      break;
    }
    default: {
      uint8_t& b = row[x >> 3];
      const auto bit = static_cast<uint8_t>(0x80 >> (x & 7));
      b = (index & 1) ? static_cast<uint8_t>(b | bit) : static_cast<uint8_t>(b & ~bit);
      break;
    }
  }
}

uint32_t RasterImage::ColorAt(int x, int y) const {
  if (!InsideImage(x, y)) {
    if (info_.transparentIndex < 0) return 0;
    // Without this test TransparentColor would fall back to the stored colour for an index beyond
    // the table.
    if (HasPalette() && info_.transparentIndex >= paletteEntries_) return 0;
    return TransparentColor();
  }
  if (HasPalette()) return GetPaletteEntry(IndexAt(x, y));
  const uint8_t* p = Row(y) + 3 * static_cast<int64_t>(x);
  return EntryColor(p);
}

void RasterImage::PutColor(int x, int y, uint32_t color) {
  if (!InsideImage(x, y)) return;
  if (HasPalette()) {
    // Reading the pixel back can give a different colour from the one put in. Each call searches
    // the palette, which adds up over a whole image.
    PutIndex(x, y, NearestIndex(color));
    return;
  }
  uint8_t* p = Row(y) + 3 * static_cast<int64_t>(x);
  p[0] = static_cast<uint8_t>(color);
  p[1] = static_cast<uint8_t>(color >> 8);
  p[2] = static_cast<uint8_t>(color >> 16);
}

// Uses squared distance over the used entries only. An exact match ends the search, ties go to the
// lowest index, and with no used entries the result is 0.
int RasterImage::NearestIndex(uint32_t color) const {
  if (!HasPalette()) return 0;
  const int n = std::min(static_cast<int>(header_.clrUsed), paletteEntries_);
  const int b = color & 0xFF, g = (color >> 8) & 0xFF, r = (color >> 16) & 0xFF;
  const uint8_t* pal = Palette();
  // Above the largest possible distance, 3 * 255 * 255 = 195075, so the first entry examined
  // always replaces it.
  int best = 200000;
  int bestIndex = 0;
  for (int i = 0; i < n; ++i) {
    const int db = pal[4 * i] - b, dg = pal[4 * i + 1] - g, dr = pal[4 * i + 2] - r;
    const int d = dr * dr + dg * dg + db * db;
    if (d == 0) return i;
    if (d < best) {
      best = d;
      bestIndex = i;
    }
  }
  return bestIndex;
}

// A valid palette index takes precedence over the stored colour. The result alone does not say
// whether transparency is on; callers look at the index for that.
uint32_t RasterImage::TransparentColor() const {
  if (HasPalette() && info_.transparentIndex >= 0 && info_.transparentIndex < paletteEntries_) {
    return GetPaletteEntry(info_.transparentIndex);
  }
  return info_.transparentColor;
}

// ---- alpha ------------------------------------------------------------------------------

bool RasterImage::AddAlpha() {
  DropAlpha();
  if (!HasDib()) return false;
  try {
    // The new plane is all zero, which ToRgba shows as fully transparent when asked to use it,
    // until the caller fills it in.
    alpha_.assign(static_cast<size_t>(Width()) * Height(), 0);
  } catch (const std::bad_alloc&) {
    alpha_.clear();
    return false;
  }
  if (!HasPalette()) info_.colorKind = kColorKindRgbAlpha;
  return true;
}

void RasterImage::DropAlpha() {
  alpha_.clear();
  alpha_.shrink_to_fit();
  // Palette images keep their kind, since adding a plane never changed it.
  if (HasDib() && !HasPalette()) info_.colorKind = kColorKindRgb;
}

bool RasterImage::CopyAlpha(const RasterImage& other) {
  if (!other.HasAlpha() || !HasDib() || other.Width() != Width() || other.Height() != Height()) {
    return false;
  }
  alpha_ = other.alpha_;
  // The maximum travels with the plane because ToRgba scales the plane's values by it.
  info_.alphaMax = other.info_.alphaMax;
  if (!HasPalette()) info_.colorKind = kColorKindRgbAlpha;
  return true;
}

void RasterImage::PutAlpha(int x, int y, uint8_t a) {
  if (!HasAlpha() || !InsideImage(x, y)) return;
  // The plane has no row padding, so rows are addressed by width and not by the stride.
  alpha_[static_cast<size_t>(y) * Width() + x] = a;
}

uint8_t RasterImage::AlphaAt(int x, int y) const {
  if (!HasAlpha() || !InsideImage(x, y)) return 0;
  return alpha_[static_cast<size_t>(y) * Width() + x];
}

// Does nothing without a plane; AddAlpha has to create it first.
void RasterImage::FillAlpha(uint8_t value) { std::fill(alpha_.begin(), alpha_.end(), value); }

void RasterImage::MirrorAlphaX() {
  if (!HasAlpha()) return;
  const size_t w = static_cast<size_t>(Width());
  for (int y = 0; y < Height(); ++y) {
    std::reverse(alpha_.begin() + y * w, alpha_.begin() + (y + 1) * w);
  }
}

// ---- transforms -------------------------------------------------------------------------

bool RasterImage::MirrorX() {
  if (!HasDib()) return false;
  const int w = Width();
  for (int y = 0; y < Height(); ++y) {
    uint8_t* row = Row(y);
    switch (header_.bitCount) {
      case 8:
        // Only the w pixel bytes are reversed, so the row's padding stays at its end.
        std::reverse(row, row + w);
        break;
      case 24:
        for (int a = 0, b = w - 1; a < b; ++a, --b) {
          std::swap_ranges(row + 3 * a, row + 3 * a + 3, row + 3 * b);
        }
        break;
      default:
        // Pixels share bytes at these depths, so whole bytes cannot be swapped. Both indices are
        // read before either is written.
        for (int a = 0, b = w - 1; a < b; ++a, --b) {
          const int ia = IndexAt(a, y), ib = IndexAt(b, y);
          PutIndex(a, y, ib);
          PutIndex(b, y, ia);
        }
        break;
    }
  }
  // Opacity has to move with the pixels; without a plane this returns at once.
  MirrorAlphaX();
  return true;
}

// Exchanges the two colours and then renumbers the pixels that use them, so the picture's colours
// look the same afterwards.
void RasterImage::SwapIndices(int a, int b) {
  if (!HasPalette() || a == b || a < 0 || b < 0 || a >= paletteEntries_ || b >= paletteEntries_) {
    return;
  }
  uint8_t* pal = Palette();
  std::swap_ranges(pal + 4 * a, pal + 4 * a + 4, pal + 4 * b);
  for (int y = 0; y < Height(); ++y) {
    for (int x = 0; x < Width(); ++x) {
      const int i = IndexAt(x, y);
      if (i == a) {
        PutIndex(x, y, b);
      } else if (i == b) {
        PutIndex(x, y, a);
      }
    }
  }
}

// Works on the caller's buffer and takes only the depth and stride from this image. An empty image
// has stride 0, so nothing is swapped.
void RasterImage::SwapRedBlue(uint8_t* row, int64_t length) const {
  if (!row || HasPalette()) return;
  const int64_t n = std::min(length, stride_);
  for (int64_t i = 0; i + 2 < n; i += 3) std::swap(row[i], row[i + 2]);
}

void RasterImage::ExpandBitfields(const uint8_t* src16, int y, uint32_t redMask,
                                  uint32_t greenMask, uint32_t blueMask) {
  if (!src16 || !HasDib() || Bits() != 24 || y < 0 || y >= Height()) return;
  auto channel = [](uint32_t v, uint32_t mask) -> uint8_t {
    mask &= 0xFFFFu;
    if (mask == 0) return 0;
    // Position of the mask's highest bit. For mask 0xF800 it is 15, so the value shifts right by
    // 8; for 0x001F it is 4, so it shifts left by 3. Either way a full 5-bit channel becomes 248,
    // as the low bits are not filled.
    const int top = 31 - std::countl_zero(mask);
    const uint32_t m = v & mask;
    return static_cast<uint8_t>(top >= 7 ? (m >> (top - 7)) : (m << (7 - top)));
  };
  uint8_t* row = Row(y);
  for (int x = 0; x < Width(); ++x) {
    const uint32_t v = uint32_t{src16[2 * x]} | (uint32_t{src16[2 * x + 1]} << 8);
    row[3 * x] = channel(v, blueMask);
    row[3 * x + 1] = channel(v, greenMask);
    row[3 * x + 2] = channel(v, redMask);
  }
}

std::vector<uint8_t> RasterImage::ToRgba(bool withAlphaPlane) const {
  std::vector<uint8_t> out;
  if (!HasDib() || !info_.enabled) return out;
  const int w = Width(), h = Height();
  out.resize(static_cast<size_t>(w) * h * 4);
  const bool palette = HasPalette();
  // In a 24-bit image the index is only a switch: any value from 0 up turns on comparison with the
  // stored colour.
  const bool keyed = info_.transparentIndex >= 0 && (!palette || info_.transparentIndex < paletteEntries_);
  const uint32_t key = TransparentColor();
  for (int y = 0; y < h; ++y) {
    uint8_t* dst = out.data() + static_cast<size_t>(h - 1 - y) * w * 4;
    for (int x = 0; x < w; ++x) {
      uint32_t c;
      uint8_t a = 255;
      if (palette) {
        const int i = IndexAt(x, y);
        c = GetPaletteEntry(i);
        // Compares indices, not colours, so another entry of the same colour stays opaque.
        if (keyed && i == info_.transparentIndex) a = 0;
      } else {
        c = ColorAt(x, y);
        if (keyed && c == key) a = 0;
      }
      // Overrides the transparency decided above. With a maximum of 128, a plane value of 200
      // gives 200 * 128 / 255 = 100.
      if (withAlphaPlane && HasAlpha()) a = static_cast<uint8_t>(AlphaAt(x, y) * info_.alphaMax / 255);
      dst[4 * x] = static_cast<uint8_t>(c >> 16);
      dst[4 * x + 1] = static_cast<uint8_t>(c >> 8);
      dst[4 * x + 2] = static_cast<uint8_t>(c);
      dst[4 * x + 3] = a;
    }
  }
  return out;
}

// ---- row iterator -----------------------------------------------------------------------

void ImageRowIterator::CopyRow(const uint8_t* src, int64_t n) {
  // A short source leaves the rest of the row unchanged. The cursor does not move; the caller
  // steps it with NextRow.
  uint8_t* row = CurrentRow();
  if (!row || !src || n <= 0) return;
  std::memcpy(row, src, static_cast<size_t>(std::min(n, image_->Stride())));
}

}  // namespace bf

// The template list's layout: seven rows of 75 pixels, three columns; row r, column c shows
// template index r + 7c (the first column holds templates 1 to 7).
#pragma once

namespace btnforge {

inline constexpr int kTemplateCount = 21;
inline constexpr int kTemplateListRows = 7;
inline constexpr int kTemplateListColumns = 3;
inline constexpr int kTemplateRowHeight = 75;

constexpr int TemplateIndexAt(int row, int column) { return row + kTemplateListRows * column; }

// The template index under the pointer at x of a row in a list clientWidth wide; -1 when the
// row is not a row of the list.
int HoverIndex(int row, int x, int clientWidth);

// A thumbnail drawn at its natural size, centred on its cell and clipped to it: the part of
// the image shown (srcX, srcY, width, height) and where it goes in the row (dstX, dstY).
struct ThumbnailPlacement {
  int srcX = 0, srcY = 0, dstX = 0, dstY = 0, width = 0, height = 0;
};
ThumbnailPlacement PlaceThumbnail(int column, int rowWidth, int rowHeight, int imageWidth, int imageHeight);

}  // namespace btnforge

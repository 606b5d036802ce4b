/*
 * Maps a pointer position to a template index and centres a thumbnail in its cell, in integer
 * arithmetic with no state kept.
 */
#include "btnforge/app/template_grid.h"

#include <algorithm>

namespace btnforge {

int HoverIndex(int row, int x, int clientWidth) {
  if (row < 0 || row >= kTemplateListRows) return -1;
  // The + 1 keeps x = clientWidth in the last column: at width 300, x 100 gives 300 / 301 = 0, x
  // 101 gives 1 and x 300 gives 2.
  const int column = std::clamp(3 * x / (clientWidth + 1), 0, kTemplateListColumns - 1);
  return TemplateIndexAt(row, column);
}

ThumbnailPlacement PlaceThumbnail(int column, int rowWidth, int rowHeight, int imageWidth, int imageHeight) {
  const int cellLeft = column * rowWidth / kTemplateListColumns;
  const int cellRight = (column + 1) * rowWidth / kTemplateListColumns;
  const int centreX = rowWidth / 6 + column * rowWidth / 3;
  const int centreY = rowHeight / 2;
  int left = centreX - imageWidth / 2;
  int top = centreY - imageHeight / 2;
  ThumbnailPlacement p;
  p.srcX = std::max(0, cellLeft - left);
  p.srcY = std::max(0, -top);
  p.dstX = left + p.srcX;
  p.dstY = top + p.srcY;
  p.width = std::max(0, std::min(left + imageWidth, cellRight) - p.dstX);
  p.height = std::max(0, std::min(top + imageHeight, rowHeight) - p.dstY);
  return p;
}

}  // namespace btnforge

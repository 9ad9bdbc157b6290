/*
 * Holds the drawing state that all painters share and does the arithmetic between clip, picture
 * block and canvas. Since there is one clip, one mirror flag and one remap row, a change made for
 * one painter reaches the others.
 */
#include "graphics/painter.h"

#include <algorithm>
#include <cstring>

namespace {

PaintClip clip;
bool mirror = false;
const uint8_t* remapRow = nullptr;
alignas(256) uint8_t shadeTable[Painter::kShadeTableSize];

}  // namespace

PaintClip& Painter::Clip() { return clip; }
bool Painter::Mirror() { return mirror; }
void Painter::SetMirror(bool mirrored) { mirror = mirrored; }
const uint8_t* Painter::RemapRow() { return remapRow; }
void Painter::SetRemapRow(const uint8_t* row) { remapRow = row; }
uint8_t* Painter::ShadeTable() { return shadeTable; }

uint32_t Painter::BlockWidth(const uint8_t* block) {
  uint32_t w;
  std::memcpy(&w, block, 4);
  return w;
}

uint32_t Painter::BlockHeight(const uint8_t* block) {
  uint32_t h;
  std::memcpy(&h, block + 4, 4);
  return h;
}

// A box from x 10 to 30 against a piece from 15 to 25 skips 5 columns and keeps 20 - 5 - 5 = 10. A
// box that misses the piece gives zero or negative counts, so test IsEmpty before using the rest.
VisiblePart Painter::Visible(int32_t width, int32_t height) {
  const Rect& p = clip.piece;
  const Rect& b = clip.box;
  VisiblePart v;
  v.skipLeft = std::max(0, p.x0 - b.x0);
  v.skipBottom = std::max(0, p.y0 - b.y0);
  v.columns = width - v.skipLeft - std::max(0, b.x1 - p.x1);
  v.rows = height - v.skipBottom - std::max(0, b.y1 - p.y1);
  v.x = std::max(b.x0, p.x0);
  v.y = std::max(b.y0, p.y0);
  v.start = clip.offset + std::max(0, b.y0 - p.y0) + clip.columnLength * std::max(0, b.x0 - p.x0);
  return v;
}

const uint8_t* Painter::EncodedColumn(const uint8_t* block, int32_t width, int32_t column) {
  uint32_t entry;
  std::memcpy(&entry, block + 8 + 4 * column, 4);
  // Entries count from the end of the table: for width 3 that is block + 20.
  return block + 8 + 4 * width + entry;
}

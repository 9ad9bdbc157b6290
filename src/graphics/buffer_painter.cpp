/*
 * Draws into the canvas column by column, because the pixels of one column lie next to each other
 * there. Each draw asks Visible for the part inside the current piece; a picture draw then hands
 * its visible runs to a Remap functor, which copies them, sends them through a table row or shades
 * what is already there. The clip, and for highlighting the remap row, must therefore be set
 * before the draw.
 */
#include "graphics/buffer_painter.h"

#include <cstring>

#include "graphics/copy_run.h"

namespace {

uint8_t* canvas = nullptr;

struct Plain {
  void operator()(uint8_t* dst, const uint8_t* src, int32_t n) const { CopyRun(dst, src, n); }
};

struct ThroughRow {
  const uint8_t* row;
  void operator()(uint8_t* dst, const uint8_t* src, int32_t n) const {
    for (int32_t i = 0; i < n; ++i) {
      dst[i] = row[src[i]];
    }
  }
};

}  // namespace

void BufferPainter::SetCanvas(uint8_t* pixels) { canvas = pixels; }

uint8_t* BufferPainter::Pixels() { return canvas; }

void BufferPainter::FillRect(int width, int height, uint8_t colour) {
  const VisiblePart v = Visible(width, height);
  if (v.IsEmpty()) {
    return;
  }
  const int32_t stride = Clip().columnLength;
  uint8_t* dst = canvas + v.start;
  for (int32_t c = 0; c < v.columns; ++c, dst += stride) {
    std::memset(dst, colour, v.rows);
  }
}

template <class Remap>
void BufferPainter::CopyBitimage(const uint8_t* block, Remap remap) {
  const int32_t width = BlockWidth(block);
  const int32_t height = BlockHeight(block);
  const VisiblePart v = Visible(width, height);
  if (v.IsEmpty()) {
    return;
  }
  const int32_t stride = Clip().columnLength;
  // Pixels follow the 8-byte size header. With height 10, skipBottom 3 and source column 2, the
  // copy begins at block + 8 + 3 + 20.
  const uint8_t* pixels = block + 8 + v.skipBottom;
  uint8_t* dst = canvas + v.start;
  for (int32_t c = 0; c < v.columns; ++c, dst += stride) {
    remap(dst, pixels + SourceColumn(width, v, c) * height, v.rows);
  }
}

template <class Remap>
void BufferPainter::CopySprite(const uint8_t* block, Remap remap) {
  const int32_t width = BlockWidth(block);
  const VisiblePart v = Visible(width, BlockHeight(block));
  if (v.IsEmpty()) {
    return;
  }
  const int32_t stride = Clip().columnLength;
  uint8_t* dst = canvas + v.start;
  for (int32_t c = 0; c < v.columns; ++c, dst += stride) {
    WalkColumn(EncodedColumn(block, width, SourceColumn(width, v, c)), v.skipBottom, v.rows,
               [&](int32_t row, const uint8_t* src, int32_t n) { remap(dst + row, src, n); });
  }
}

void BufferPainter::DrawLightmap(const uint8_t* block) {
  const uint8_t* shade = ShadeTable();
  CopySprite(block, [shade](uint8_t* dst, const uint8_t* src, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
      // Reads the canvas pixel as well as the source, so whatever lies beneath must be drawn
      // first. Source 5 over canvas 40 picks entry 1320.
      dst[i] = shade[256 * src[i] + dst[i]];
    }
  });
}

void BufferNormal::DrawBitimage(const uint8_t* block) { CopyBitimage(block, Plain{}); }

void BufferNormal::DrawSprite(const uint8_t* block) { CopySprite(block, Plain{}); }

Painter* BufferNormal::HighLight(const uint8_t* table, int level) {
  // The row is shared state that is read at draw time, so a later call changes it for every holder
  // of the highlight painter.
  SetRemapRow(table + 256 * level);
  return &BufferHighLight::Instance();
}

BufferNormal& BufferNormal::Instance() {
  static BufferNormal painter;
  return painter;
}

void BufferHighLight::DrawBitimage(const uint8_t* block) { CopyBitimage(block, ThroughRow{RemapRow()}); }

void BufferHighLight::DrawSprite(const uint8_t* block) { CopySprite(block, ThroughRow{RemapRow()}); }

// A further highlight is ignored, and the row already set stays in force.
Painter* BufferHighLight::HighLight(const uint8_t*, int) { return this; }

BufferHighLight& BufferHighLight::Instance() {
  static BufferHighLight painter;
  return painter;
}

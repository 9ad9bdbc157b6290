#pragma once

#include <cstdint>

#include "graphics/rect.h"

// Where a painter call may draw: the current piece of the draw target (with the
// canvas offset of its bottom-left pixel and its column length) and the box that
// the whole picture or fill covers. The drawing context sets it before each call.
struct PaintClip {
  Rect piece;
  int32_t offset = 0;
  int32_t columnLength = 0;
  Rect box;
};

// The part of a box that falls inside the piece, in the terms the pixel loops use.
struct VisiblePart {
  int32_t skipLeft;
  int32_t skipBottom;
  int32_t columns;
  int32_t rows;
  int32_t x;  // screen position of the first pixel written
  int32_t y;
  int32_t start;  // canvas offset of the first pixel written

  // A box that misses the piece leaves nothing to draw.
  bool IsEmpty() const { return columns <= 0 || rows <= 0; }
};

// Writes pixel blocks somewhere: the canvas or video memory.
class Painter {
 public:
  virtual void FillRect(int width, int height, uint8_t colour) = 0;
  virtual uint8_t* Pixels() = 0;
  virtual void DrawBitimage(const uint8_t* block) = 0;
  virtual void DrawLightmap(const uint8_t* block) = 0;
  virtual void DrawSprite(const uint8_t* block) = 0;
  virtual Painter* HighLight(const uint8_t* table, int level) = 0;
  virtual ~Painter() = default;

  static PaintClip& Clip();
  static bool Mirror();
  static void SetMirror(bool mirrored);
  static const uint8_t* RemapRow();
  static void SetRemapRow(const uint8_t* row);

  // 24 rows of 256 bytes, 256-byte aligned: lightmap shades and highlight rows.
  static constexpr int kShadeTableSize = 24 * 256;
  static uint8_t* ShadeTable();

  static uint32_t BlockWidth(const uint8_t* block);
  static uint32_t BlockHeight(const uint8_t* block);

 protected:
  static VisiblePart Visible(int32_t width, int32_t height);

  // The source column drawn as the visible column c, mirrored or not.
  static int32_t SourceColumn(int32_t width, const VisiblePart& v, int32_t c) {
    return Mirror() ? width - 1 - v.skipLeft - c : v.skipLeft + c;
  }

  // Start of an encoded column of a sprite or lightmap block.
  static const uint8_t* EncodedColumn(const uint8_t* block, int32_t width, int32_t column);

  // Walks an encoded column from the bottom: passes over `pass` rows (a run may
  // be entered in its middle), then calls emit(row, pixels, n) for every opaque
  // stretch within the next `todo` rows, row counted from the first drawn row.
  template <class Emit>
  static void WalkColumn(const uint8_t* p, int32_t pass, int32_t todo, Emit emit) {
    int32_t row = 0;
    while (todo > 0) {
      int32_t skip = *p++;
      if (pass >= skip) {
        pass -= skip;
      } else {
        skip -= pass;
        pass = 0;
        row += skip;
        todo -= skip;
        if (todo <= 0) {
          return;
        }
      }
      int32_t run = *p++;
      if (pass >= run) {
        pass -= run;
        p += run;
        continue;
      }
      p += pass;
      run -= pass;
      pass = 0;
      if (run > todo) {
        run = todo;
      }
      emit(row, p, run);
      p += run;
      row += run;
      todo -= run;
    }
  }
};

/*
 * Paints directly into video memory, clipped by the visible part that Visible works out for the
 * requested size. Fills select each plane once and write its byte columns themselves, while
 * bitmaps and sprites go column by column through VideoMedium::PutBufferToVRAM, so a replaced
 * driver function serves them but not the fills.
 */
#include "graphics/video_painter.h"

#include <algorithm>
#include <cstring>

#include "graphics/video_medium.h"
#include "platform/vga.h"

VideoPainter& VideoPainter::Instance() {
  static VideoPainter painter;
  return painter;
}

void VideoPainter::FillRect(int width, int height, uint8_t colour) {
  const VisiblePart v = Visible(width, height);
  // Only video memory is written.
  const int x0 = std::max(v.x, 0);
  const int x1 = std::min(v.x + v.columns, VideoMedium::kWidth);
  const int y0 = std::max(v.y, 0);
  const int y1 = std::min(v.y + v.rows, VideoMedium::kLines);
  // A negative y1 - y0 would become a huge size in memset. An empty x range needs no test, since
  // the loops then do not run.
  if (y0 >= y1) {
    return;
  }
  // Video memory keeps each byte column from the bottom line up.
  for (int x = x0; x < std::min(x1, x0 + 4); ++x) {
    uint8_t* plane = VideoMedium::SelectPlane(x & 3);
    // With x0 = 5 and x1 = 12, plane 1 takes pixels 5 and 9, which are byte columns 1 and 2.
    for (int column = x; column < x1; column += 4) {
      std::memset(plane + (column >> 2) * platform::VgaDevice::kColumnStride + y0, colour, y1 - y0);
    }
  }
}

void VideoPainter::DrawBitimage(const uint8_t* block) {
  const int32_t width = BlockWidth(block);
  const int32_t height = BlockHeight(block);
  const VisiblePart v = Visible(width, height);
  if (v.IsEmpty()) {
    return;
  }
  const uint8_t* pixels = block + 8 + v.skipBottom;
  for (int32_t c = 0; c < v.columns; ++c) {
    VideoMedium::PutBufferToVRAM(v.x + c, v.y, 1, v.rows, pixels + SourceColumn(width, v, c) * height);
  }
}

void VideoPainter::DrawSprite(const uint8_t* block) {
  const int32_t width = BlockWidth(block);
  const VisiblePart v = Visible(width, BlockHeight(block));
  if (v.IsEmpty()) {
    return;
  }
  for (int32_t c = 0; c < v.columns; ++c) {
    const int x = v.x + c;
    // The walker counts rows from the first visible one, so v.y turns them into screen memory
    // lines.
    WalkColumn(
        EncodedColumn(block, width, SourceColumn(width, v, c)), v.skipBottom, v.rows,
        [x, &v](int32_t row, const uint8_t* src, int32_t n) { VideoMedium::PutBufferToVRAM(x, v.y + row, 1, n, src); });
  }
}

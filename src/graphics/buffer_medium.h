#pragma once

#include <cstdint>

#include "graphics/graphics_medium.h"

// The off-screen canvas. Scratch memory: each drawing pass carves it into one
// block per rectangle to redraw. One exists at a time; its state is class-wide.
class BufferMedium : public GraphicsMedium {
 public:
  explicit BufferMedium(unsigned size);
  ~BufferMedium() override;
  BufferMedium(const BufferMedium&) = delete;
  BufferMedium& operator=(const BufferMedium&) = delete;

  Painter* GetPainter() override;

  static uint32_t CanvasSize();
};

/*
 * Allocates the canvas as one array and lends its pointer to the buffer painters, so the
 * destructor has to withdraw the pointer there as well.
 */
#include "graphics/buffer_medium.h"

#include "graphics/buffer_painter.h"

namespace {

uint8_t* canvas = nullptr;
uint32_t canvasSize = 0;

}  // namespace

BufferMedium::BufferMedium(unsigned size) {
  canvas = new uint8_t[size];
  canvasSize = size;
  BufferPainter::SetCanvas(canvas);
}

BufferMedium::~BufferMedium() {
  delete[] canvas;
  canvas = nullptr;
  canvasSize = 0;
  BufferPainter::SetCanvas(nullptr);
}

Painter* BufferMedium::GetPainter() { return &BufferNormal::Instance(); }

uint32_t BufferMedium::CanvasSize() { return canvasSize; }

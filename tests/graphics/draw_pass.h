#pragma once

// A drawing pass over the canvas for the tests: a region of rectangles, its
// draw target, the base frame and one view frame over the whole window.

#include <cstring>
#include <memory>
#include <vector>

#include "graphics/buffer_medium.h"
#include "graphics/buffer_painter.h"
#include "graphics/draw_target.h"
#include "graphics/region.h"

class DrawPass {
 public:
  static constexpr uint8_t kUntouched = 0xAA;

  explicit DrawPass(const std::vector<Rect>& rects, unsigned canvasSize = 76800)
      : canvas_(canvasSize), region_({0, 0, 320, 240}) {
    for (const Rect& r : rects) {
      region_.AddRect(r);
    }
    target_ = std::make_unique<DrawTarget>(region_);
    DrawTarget::BeginDraw(base_, *target_);
    view_.rect = {0, 0, 320, 240};
    pushed_ = DrawTarget::PushClippedFrame(view_);
    if (uint8_t* pixels = BufferNormal::Instance().Pixels()) {
      std::memset(pixels, kUntouched, canvasSize);
    }
  }

  ~DrawPass() {
    if (pushed_) {
      DrawTarget::PopFrame();
    }
  }

  DrawTarget& Target() { return *target_; }
  Region& TheRegion() { return region_; }

  // The canvas byte that holds pixel (x, y), or -1 outside every rectangle.
  int At(int x, int y) const {
    for (const DrawTarget::RectNode* n = target_->First(); n; n = n->next) {
      const Rect& r = n->rect;
      if (x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1) {
        return BufferNormal::Instance().Pixels()[n->offset + (x - r.x0) * n->columnLength + (y - r.y0)];
      }
    }
    return -1;
  }

 private:
  BufferMedium canvas_;
  Region region_;
  std::unique_ptr<DrawTarget> target_;
  Frame base_;
  Frame view_;
  bool pushed_ = false;
};

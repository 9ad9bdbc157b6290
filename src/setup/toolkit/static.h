#pragma once

#include "setup/bgi/image_block.h"
#include "setup/toolkit/control.h"

// A caption on a light-blue box; repaints only when its parent has been painted over it.
class TStatic : public TControl {
 public:
  using TControl::TControl;

  void Paint() override;
};

class TImageStatic : public TStatic {
 public:
  TImageStatic(TWindow* parent, std::int16_t id, std::string caption, int x, int y, int width, int height,
               bgi::ImageBlock picture);

  void Paint() override;

 private:
  bgi::ImageBlock picture_;
};

#pragma once

#include "setup/bgi/image_block.h"
#include "setup/toolkit/control.h"

// One entry of a radio list: a round mark and a caption; the marked entry is filled red.
class TRadioButton : public TControl {
 public:
  using TControl::TControl;

  std::optional<TMessageData> HandleMessage(const TMessageData& message) override;
  void Paint() override;

 protected:
  void PaintMark() const;
};

// A radio entry that shows a picture in place of its caption.
class TImageRadioButton : public TRadioButton {
 public:
  TImageRadioButton(TWindow* parent, std::int16_t id, std::string caption, int x, int y, int width, int height,
                    bgi::ImageBlock picture);

  void Paint() override;

 private:
  bgi::ImageBlock picture_;
};

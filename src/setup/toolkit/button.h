#pragma once

#include "setup/bgi/image_block.h"
#include "setup/toolkit/control.h"

// A push button: Enter while it has the focus issues its command, after the key is released.
class TButton : public TControl {
 public:
  using TControl::TControl;

  std::optional<TMessageData> HandleMessage(const TMessageData& message) override;
  void Paint() override;

 protected:
  // The raised face with its shadow, or the face sunk by (3, 3) when pressed.
  void PaintFace() const;
};

// A push button that shows a picture instead of its caption.
class TImageButton : public TButton {
 public:
  TImageButton(TWindow* parent, std::int16_t id, std::string caption, int x, int y, int width, int height,
               bgi::ImageBlock picture);

  void Paint() override;

 private:
  bgi::ImageBlock picture_;
};

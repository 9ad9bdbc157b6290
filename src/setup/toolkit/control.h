#pragma once

#include <cstdint>

#include "setup/toolkit/window.h"

class TControl : public TWindow {
 public:
  TControl(TWindow* parent, std::int16_t id, std::string caption, int x, int y, int width, int height);

  std::optional<TMessageData> HandleMessage(const TMessageData& message) override;
  // A control takes the clicks on it, its children included.
  TWindow* ControlAt(int x, int y) override;
  bool Click(int x, int y) override;

  std::int16_t Id() const { return id_; }
  bool Pressed() const { return pressed_; }
  void SetMarked(bool marked) { marked_ = marked; }

 protected:
  int Right() const { return Left() + Width() - 1; }
  int Bottom() const { return Top() + Height() - 1; }
  // A light-blue box of the control's size inside a frame of `frameColour`.
  void PaintBox(std::uint8_t frameColour) const;
  // The frame colour that shows whether this control has the focus.
  std::uint8_t FocusColour() const;

  bool pressed_ = false;
  bool marked_ = false;

 private:
  std::int16_t id_;
};

/*
 * Default behaviour for controls: messages are passed on untaken, and a click anywhere on the
 * control counts as pressing it. Derived controls override what differs and share the painting
 * helpers.
 */
#include "setup/toolkit/control.h"

#include "setup/toolkit/screen.h"

TControl::TControl(TWindow* parent, std::int16_t id, std::string caption, int x, int y, int width, int height)
    : TWindow(parent, std::move(caption), x, y, width, height), id_(id) {}

std::optional<TMessageData> TControl::HandleMessage(const TMessageData& message) { return message; }

// Children are not searched, so a click on a radio entry gives the focus to its list.
TWindow* TControl::ControlAt(int, int) { return this; }

bool TControl::Click(int, int) { return true; }

void TControl::PaintBox(std::uint8_t frameColour) const {
  bgi::Graphics& g = Screen();
  g.SetSolidFill(bgi::kLightBlue);
  // The filled box covers the frame's pixels too, so the frame must come after it.
  g.Bar(Left(), Top(), Right(), Bottom());
  g.SetColor(frameColour);
  g.Rectangle(Left(), Top(), Right(), Bottom());
}

std::uint8_t TControl::FocusColour() const { return HasFocus() ? bgi::kWhite : bgi::kBlack; }

/*
 * Sets up the screen and the message sources, then feeds messages to the main window until one
 * ends the loop. Clicks are turned into a focus change and an Enter press and release, so controls
 * need only one way of being activated.
 */
#include "setup/toolkit/application.h"

#include <algorithm>

#include "setup/toolkit/screen.h"

GraphicsMode::GraphicsMode() : graphics_(surface_) {
  graphics_.SetPalette(0, 0);
  graphics_.SetTextJustify(bgi::kCenterText, bgi::kMiddleText);
  graphics_.SetTextSize(3);
  graphics_.SetBkColor(bgi::kBlue);
  SetScreen(&graphics_);
}

// Runs before the members are destroyed, so the shared screen pointer is cleared while graphics_
// still exists.
GraphicsMode::~GraphicsMode() { SetScreen(nullptr); }

TApplication::TApplication() {
  queue_.AddSource(keyboard_);
  queue_.AddSource(mouse_);
  queue_.AddSource(posted_);
}

// mainWindow_ is declared before graphics_ and would otherwise outlive it; the reset destroys the
// windows while the screen is still there.
TApplication::~TApplication() { mainWindow_.reset(); }

void TApplication::InitMainWindow() { mainWindow_ = std::make_unique<TWindow>("main"); }

std::vector<TMessageData> ClickOn(TWindow& main, int x, int y) {
  std::vector<TMessageData> untaken;
  TWindow* control = main.ControlAt(x, y);
  if (control == nullptr) return untaken;
  // The focus has to move first, because controls ignore or swallow keys without it.
  TWindow::MoveFocus(*control);
  if (!control->Click(x, y)) return untaken;
  // Both halves are needed: a button sinks on the press and issues its command on the release.
  for (const TMessageData& key : {TMessageData{kKeyPressed, scan::kEnter}, TMessageData{kKeyReleased, scan::kEnter}}) {
    if (std::optional<TMessageData> left = main.HandleMessage(key)) untaken.push_back(*left);
  }
  return untaken;
}

bool TApplication::Dispatch(const TMessageData& message) {
  if (message.type == kMouseClick) {
    const std::vector<TMessageData> untaken = ClickOn(*mainWindow_, ClickX(message), ClickY(message));
    return std::none_of(untaken.begin(), untaken.end(), [](const TMessageData& m) { return m.type == kQuit; });
  }
  const std::optional<TMessageData> untaken = mainWindow_->HandleMessage(message);
  return !(untaken && untaken->type == kQuit);
}

void TApplication::Run() {
  // Called here rather than in the constructor, where a virtual call would not reach a derived
  // class's override.
  InitMainWindow();
  mainWindow_->Show();
  for (;;) {
    const TMessageData message = queue_.Get();
    if (message.type == kCloseWindow || !Dispatch(message)) return;
  }
}

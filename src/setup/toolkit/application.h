#pragma once

#include <memory>
#include <vector>

#include "setup/bgi/graphics.h"
#include "setup/bgi/vga_surface.h"
#include "setup/toolkit/keyboard.h"
#include "setup/toolkit/message_queue.h"
#include "setup/toolkit/mouse.h"
#include "setup/toolkit/window.h"

// Graphics on for as long as it lives: 640 x 480 in 16 colours, the toolkit's text style and
// background.
class GraphicsMode {
 public:
  GraphicsMode();
  ~GraphicsMode();
  GraphicsMode(const GraphicsMode&) = delete;
  GraphicsMode& operator=(const GraphicsMode&) = delete;

 private:
  bgi::VgaSurface surface_;
  bgi::Graphics graphics_;
};

// A click on the screen of `main`: the control under the point takes the focus, and where the
// click presses it (a button, a list entry) Enter is pressed and released there, as keys would.
// Answers what `main` did not take.
std::vector<TMessageData> ClickOn(TWindow& main, int x, int y);

// The program object: graphics, the message sources, and the main window with its loop.
class TApplication {
 public:
  TApplication();
  virtual ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  virtual void InitMainWindow();
  // Hands every message to the main window until a quit message comes back untaken or the
  // window is closed. A click focuses the control under it and may press Enter there.
  virtual void Run();

  TMessageQueue& Messages() { return queue_; }

 protected:
  std::unique_ptr<TWindow> mainWindow_;

 private:
  // False once the main window has let a quit message through.
  bool Dispatch(const TMessageData& message);

  GraphicsMode graphics_;
  TKeyboard keyboard_;
  TMouse mouse_;
  TSystemMessage posted_;
  TMessageQueue queue_;
};

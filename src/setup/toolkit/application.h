#pragma once

#include <memory>

#include "setup/bgi/graphics.h"
#include "setup/bgi/vga_surface.h"
#include "setup/toolkit/keyboard.h"
#include "setup/toolkit/message_queue.h"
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

// The program object: graphics, the message sources, and the main window with its loop.
class TApplication {
 public:
  TApplication();
  virtual ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  virtual void InitMainWindow();
  // Hands every message to the main window until a quit message comes back untaken.
  virtual void Run();

  TMessageQueue& Messages() { return queue_; }

 protected:
  std::unique_ptr<TWindow> mainWindow_;

 private:
  GraphicsMode graphics_;
  TKeyboard keyboard_;
  TSystemMessage posted_;
  TMessageQueue queue_;
};

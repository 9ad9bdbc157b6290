#include "setup/toolkit/application.h"

#include "setup/toolkit/screen.h"

GraphicsMode::GraphicsMode() : graphics_(surface_) {
  graphics_.SetPalette(0, 0);
  graphics_.SetTextJustify(bgi::kCenterText, bgi::kMiddleText);
  graphics_.SetTextSize(3);
  graphics_.SetBkColor(bgi::kBlue);
  SetScreen(&graphics_);
}

GraphicsMode::~GraphicsMode() { SetScreen(nullptr); }

TApplication::TApplication() {
  queue_.AddSource(keyboard_);
  queue_.AddSource(posted_);
}

TApplication::~TApplication() { mainWindow_.reset(); }

void TApplication::InitMainWindow() { mainWindow_ = std::make_unique<TWindow>("main"); }

void TApplication::Run() {
  InitMainWindow();
  mainWindow_->Show();
  for (;;) {
    const TMessageData message = queue_.Get();
    const std::optional<TMessageData> untaken = mainWindow_->HandleMessage(message);
    if (untaken && untaken->type == kQuit) return;
  }
}

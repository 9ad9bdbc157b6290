#pragma once
// Puts the screen's picture into the window: one streaming texture at the
// picture's own size, drawn where the scaling places it. The renderer is the
// GPU's, unless that is itself a software rasterizer: SDL's own software
// renderer then costs less.

#include <SDL.h>

#include <string>

#include "platform/picture.h"
#include "platform/scaling.h"

namespace platform {

class Presenter {
 public:
  Presenter() = default;
  ~Presenter();
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  // False (with `error`) when the window has no renderer.
  bool Open(SDL_Window* window, Scaling scaling, std::string& error);

  // Shows a new picture.
  void Show(const Picture& picture);
  // Shows the last picture again: the window was resized or uncovered.
  void Refresh();
  // The picture's pixel under a point of the window; false outside it.
  bool ToPicture(int windowX, int windowY, int& x, int& y) const;

 private:
  bool CreateRenderer(Uint32 flags);
  Placement CurrentPlacement() const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Texture* enlarged_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  int enlargedScale_ = 0;
  Scaling scaling_ = Scaling::kInteger;
};

}  // namespace platform

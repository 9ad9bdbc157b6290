#pragma once
// The programs' window icon.

#include <SDL.h>

namespace platform {

// The caller frees the surface; nullptr when SDL cannot make one.
SDL_Surface* MakeWindowIcon();

}  // namespace platform

#pragma once
// The programs' window icon, drawn in code: a steel ball on a jade disc.

#include <SDL.h>

namespace platform {

// The caller frees the surface; nullptr when SDL cannot make one.
SDL_Surface* MakeWindowIcon();

}  // namespace platform

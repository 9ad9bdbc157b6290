#pragma once
// Where the screen's picture goes in a window of any size: whole multiples
// for sharp pixels, or filling the window the way good emulators do it
// (a whole-multiple upscale, then a linear downscale). A window smaller than
// the picture shrinks it rather than cropping it.

#include "platform/port_settings.h"

namespace platform {

struct Placement {
  int x = 0, y = 0, width = 0, height = 0;  // in the window
  // 0: drawn straight with nearest pixels; 1: drawn straight, linearly
  // filtered; k > 1: enlarged k times with nearest pixels, then filtered.
  int upscale = 0;
};

Placement Place(Scaling scaling, int windowWidth, int windowHeight, int baseWidth, int baseHeight);

}  // namespace platform

#pragma once

// The machine, screen and canvas the game has up before it reads any object
// file: reading clears the screen and loads palettes.

#include "graphics/buffer_medium.h"
#include "graphics/video_medium.h"
#include "platform/machine.h"

namespace fuzz {

inline void StartGameScreen() {
  static platform::Machine machine;
  static VideoMedium screen(nullptr);
  static BufferMedium canvas(320 * 240);
}

}  // namespace fuzz

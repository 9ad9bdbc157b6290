#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "builder/art.h"
#include "builder/colour.h"
#include "builder/stage_writer.h"
#include "kernel/tracker_commands.h"

class GameComponent;

// What the screens between the tables share: a vista to stand on, a caption,
// and the actor that leaves the screen.
namespace content::scene {

// A sky, a glow on the horizon and two ranges of hills, as a 320 x 240 backdrop.
struct Vista {
  Rgb zenith;
  Rgb horizon;
  Rgb glow;
  Rgb farHills;
  Rgb nearHills;
  uint32_t seed = 1;
  int stars = 0;
};
Art Backdrop(const Vista& vista);

// A heading in the title face and lines of pixel text under it, centred,
// drawn into `art` from `top` down.
void Caption(cairo_t* cr, const StagePalette& palette, const std::string& heading,
             const std::vector<std::string>& lines, int top);

// An actor around `inner` (nothing to see when it is nil) that runs
// `opening`, waits `ticks` and ends the stage with `answer`; any key ends it
// at once, after a short fade.
GameComponent* Leaver(int32_t answer, int32_t ticks, std::vector<CommandType*> opening = {},
                      GameComponent* inner = nullptr);

// A whole screen: the picture and its leaver, as one actor.
GameComponent* Screen(const Bitmap& picture, int32_t answer, int32_t ticks, std::vector<CommandType*> opening = {});

}  // namespace content::scene

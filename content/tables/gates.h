#pragma once

// One-way gates: a bar the ball passes heading left or up-left only.

#include <cstdint>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/rect.h"

class CommandType;
class GameComponent;

namespace content::tables {

// A gate over the closed strip `band` (field coordinates), drawn with
// `closed` (the strip's bounding size). A ball that passes opens it for
// `openTicks`, scores `score` and runs `passed` with the gate's sound.
GameComponent* OneWayGate(const std::vector<Point>& band, const Bitmap& closed, int32_t openTicks, int32_t score,
                          std::vector<CommandType*> passed, const char* sound);

}  // namespace content::tables

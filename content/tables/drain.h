#pragma once

// The drain, and the start every table stage makes.

#include <cstdint>

#include "graphics/rect.h"

class GameComponent;

namespace content::tables {

// Ticks a drained ball stays away before it comes back to the plunger.
inline constexpr int32_t kDrainTicks = 90;

// The drain over `area`: a ball that falls in costs a life and comes back to
// the plunger lane; the last one ends the stage towards `nextStage`.
GameComponent* Drain(const Rect& area, int32_t nextStage, const char* sound);

// An actor for the play field that marks the stage lost until something
// (a portal) says otherwise: the stage after a table reads it.
GameComponent* StageStart();

}  // namespace content::tables

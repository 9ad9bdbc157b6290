#pragma once

#include <cstdint>

class GameComponent;

// Plays a named script on a component (a PlayNamed event) and answers its
// length in ticks, 0 when nothing answered.
int32_t PlayScript(GameComponent& component, const char* name);

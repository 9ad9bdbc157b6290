#pragma once

#include <cstdint>

#include "kernel/vector_math.h"

class GameComponent;
class VectorTracker;

// What table elements ask of the ball and of themselves through Deliver.

// The tracker that moves the component (AnswerTracker); nullptr when nothing does.
VectorTracker* AskTracker(GameComponent& component);
// Sets the component's velocity (SetVelocity).
void SendVelocity(GameComponent& component, Vector velocity);
// Delivers a PlayNamed event; answers the script's length in ticks.
int32_t DeliverScript(GameComponent& component, const char* name);

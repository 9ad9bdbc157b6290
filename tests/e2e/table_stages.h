#pragma once

// Pieces of pinball stages built in code: walls, a ball, and the elements
// the end-to-end runs play with.

#include <cstdint>
#include <string>

#include "graphics/rect.h"
#include "kernel/vector_math.h"

class GameComponent;

namespace table_stages {

// Collision categories: what a ball bounces off, and the balls themselves.
constexpr uint32_t kSolid = 2;
constexpr uint32_t kBalls = 1;
constexpr int32_t kBallSize = 8;

// A solid, invisible rectangle: a wall, or the shape of an element.
GameComponent* Outline(const Rect& r);
// A registered wall.
GameComponent* Wall(const Rect& r);
// An element wrapped so that balls touch it.
GameComponent* Solid(GameComponent* element);
// A ball of one colour, with a tracker that moves and bounces it and puts it
// where a move-to notification says.
GameComponent* Ball(Point at, Vector velocity, bool gravity, int32_t colour);

// A four-sample sound file at path.
void WriteSampleFile(const std::string& path);

}  // namespace table_stages

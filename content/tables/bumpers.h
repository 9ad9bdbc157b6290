#pragma once

// Elements that kick the ball: round bumpers and slingshots, each face a
// reflector that lights when it kicks.

#include <cstdint>
#include <vector>

#include "graphics/bitmap.h"
#include "kernel/vector_math.h"
#include "tables/outline.h"

class GameComponent;

namespace content::tables {

// A face of a kicking element: its outline and the angle it kicks the ball
// off at (degrees).
struct KickFace {
  Outline outline;
  double kickDegrees;
};

// A round bumper cut into wedges, each kicking the ball straight out from its
// middle, so that the ball always leaves away from the bumper.
std::vector<KickFace> BumperWedges(Vector centre, double radius, int wedges);

// A slingshot's rubber: a strip in front of the face from `from` to `to`
// (the field lies to the face's left), kicking at kickDegrees.
KickFace SlingshotFace(Point from, Point to, double width, double kickDegrees);

// The kicking element of each face, drawn with its picture (the size of the
// face's rectangle), lit while it kicks.
std::vector<GameComponent*> Kickers(const std::vector<KickFace>& faces, const std::vector<Bitmap>& pictures,
                                    int32_t score, const char* sound);

}  // namespace content::tables

/*
 * Builds the solid pieces a ball rolls against: the points become an outline, the outline a
 * contour, and a friction or guide surface over that contour goes into a performer at kSolid.
 */
#include "tables/walls.h"

#include "kernel/contour.h"
#include "kernel/performer.h"
#include "table/surfaces.h"
#include "tables/ball.h"
#include "tables/outline.h"

namespace content::tables {

namespace {

Contour* Solid(const std::vector<Point>& points) {
  const Outline outline = OutlineOf(points);
  return new Contour(outline.rect, outline.shape);
}

}  // namespace

GameComponent* Wall(const std::vector<Point>& points, float friction) {
  return new Performer(new Friction(Solid(points), friction), kSolid);
}

GameComponent* Rail(const std::vector<Point>& points) { return new Performer(new Guide(Solid(points), 0), kSolid); }

}  // namespace content::tables

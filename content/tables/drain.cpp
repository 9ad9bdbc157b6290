/*
 * Makes two scripted components without a picture: a solid exit door shaped as a plain rectangle,
 * whose "Grab" script sounds the loss, and a start marker.
 */
#include "tables/drain.h"

#include "builder/animation.h"
#include "kernel/actor.h"
#include "kernel/contour.h"
#include "kernel/performer.h"
#include "kernel/views.h"
#include "table/grabbers.h"
#include "tables/ball.h"
#include "tables/outline.h"

namespace content::tables {

GameComponent* Drain(const Rect& area, int32_t nextStage, const char* sound) {
  const Outline outline = OutlineOf({{area.x0, area.y0}, {area.x0, area.y1}, {area.x1, area.y1}, {area.x1, area.y0}});
  auto* hole = Scripted(new Contour(outline.rect, outline.shape), Scripts().Add("Grab", {cmd::Sound(sound)}));
  const GrabberSettings settings{0, kDrainTicks, 0, Grabber::Unchanged, Grabber::Unchanged};
  return new Performer(new ExitDoor(hole, settings, nextStage), kSolid);
}

GameComponent* StageStart() {
  // The script needs a component to carry it, so a one-pixel view does; the actor runs "Start" as
  // the stage begins.
  return new Actor(Scripted(new TranslucentView(Rect{0, 0, 1, 1}), Scripts().Add("Start", {cmd::Remember(0)})));
}

}  // namespace content::tables

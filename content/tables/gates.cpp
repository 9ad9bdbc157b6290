/*
 * Builds a gate from two cels: the shut one carries the band's outline, the open one has no
 * outline.
 */
#include "tables/gates.h"

#include "builder/animation.h"
#include "kernel/anime.h"
#include "kernel/performer.h"
#include "table/sensor.h"
#include "tables/ball.h"
#include "tables/outline.h"

namespace content::tables {

GameComponent* OneWayGate(const std::vector<Point>& band, const Bitmap& closed, int32_t openTicks, int32_t score,
                          std::vector<CommandType*> passed, const char* sound) {
  const Outline outline = OutlineOf(band);
  Celluloid* shut = Cel(closed, outline.shape);
  // Open, it has no outline: the ball goes through.
  Celluloid* open = Cel(Bitmap(closed.Width(), closed.Height()));
  // After openTicks the Open sequence ends on the shut cel, so the gate closes by itself; the
  // box's corner puts it back at the band's field position.
  Anime* anime = Animation({outline.rect.x0, outline.rect.y0},
                           Sequences().Once("Start", {{shut, 1}}).Once("Open", {{open, openTicks}, {shut, 1}}));
  passed.push_back(cmd::Sound(sound));
  return new Performer(new Gate(Scripted(anime, Scripts().Add("Open", passed)), score), kSolid);
}

}  // namespace content::tables

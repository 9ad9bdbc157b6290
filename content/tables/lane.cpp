#include "tables/lane.h"

#include <string>

#include "builder/animation.h"
#include "builder/outlines.h"
#include "kernel/anime.h"
#include "kernel/performer.h"
#include "table/plunger.h"
#include "tables/ball.h"

namespace content::tables {

namespace {

// Ticks the spring takes for one step, either way; the grabber waits its
// hold time on top of each.
constexpr int32_t kStepTicks = 2;
constexpr int32_t kHoldTicks = 1;

// The head's outline in a cel whose picture has the head's top at `top`.
Shape Head(int32_t top) {
  constexpr int32_t w = kPlungerHead.x1 - kPlungerHead.x0;
  constexpr int32_t h = kPlungerHead.y1 - kPlungerHead.y0;
  return outline::Polygon({{0, top - h}, {0, top}, {w, top}, {w, top - h}});
}

}  // namespace

GameComponent* Plunger(const PlungerArt& art, const char* pullSound, const char* launchSound) {
  Celluloid* rest = Cel(art.rest, Head(kPlungerHeight));
  Sequences sequences;
  sequences.Once("Start", {{rest, 1}}).Once("Release", {{rest, 1}});
  Scripts scripts;
  scripts.Add("Release", {cmd::Sound(launchSound)});
  for (int32_t step = 0; step <= kPlungerSteps; ++step) {
    const std::string name = std::to_string(step);
    sequences.Once(name.c_str(),
                   {{Cel(art.holding[step], Head(kPlungerHeight), {0, -kPlungerTravel * step}), kStepTicks}});
    if (step > 0) scripts.Add(name.c_str(), {cmd::Sound(pullSound)});
  }
  Anime* anime = Animation({kPlungerHead.x0, kPlungerHead.y1 - kPlungerHeight}, sequences);
  // The ball is hidden while held: the plunger's pictures show it on the head.
  const GrabberSettings settings{0, kHoldTicks, 0, Grabber::Centred, Grabber::After};
  return new Performer(new ::Plunger(Scripted(anime, scripts), settings), kSolid);
}

}  // namespace content::tables

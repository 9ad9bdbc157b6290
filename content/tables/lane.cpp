#include "tables/lane.h"

#include <string>

#include "audio/sound_effect_track.h"
#include "kernel/anime.h"
#include "kernel/celluloid.h"
#include "kernel/performer.h"
#include "kernel/sound_effect_type.h"
#include "table/plunger.h"
#include "tables/animation.h"
#include "tables/ball.h"

namespace tables {

namespace {

// Ticks the spring takes for one step, either way; the grabber waits its
// hold time on top of each.
constexpr int32_t kStepTicks = 2;
constexpr int32_t kHoldTicks = 1;

// The head's outline in a cel whose picture has the head's top at `top`.
Shape Head(int32_t top) {
  constexpr int32_t w = kPlungerHead.x1 - kPlungerHead.x0;
  constexpr int32_t h = kPlungerHead.y1 - kPlungerHead.y0;
  const Point points[] = {{0, top - h}, {0, top}, {w, top}, {w, top - h}, {0, top - h}};
  return Shape(5, points);
}

}  // namespace

GameComponent* Plunger(const PlungerArt& art, const char* pullSound, const char* launchSound) {
  auto* rest = new CelluloidWithContour({0, 0}, art.rest, Head(kPlungerHeight));
  std::vector<Sequence> sequences = {Once("Start", {{rest, 1}}), Once("Release", {{rest, 1}})};
  for (int32_t step = 0; step <= kPlungerSteps; ++step) {
    auto* cel = new CelluloidWithContour({0, -kPlungerTravel * step}, art.holding[step], Head(kPlungerHeight));
    sequences.push_back(Once(std::to_string(step), {{cel, kStepTicks}}));
  }
  const Rect at{kPlungerHead.x0, kPlungerHead.y1 - kPlungerHeight, kPlungerHead.x1, kPlungerHead.y1};
  auto* anime = new Anime(at, Sequences(sequences));
  std::vector<Script> scripts = {{"Release", {new SoundEffectType(SoundEffectTrack(launchSound))}}};
  for (int32_t step = 1; step <= kPlungerSteps; ++step) {
    scripts.push_back({std::to_string(step), {new SoundEffectType(SoundEffectTrack(pullSound))}});
  }
  // The ball is hidden while held: the plunger's pictures show it on the head.
  const GrabberSettings settings{0, kHoldTicks, 0, Grabber::Centred, Grabber::After};
  return new Performer(new ::Plunger(Scripted(anime, scripts), settings), kSolid);
}

}  // namespace tables

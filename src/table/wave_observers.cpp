/*
 * Counts performers shot down and plays scripts for them. LitStar judges its count once the wave
 * is cleared; Actuator plays at each one.
 */
#include "table/wave_observers.h"

#include "foundation/factory.h"
#include "table/play_script.h"

REGISTER_STREAMABLE(LitStar);
REGISTER_STREAMABLE(Actuator);

namespace {

constexpr const char* kStarScripts[LitStar::kStars] = {"Zero", "One", "Two", "Three", "Four", "Five", "Star"};

}  // namespace

void LitStar::Observe(Barracks& spawner, bool shotDown) {
  if (shotDown) ++shotCount_;
  if (!spawner.IsCleared()) return;
  if (spawner.WaveSize() == shotCount_) {
    PlayScript(*this, kStarScripts[starIndex_]);
    starIndex_ = (starIndex_ + 1) % kStars;
  }
  // Restarts after a missed wave too: 4 of 5 lights nothing and leaves the star index.
  shotCount_ = 0;
}

void Actuator::Observe(Barracks&, bool shotDown) {
  if (shotDown) ++shotCount_;
  if (shotCount_ == 1) {
    PlayScript(*this, "Grab");
    shotCount_ = 0;
  }
}

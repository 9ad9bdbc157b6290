#include "table/wave_observers.h"

#include "foundation/factory.h"
#include "table/play_script.h"

REGISTER_STREAMABLE(LitStar);
REGISTER_STREAMABLE(Actuator);

namespace {

constexpr const char* kStarScripts[LitStar::kStars] = {"Zero", "One", "Two", "Three", "Four", "Five", "Star"};

}  // namespace

void LitStar::Observe(Barracks& spawner, bool shotDown) {
  if (shotDown) ++shotCount;
  if (!spawner.IsCleared()) return;
  if (spawner.WaveSize() == shotCount) {
    PlayScript(*this, kStarScripts[starIndex]);
    starIndex = (starIndex + 1) % kStars;
  }
  shotCount = 0;
}

void Actuator::Observe(Barracks&, bool shotDown) {
  if (shotDown) ++shotCount;
  if (shotCount == 1) {
    PlayScript(*this, "Grab");
    shotCount = 0;
  }
}

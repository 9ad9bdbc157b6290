#include "tables/lamps.h"

#include <algorithm>

#include "kernel/game_group.h"
#include "kernel/views.h"

namespace content::tables {

GameComponent* LampRow(const std::vector<Rect>& places, const Bitmap& off, const Bitmap& on, int32_t threshold) {
  Rect all = places.front();
  for (const Rect& lamp : places) {
    all = {std::min(all.x0, lamp.x0), std::min(all.y0, lamp.y0), std::max(all.x1, lamp.x1), std::max(all.y1, lamp.y1)};
  }
  // The group draws its children inside its own rectangle: it spans them all.
  auto* lamps = new GameGroup(all);
  for (const Rect& lamp : places) lamps->Add(new ToggleView(lamp.Moved(-all.x0, -all.y0), off, on, threshold));
  return lamps;
}

}  // namespace content::tables

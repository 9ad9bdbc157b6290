#pragma once

// Rows of lamps that show a published value: each lamp lights while the
// value holds its threshold, taking that much from what the next one sees.

#include <cstdint>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/rect.h"

class GameComponent;

namespace content::tables {

// The lamps at `places` (field or screen coordinates) in one group that
// spans them; wrap it in the subscriber of the value it shows.
GameComponent* LampRow(const std::vector<Rect>& places, const Bitmap& off, const Bitmap& on, int32_t threshold);

}  // namespace content::tables

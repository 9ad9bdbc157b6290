#pragma once

// Rows of pictures made into the cels and frames of an animation.

#include <cstdint>
#include <vector>

#include "builder/animation.h"
#include "graphics/bitmap.h"

namespace content::tables {

// A cel per picture, each with `outline` (none when null: the ball passes).
std::vector<Celluloid*> Cels(const std::vector<Bitmap>& pictures, const Shape* outline);
// The cels in turn, each shown `ticks`.
std::vector<Frame> Frames(const std::vector<Celluloid*>& cels, int32_t ticks);

}  // namespace content::tables

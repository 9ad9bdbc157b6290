/*
 * Cels makes one cel per bitmap and Frames pairs those same pointers with a duration, so order and
 * count carry through from pictures to frames.
 */
#include "tables/cels.h"

namespace content::tables {

std::vector<Celluloid*> Cels(const std::vector<Bitmap>& pictures, const Shape* outline) {
  std::vector<Celluloid*> cels;
  for (const Bitmap& picture : pictures) cels.push_back(outline ? Cel(picture, *outline) : Cel(picture));
  return cels;
}

std::vector<Frame> Frames(const std::vector<Celluloid*>& cels, int32_t ticks) {
  std::vector<Frame> frames;
  for (Celluloid* cel : cels) frames.push_back({cel, ticks});
  return frames;
}

}  // namespace content::tables

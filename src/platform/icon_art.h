#pragma once
// The programs' icon, a steel ball on a jade disc: one drawing for the
// window and for the desktop's icons at every size.

#include <cstdint>
#include <vector>

namespace platform {

// The icon `size` pixels a side, rows top to bottom, each pixel straight
// (not premultiplied) 0xAARRGGBB, its edges smoothed by coverage.
std::vector<uint32_t> DrawIcon(int size);

}  // namespace platform

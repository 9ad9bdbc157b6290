// Collecting 200 random small dirty rectangles and turning them into the
// rectangles of one drawing pass, against pixman's region doing the same.

#include <pixman.h>

#include <random>
#include <vector>

#include "common/ratio_reporter.h"
#include "graphics/draw_target.h"
#include "graphics/region.h"

namespace {

constexpr int kRects = 200;

// The fixed seed gives both benchmarks the same list. The first corners lie on the 320 x 240
// screen, but sides of 4 to 32 may run past its edge: x0 = 310 with a width of 20 ends at 330 and
// is cut to 320.
std::vector<Rect> RandomRects() {
  std::mt19937 random(1234);
  std::uniform_int_distribution<int> x(0, 319), y(0, 239), size(4, 32);
  std::vector<Rect> rects;
  for (int i = 0; i < kRects; ++i) {
    const int x0 = x(random), y0 = y(random);
    rects.push_back({x0, y0, x0 + size(random), y0 + size(random)});
  }
  return rects;
}

void BM_Region(benchmark::State& state) {
  const std::vector<Rect> rects = RandomRects();
  Region region({0, 0, 320, 240});
  for (auto _ : state) {
    for (const Rect& r : rects) {
      region.AddRect(r);
    }
    {
      // Made inside the timed loop because turning the region into rectangles is part of the work,
      // and destroyed before the region it was made from is cleared.
      DrawTarget target(region);
      benchmark::DoNotOptimize(target.TotalBytes());
    }
    // Without this the next iteration would add to a region already filled.
    region.Clear();
  }
}
BENCHMARK(BM_Region);

void BM_Pixman(benchmark::State& state) {
  const std::vector<Rect> rects = RandomRects();
  for (auto _ : state) {
    pixman_region32_t region;
    // A rectangle of no size gives an empty region to start the unions from.
    pixman_region32_init_rect(&region, 0, 0, 0, 0);
    for (const Rect& r : rects) {
      // Cut to the screen as the region does.
      pixman_region32_union_rect(&region, &region, r.x0, r.y0, std::min(r.x1, 320) - r.x0, std::min(r.y1, 240) - r.y0);
    }
    int count = 0;
    benchmark::DoNotOptimize(pixman_region32_rectangles(&region, &count));
    benchmark::DoNotOptimize(count);
    pixman_region32_fini(&region);
  }
}
BENCHMARK(BM_Pixman);

}  // namespace

int main(int argc, char** argv) { return bench::RunComparisons(argc, argv, {{"region", "BM_Region", "BM_Pixman"}}); }

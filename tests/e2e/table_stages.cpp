#include "e2e/table_stages.h"

#include <fstream>
#include <vector>

#include "audio/sample_file.h"
#include "kernel/contour.h"
#include "kernel/performer.h"
#include "kernel/polygon.h"
#include "kernel/still_view_with_contour.h"
#include "kernel/terrain_scroller.h"
#include "kernel/vector_tracker.h"
#include "shell/stage_files.h"

namespace table_stages {

namespace {

constexpr Rect kScreen{0, 0, 320, 240};

// Clockwise (y up), as solid outlines face outwards.
Shape Box(int32_t w, int32_t h) {
  const Point points[] = {{0, 0}, {0, h}, {w, h}, {w, 0}, {0, 0}};
  return Shape(5, points);
}

}  // namespace

GameComponent* Outline(const Rect& r) { return new Contour(r, Box(r.Width(), r.Height())); }

GameComponent* Wall(const Rect& r) { return Solid(Outline(r)); }

GameComponent* Solid(GameComponent* element) { return new Performer(element, kSolid); }

GameComponent* Ball(Point at, Vector velocity, bool gravity, int32_t colour) {
  const std::vector<std::vector<uint8_t>> rows(kBallSize,
                                               std::vector<uint8_t>(kBallSize, static_cast<uint8_t>(colour)));
  auto* view = new StillViewWithContour(Rect{at.x, at.y, at.x + kBallSize, at.y + kBallSize},
                                        stage_files::PictureBitmap(rows), Box(kBallSize, kBallSize));
  auto* tracker = new VectorBumper(view, 1, gravity, velocity, kSolid);
  // The field is the size of the screen: nothing to scroll, but the scroller
  // is what carries out a move-to.
  return new Performer(new TerrainScroller(tracker, kScreen, kScreen), kBalls);
}

void WriteSampleFile(const std::string& path) {
  std::ofstream(path, std::ios::binary) << SampleFile(11025, {10, -10, 10, -10});
}

}  // namespace table_stages

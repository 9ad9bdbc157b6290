/*
 * Checks how scenes turn movement broadcasts into picture offsets, and how a periodic scroller
 * produces such broadcasts from timer ticks. Move delivers a movement directly to a scene, while
 * the scroller test puts a probe below the scroller and reads the movements that reach it. Tiling
 * is checked on rendered pixels, since the offset alone does not show whether the view is covered.
 */
#include "table/scroll_scenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "graphics/pictures.h"
#include "kernel/looking_glass.h"
#include "kernel/stage_fixture.h"
#include "table/scene_probe.h"

namespace {

// Each pixel has the same value because these tests look at offsets and need just the tile's size.
Bitmap Square(uint32_t size) {
  pictures::Pixels px(size * size, 7);
  return Bitmap(new Bitimage(pictures::Owned(pictures::BitimageBlock(size, size, px))));
}

void Move(GameComponent& scene, Point movement) {
  BroadcastPkt packet(MessageCode::Movement, &movement, sizeof movement);
  Deliver(scene, packet);
}

// An offset above 0 goes back by one tile: 0 + 3 becomes 3 - 16 = -13, and -3 + 5 = 2 becomes -14.
// Reaching -16 exactly gives 0, but -22 is kept.
TEST(ParallaxScene, TheOffsetStaysWithinOneTile) {
  const struct {
    Point start;
    Point movement;
    int times;
    Point offset;
  } cases[] = {
      {{0, 0}, {-4, 0}, 4, {0, 0}},  // a 16-pixel tile comes back to 0
      {{0, 0}, {-4, 0}, 3, {-12, 0}}, {{0, 0}, {3, 0}, 1, {-13, 0}},    {{0, -8}, {0, 5}, 1, {0, -3}},
      {{0, -3}, {0, 5}, 1, {0, -14}}, {{-2, 0}, {-20, 0}, 1, {-22, 0}},  // a jump past a whole tile stays further left
  };
  for (const auto& c : cases) {
    ParallaxScene scene(Rect{0, 0, 64, 32}, Square(16), c.start);
    for (int i = 0; i < c.times; ++i) Move(scene, c.movement);
    EXPECT_EQ(scene.PeekOffset(), c.offset) << c.movement.x << "," << c.movement.y << " x" << c.times;
  }
}

// The picture of a 3 x 2 tile in the view, as rendered, with the scene's offset.
std::vector<uint8_t> Tiled(Point offset) {
  stage::Screen screen;
  stage::ScriptedHost host;
  LookingGlass glass{Rect{0, 0, 320, 240}};
  glass.SetState(GameComponent::Displayed, true);
  // No pixel is 0, so a 0 in the result marks a place the tiles did not cover.
  const pictures::Pixels px = {10, 11, 12, 13, 14, 15};
  glass.Add(new ParallaxScene(Rect{20, 30, 30, 35},
                              Bitmap(new Bitimage(pictures::Owned(pictures::BitimageBlock(3, 2, px)))), offset));
  glass.Render();
  std::vector<uint8_t> seen;
  for (int y = 30; y < 35; ++y) {
    for (int x = 20; x < 30; ++x) seen.push_back(screen.At(x, y));
  }
  return seen;
}

TEST(ParallaxScene, TilesTheWholeViewHoweverFarLeftItsOffsetLies) {
  const std::vector<uint8_t> near = Tiled({-1, -1});
  EXPECT_EQ(std::count(near.begin(), near.end(), 0), 0) << "every pixel covered";
  // Both distances are whole tiles, 3 wide and 2 high, so the picture must match the one at {-1,
  // -1}. The offsets, -2100000001 and -2000000001, still fit in 32 bits.
  EXPECT_EQ(Tiled({-1 - 3 * 700000000, -1 - 2 * 1000000000}), near);
}

TEST(ScrollScene, MovesItsPictureByEachMovementAndIgnoresOtherCodes) {
  ScrollScene scene(Rect{0, 0, 64, 32}, Square(16), {5, 5});
  Move(scene, {-3, 2});
  Move(scene, {-3, 2});
  int32_t value = 9;
  BroadcastPkt other(MessageCode::ValueChanged, &value, sizeof value);
  Deliver(scene, other);
  // 5 - 3 - 3 = -1 and 5 + 2 + 2 = 9. Unlike the parallax scene, this one does not wrap a positive
  // offset.
  EXPECT_EQ(scene.PeekOffset(), (Point{-1, 9}));
}

TEST(PeriodicScroller, MovesOneStepPerPeriodElapsed) {
  auto* probe = new t4::ScriptProbe;
  PeriodicScroller scroller(probe, 3, {-2, 1});
  const struct {
    uint32_t ticks;
    size_t moves;
    Point last;
  } steps[] = {{1, 0, {}}, {1, 0, {}}, {1, 1, {-2, 1}}, {7, 2, {-4, 2}}, {1, 2, {-4, 2}}, {1, 3, {-2, 1}}};
  for (const auto& s : steps) {
    t4::Tick(scroller, s.ticks);
    ASSERT_EQ(probe->moved.size(), s.moves) << s.ticks;
    // Before the first period ends moved is empty, and back() on it would be undefined.
    if (s.moves > 0) {
      EXPECT_EQ(probe->moved.back(), s.last) << s.ticks;
    }
  }
}

}  // namespace

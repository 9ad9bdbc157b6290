/*
 * Drives a ball wrapped in a scroller inside a 320 x 1000 field and checks how the field's scroll
 * follows it. Timer packets enter at the glass and reach the ball, which moves its outermost skin,
 * the scroller; one test delivers a notification to the scroller directly. The window position the
 * tests compare is the ball's position minus the field's scroll.
 */
#include "kernel/terrain_scroller.h"

#include <gtest/gtest.h>

#include "kernel/looking_glass.h"
#include "kernel/playground.h"
#include "kernel/stage_fixture.h"

namespace {

// A ball that moves itself through its outermost skin, as movers do.
class Ball : public GameView {
 public:
  explicit Ball(const Rect& rect) : GameView(rect) { mask_ = kTimerKind; }
  // Goes through the scroller rather than moving the ball alone, so that the scroller takes part
  // in the move.
  void OnTimer(TimerEvent*) override { PeekUtmostSkin()->MoveBy(step); }
  Object* Clone() const override { return new Ball(*this); }
  Point step;
};

class Scrolling : public ::testing::Test {
 protected:
  Scrolling() {
    glass_.SetState(GameComponent::Displayed, true);
    glass_.Add(field_);
  }

  // Adds a scrolled ball; margins in window coordinates.
  TerrainScroller* AddBall(const Rect& at, const Rect& rest, const Rect& moving) {
    ball_ = new Ball(at);
    auto* scroller = new TerrainScroller(ball_, rest, moving);
    field_->Add(scroller);
    return scroller;
  }

  void Tick(uint32_t ticks) {
    TimerPkt packet(ticks);
    glass_.Handle(packet);
  }

  stage::Screen screen_;
  stage::ScriptedHost host_;
  LookingGlass glass_{Rect{0, 0, 320, 240}};
  Playground* field_ = new Playground(Rect{0, 0, 320, 1000});
  Ball* ball_ = nullptr;
};

// The ball's top edge is at 210 and the rest margin ends at 180, 30 pixels lower. Two ticks a
// packet make two pixels, so 15 packets close the gap and the last three must change nothing.
TEST_F(Scrolling, ARestingBallAboveTheRestMarginsIsEasedBackTicksPixelsAPacket) {
  TerrainScroller* scroller = AddBall({100, 200, 110, 210}, {20, 20, 300, 180}, {20, 40, 300, 200});
  std::vector<int32_t> scrolls;
  for (int i = 0; i < 18; ++i) {
    Tick(2);
    scrolls.push_back(field_->PeekScroll().y);
  }
  const std::vector<int32_t> expected{2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 30, 30, 30};
  EXPECT_EQ(scrolls, expected);
  EXPECT_EQ(scroller->PeekWindowPosition(), (Point{100, 170}));
  EXPECT_EQ(ball_->PeekPosition(), (Point{100, 200}));
}

TEST_F(Scrolling, APutAtNotifyMovesTheBallAndScrollsInTheSamePacket) {
  TerrainScroller* scroller = AddBall({100, 200, 110, 210}, {20, 20, 300, 180}, {20, 40, 300, 200});
  const Point where{100, 600};
  NotifyPkt moved(MessageCode::PutAt, &where);
  Deliver(*scroller, moved);
  EXPECT_EQ(ball_->PeekPosition(), where);
  // 600 - 401 = 199 puts the ball's lower edge one pixel under the moving margin's 200; the
  // field's own limit, 1000 - 240 = 760, is not reached.
  EXPECT_EQ(field_->PeekScroll(), (Point{0, 401}));
  EXPECT_EQ(scroller->PeekWindowPosition(), (Point{100, 199}));
}

TEST_F(Scrolling, AMovingBallStaysInSightAndTheWindowTracksIt) {
  TerrainScroller* scroller = AddBall({150, 100, 160, 110}, {40, 40, 280, 200}, {40, 60, 280, 180});
  // At 40 packets a step the ball's y runs from 100 to 300, 580, 220 and 300, and the last step
  // leaves it at rest.
  const Point path[] = {{0, 5}, {3, 7}, {0, -9}, {-4, 2}, {0, 0}};
  for (Point step : path) {
    ball_->step = step;
    for (int i = 0; i < 40; ++i) {
      Tick(1);
      const Point p = ball_->PeekPosition();
      const Point s = field_->PeekScroll();
      const Point w = scroller->PeekWindowPosition();
      ASSERT_EQ(w, (Point{p.x - s.x, p.y - s.y}))
          << step.x << "," << step.y << " #" << i << " ball " << p.x << "," << p.y << " scroll " << s.x << "," << s.y;
      ASSERT_GE(w.y, 0);
      ASSERT_LE(w.y + 10, 240);
    }
  }
  // After resting, the ball sits inside the rest margins.
  for (int i = 0; i < 200; ++i) {
    // The ball starts at most 40 pixels outside the margins, so one pixel a tick gets it back well
    // within 200 ticks.
    Tick(1);
  }
  const Point w = scroller->PeekWindowPosition();
  EXPECT_GE(w.y, 40);
  EXPECT_LE(w.y + 10, 200);
}

}  // namespace

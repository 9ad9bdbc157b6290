#include <gtest/gtest.h>

#include <string>

#include "motion_fixture.h"

namespace {

using namespace motion_test;

// A wall that takes a tenth of a fast ball's speed at each contact, the way
// the table's walls do: OfferVelocity hands it the ball's velocity.
class Damper : public GameDecorator {
 public:
  explicit Damper(GameComponent* inner) : GameDecorator(inner) { AddOwnMask(kCommandKind); }
  Object* Clone() const override { return new Damper(*this); }
  void OnCommand(CommandEvent* e) override {
    auto* v = static_cast<Vector*>(CommandAddress(*e));
    if (e->command == MessageCode::OfferVelocity && v->Length() > 4.8) *v = *v * 0.9;
  }
};

Performer* DampedWall(Rect r) { return new Performer(new Damper(Outline(r)), kWall); }

// A ball dropped into a closed box, driven by timer packets through the play
// field: it must never leave the box and must come to rest once the walls
// have taken its speed.
TEST(BallInBox, BouncesStaysInsideAndComesToRest) {
  struct Drop {
    Point at;
    Vector velocity;
  };
  const Drop drops[] = {
      {{60, 150}, {3.3, 0}},
      {{20, 40}, {-12, 20}},
      {{100, 100}, {36, -36}},
  };
  for (const Drop& drop : drops) {
    Playground field{{0, 0, 200, 200}};
    // Walls 10 thick around an inside of (10, 10)..(190, 190).
    field.Add(DampedWall({0, 0, 200, 10}));
    field.Add(DampedWall({0, 190, 200, 200}));
    field.Add(DampedWall({0, 10, 10, 190}));
    field.Add(DampedWall({190, 10, 200, 190}));
    auto* bumper = new VectorBumper(Ball(drop.at), 1, true, drop.velocity, kWall);
    field.Add(new Performer(bumper, kBall));

    constexpr int32_t kRest = 600;
    Point last = bumper->PeekPosition();
    int32_t still = 0;
    int32_t bounces = 0;
    int32_t tick = 0;
    for (; tick < 10000 && still < kRest; ++tick) {
      const double vyBefore = bumper->PeekVelocity().y;
      TimerPkt timer(1);
      field.Handle(timer);
      const Rect r = bumper->PeekRect();
      ASSERT_TRUE(r.x0 >= 10 && r.y0 >= 10 && r.x1 <= 190 && r.y1 <= 190)
          << "left the box at tick " << tick << ": " << r.x0 << "," << r.y0;
      if (vyBefore < -1 && bumper->PeekVelocity().y > 1) ++bounces;
      const Point p = bumper->PeekPosition();
      still = p == last ? still + 1 : 0;
      last = p;
    }
    EXPECT_EQ(still, kRest) << "still moving after " << tick << " ticks";
    RecordProperty("rest_tick_from_" + std::to_string(drop.at.x) + "_" + std::to_string(drop.at.y), tick - kRest);
    EXPECT_GE(bounces, 1);
    EXPECT_EQ(bumper->PeekRect().y0, 10) << "rests on the floor";
  }
}

}  // namespace

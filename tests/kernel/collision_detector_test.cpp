/*
 * Checks which outlines a CollisionDetector takes for a contact, where it places that contact, and
 * how a Collider passes contacts on. The detector tests build a mover and a candidate by hand and
 * ask Accepts; the contact point, the edges and the report are read after a candidate was
 * accepted. The reporting tests put a recording wall and a Collider into a Playground, and both
 * sides append to one shared log, so the log shows who was told and in which order.
 */
#include "kernel/collision_detector.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "kernel/collider.h"
#include "motion_fixture.h"

namespace {

using namespace motion_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A 6 x 6 square at (6, 5) reaches across x = 10 at its top edge y = 11.
struct Pair {
  Contour mover{Rect{6, 5, 12, 11}, Box(6, 6)};
  std::unique_ptr<Performer> candidate;
  explicit Pair(std::initializer_list<Point> outline) {
    const std::vector<Point> points(outline);
    candidate = std::make_unique<Performer>(
        new Contour(Rect{0, 0, 41, 21}, Shape(static_cast<int32_t>(points.size()), points.data())), kWall);
  }
  bool Touches(Point moveby) {
    // Each question gets a new detector, so no contact from an earlier call can carry over.
    CollisionDetector detector(mover.PeekRect(), mover, kWall, moveby);
    return detector.Accepts(*candidate);
  }
};

TEST(CollisionDetector, MotionSelectsTheEdgesItRunsInto) {
  struct Case {
    // The list does not own its points. The braces in the table below keep them alive as long as
    // the table itself, so a Case must not be filled from a list that dies earlier.
    std::initializer_list<Point> outline;
    Point moveby;
    bool touches;
  };
  const Case cases[] = {
      // The left edge drawn upwards faces a mover going right...
      {{{10, 0}, {10, 20}, {40, 20}, {40, 0}, {10, 0}}, {1, 0}, true},
      // ...drawn downwards it is ignored.
      {{{10, 0}, {40, 0}, {40, 20}, {10, 20}, {10, 0}}, {1, 0}, false},
      // A still check takes every edge.
      {{{10, 0}, {40, 0}, {40, 20}, {10, 20}, {10, 0}}, {0, 0}, true},
      // Going left the mover runs into the other drawing.
      {{{10, 0}, {40, 0}, {40, 20}, {10, 20}, {10, 0}}, {-1, 0}, true},
  };
  for (const Case& c : cases) {
    Pair pair(c.outline);
    EXPECT_EQ(pair.Touches(c.moveby), c.touches) << c.moveby.x;
  }
}

TEST(CollisionDetector, RecordsTheContactInEachPartysCoordinates) {
  Pair pair({{10, 0}, {10, 20}, {40, 20}, {40, 0}, {10, 0}});
  CollisionDetector detector(pair.mover.PeekRect(), pair.mover, kWall);
  // The mover's bottom edge y = 5 crosses x = 10 as well, which would give (4, 0); the
  // expectations below fix the crossing at the top edge as the one recorded.
  ASSERT_TRUE(detector.Accepts(*pair.candidate));
  // The mover's top edge (6..12, 11) crosses the wall's left edge x = 10.
  EXPECT_EQ(detector.ContactPoint(pair.mover), (Point{4, 6}));
  // Each party is given the other's edge, moved into its own coordinates: the wall's (10, 0)..(10,
  // 20) less the mover's corner (6, 5) is (4, -5)..(4, 15). The wall's corner is (0, 0), so the
  // mover's edge comes back unchanged.
  EXPECT_EQ(detector.ContactEdge(pair.mover), (Segment{4, -5, 4, 15}));
  EXPECT_EQ(detector.ContactEdge(*pair.candidate), (Segment{6, 11, 12, 11}));
}

TEST(CollisionDetector, RectanglesSharingOnlyABorderAreNotExamined) {
  Contour mover{Rect{0, 0, 10, 10}, Box(10, 10)};
  // At 10 the wall only shares the border x = 10 with the mover; at 9 the two rectangles overlap
  // by one pixel column.
  for (const int32_t left : {10, 9}) {
    Performer wall(Outline({left, 0, left + 10, 10}), kWall);
    CollisionDetector detector(mover.PeekRect(), mover, kWall);
    EXPECT_EQ(detector.Accepts(wall), left == 9) << left;
  }
}

TEST(CollisionDetector, LooksIntoGroupsChildByChild) {
  // Children are placed relative to the group's corner (50, 50), so they lie at (55, 55)..(65, 65)
  // and (75, 75)..(85, 85) in the coordinates of the movers below.
  auto* group = new GameGroup(Rect{50, 50, 90, 90});
  group->Add(Outline({5, 5, 15, 15}));
  group->Add(Outline({25, 25, 35, 35}));
  Performer candidate(group, kWall);
  struct Case {
    Point at;
    bool touches;
  };
  const Case cases[] = {
      {{48, 52}, true},   // across the first child's left edge
      {{70, 70}, true},   // across the second child's corner
      {{66, 52}, false},  // inside the group's rectangle, beside both children
      {{20, 20}, false},  // outside the group
  };
  for (const Case& c : cases) {
    Contour mover{Rect{c.at.x, c.at.y, c.at.x + 10, c.at.y + 10}, Box(10, 10)};
    CollisionDetector detector(mover.PeekRect(), mover, kWall);
    EXPECT_EQ(detector.Accepts(candidate), c.touches) << c.at.x << "," << c.at.y;
  }
}

TEST(Contour, IsAnInvisibleSolidOutline) {
  std::unique_ptr<Contour> contour(Outline({0, 0, 4, 4}));
  EXPECT_FALSE(contour->TestState(GameComponent::Shown));
  EXPECT_EQ(contour->PeekAttributes() & GameComponent::Solid, GameComponent::Solid);
}

TEST(CollisionDetector, AcceptsOnlyOtherPerformersOfItsMask) {
  Playground field({0, 0, 100, 100});
  auto* ball = new Performer(Outline({0, 0, 10, 10}), kBall);
  auto* wall = Wall({5, 0, 15, 10});
  field.Add(ball);
  field.Add(wall);
  for (const uint32_t mask : {kWall, kBall, kWall | kBall}) {
    CollisionDetector detector(ball->PeekRect(), *ball, mask);
    // The ball is refused as its own partner even when the mask contains its own kind.
    EXPECT_FALSE(detector.Accepts(*ball));
    EXPECT_EQ(detector.Accepts(*wall), (mask & kWall) != 0);
  }
  // Once ended, the wall is refused although the mask below has all bits set, so the refusal
  // cannot come from its kind.
  wall->End(true);
  CollisionDetector detector(ball->PeekRect(), *ball, ~0u);
  EXPECT_FALSE(detector.Accepts(*wall));
}

// A collider square at the given place touching a recording wall over it.
struct Contact {
  // Declared before the field so that it is destroyed after it; the recorders inside the field
  // write into this log.
  std::vector<std::string> log;
  Playground field{{0, 0, 100, 100}};
  Collider* collider;
  Recorder* wallRecorder;
  explicit Contact(Point at) {
    wallRecorder = new Recorder(Outline({20, 20, 40, 40}), "wall", log, kCollideFromKind | kCommandKind);
    field.Add(new Performer(wallRecorder, kWall));
    collider = new Collider(new Recorder(Outline({at.x, at.y, at.x + 10, at.y + 10}), "mover", log, kCollideToKind),
                            kBall, kWall);
    field.Add(collider);
  }
  void Tick() {
    TimerPkt timer(1);
    field.Handle(timer);
  }
};

TEST(Collider, ReportsContactsAfterItMovedAndOnlyThen) {
  Contact contact({15, 15});
  contact.Tick();
  EXPECT_THAT(contact.log, IsEmpty()) << "overlapping but still";
  TimerPkt timer(1);
  // The packet goes to the collider itself, inside the open update bracket and after the move. At
  // (16, 15) the square still overlaps the wall, so the move is what differs from the silent tick
  // above.
  contact.collider->BeginUpdate();
  contact.collider->MoveBy({1, 0});
  contact.collider->Handle(timer);
  contact.collider->EndUpdate();
  EXPECT_THAT(contact.log, ElementsAre("wall: from 11", "mover: to"));
}

TEST(Collider, CodesFromTheTouchedDecideTheRest) {
  struct Case {
    std::optional<int32_t> code;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {std::nullopt, {"wall: from 11", "mover: to"}},
      {Code(MessageCode::TakenOver), {"wall: from 11"}},
      {Code(MessageCode::KeepVelocity), {"wall: from 11"}},
  };
  for (const Case& c : cases) {
    Contact contact({15, 15});
    contact.wallRecorder->fromCode = c.code;
    CollisionDetector detector(contact.collider->PeekRect(), *contact.collider, kWall);
    // The test needs the cursor to start on the wall, not on the collider.
    Performer& wall = Performer::Of(*Playground::Cursor(contact.field, false).Current());
    ASSERT_TRUE(detector.Accepts(wall));
    // Report is called directly, so no move is needed. Without a code from the wall the mover is
    // told too and the result is Reflect; with a code, that code comes back and the mover is left
    // out.
    EXPECT_EQ(detector.Report(wall), c.code.value_or(Code(MessageCode::Reflect)));
    EXPECT_EQ(contact.log, c.log);
  }
}

TEST(Collider, OutsideThePlayFieldNothingIsReported) {
  std::vector<std::string> log;
  Playground field{{0, 0, 100, 100}};
  field.Add(new Performer(new Recorder(Outline({95, 40, 130, 60}), "wall", log, kCollideFromKind), kWall));
  auto* collider = new Collider(Outline({100, 45, 110, 55}), kBall, kWall);
  field.Add(collider);
  TimerPkt timer(1);
  collider->BeginUpdate();
  collider->MoveBy({1, 0});
  collider->Handle(timer);
  collider->EndUpdate();
  EXPECT_THAT(log, IsEmpty());
}

}  // namespace

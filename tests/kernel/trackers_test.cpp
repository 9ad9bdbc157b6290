/*
 * Checks trackers that act on or answer to other objects: one jumps clear of what touches it, one
 * keeps a shade in step with itself, and one passes its power to what it hits. A contact is either
 * found by a detector and reported, or delivered by hand as a packet. Recorders write what reaches
 * them into a log that the tests compare.
 */
#include "kernel/trackers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kernel/collision_detector.h"
#include "motion_fixture.h"

namespace {

using namespace motion_test;
using ::testing::ElementsAre;

// A square outline of 10 x 10 at the given place.
Contour* Square(Point at) { return Outline({at.x, at.y, at.x + 10, at.y + 10}); }

TEST(Recoiler, JumpsToTheLastFreePlaceOfTheShrinkingSearch) {
  Playground field{{0, 0, 200, 200}};
  // The toucher overlaps the recoiler's left side by one pixel.
  auto* toucher = new Performer(Square({41, 50}), kBall);
  field.Add(toucher);
  auto* recoiler = new Recoiler(Square({50, 50}), kWall, kBall);
  field.Add(recoiler);
  CollisionDetector detector(toucher->PeekRect(), *toucher, kWall);
  ASSERT_TRUE(detector.Accepts(*recoiler));
  // The later find replaces the earlier: the final place is one pixel right and one down from (50,
  // 50), the -45 degree step.
  detector.Report(*recoiler);
  // 0 degrees is free after 2 pixels, then 45 and -45 degrees after one
  // diagonal step each (reach 1.41); 90 and beyond stay against the toucher.
  EXPECT_EQ(recoiler->PeekPosition(), (Point{51, 49}));
  // The toucher has not moved, so a fresh detector on its rectangle shows that the jump alone
  // ended the contact.
  CollisionDetector after(toucher->PeekRect(), *toucher, kWall);
  EXPECT_FALSE(after.Accepts(*recoiler));
}

TEST(ShadeTracker, DragsItsShadeAlongAndPassesItPlayAndCommands) {
  std::vector<std::string> log;
  Playground field{{0, 0, 200, 200}};
  auto* shade = new Recorder(Square({5, -4}), "shade", log, kPlayKind | kCommandKind);
  auto* tracker = new ShadeTracker(Square({10, 10}), shade);
  field.Add(tracker);
  EXPECT_EQ(field.CountChildren(), 2);
  tracker->MoveBy({3, 1});
  EXPECT_EQ(shade->PeekPosition(), (Point{8, -3}));
  // The shade started at (-5, -14) from the tracker and keeps that distance, so (30, 30) gives
  // (25, 16).
  tracker->MoveTo({30, 30});
  EXPECT_EQ(shade->PeekPosition(), (Point{25, 16}));
  PlayPkt play(MessageCode::PlayNamed, "Start");
  constexpr int32_t kUnknownCommand = 4;
  CommandPkt command(kUnknownCommand, 1);
  tracker->Handle(play);
  tracker->Handle(command);
  EXPECT_THAT(log, ElementsAre("shade: play Start", "shade: command 4"));
}

TEST(ShadeTracker, ALeftSilhouetteGoesAtItsNextPacket) {
  Playground field{{0, 0, 200, 200}};
  auto* tracker = new ShadeTracker(Square({10, 10}), Square({12, 8}));
  field.Add(tracker);
  ASSERT_NE(dynamic_cast<Silhouette*>(field.Back()), nullptr);
  field.Destroy(tracker);
  EXPECT_EQ(field.CountChildren(), 1);
  TimerPkt timer(1);
  field.Handle(timer);
  EXPECT_EQ(field.CountChildren(), 0);
}

TEST(Weapon, TellsWhatItHitsItsPower) {
  std::vector<std::string> log;
  Recorder target(Square({0, 0}), "target", log, kCommandKind);
  Weapon weapon(Square({5, 5}), 7);
  // The packet names the target, so no search is needed; the weapon answers with a command whose
  // value is its power.
  CollideToPkt packet(MessageCode::Contact, &target, nullptr);
  Deliver(weapon, packet);
  EXPECT_THAT(log, ElementsAre("target: command 9"));
  EXPECT_EQ(target.last.value, 7);
}

}  // namespace

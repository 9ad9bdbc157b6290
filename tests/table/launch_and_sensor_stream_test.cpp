/*
 * Checks that twelve kinds of table element keep their state through the object stream. Each is
 * built with its own settings, written to bytes, read back as a new object and written again; the
 * two byte strings must match, and so must the bytes of a clone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "foundation/object_stream.h"
#include "foundation/stream_bytes.h"
#include "kernel/motion_fixture.h"
#include "platform/scan_codes.h"
#include "sound_fixture.h"
#include "table/accelerate_board.h"
#include "table/flipper.h"
#include "table/grabbers.h"
#include "table/plunger.h"
#include "table/reflector.h"
#include "table/sensor.h"
#include "table/surfaces.h"

namespace {

using motion_test::Outline;

TEST(LaunchAndSensorStream, EveryClassReadsBackWhatItWrote) {
  element_test::HitSample sample;
  // The four plain numbers differ from one another, so two of them read back in the wrong order
  // would change the second writing.
  const GrabberSettings settings{150, 12, Grabber::KeepShown | Grabber::CentreHeld, 2, 3};
  struct Case {
    const char* name;
    // Each object is made only in its own round. Most of the lambdas hold references to sample or
    // settings, so both have to outlive the loop.
    std::function<Object*()> make;
  };
  const Case cases[] = {
      {"Flipper",
       [] {
         return new Flipper(Outline({1, 2, 71, 12}), scan::kRightShift, false);
       }},
      {"Plunger",
       [&] {
         return new Plunger(Outline({0, 0, 15, 20}), settings);
       }},
      {"AccelerateBoard",
       [&] {
         return new AccelerateBoard(Outline({0, 0, 15, 20}), settings, {1.5, -22.25});
       }},
      {"Charger",
       [&] {
         return new Charger(Outline({0, 0, 15, 20}), settings, {-3.5, 8.0});
       }},
      {"Portal",
       [&] {
         return new Portal(Outline({0, 0, 15, 20}), settings, 9);
       }},
      {"Teleporter",
       [&] {
         return new Teleporter(Outline({0, 0, 15, 20}), settings, {-40, 300});
       }},
      {"ExitDoor",
       [&] {
         return new ExitDoor(Outline({0, 0, 15, 20}), settings, 11);
       }},
      {"Reflector",
       [&] {
         return new Reflector(Outline({0, 0, 20, 20}), 25, -0.75, sample.Track());
       }},
      {"Gate",
       [] {
         return new Gate(Outline({0, 0, 20, 20}), 35);
       }},
      {"OneShot",
       [&] {
         return new OneShot(Outline({0, 0, 20, 20}), 45, sample.Track());
       }},
      {"Friction",
       [] {
         return new Friction(Outline({0, 0, 20, 20}), 0.125f);
       }},
      {"Guide",
       [] {
         return new Guide(Outline({0, 0, 20, 20}), 77);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object* original = c.make();
    const std::string bytes = Written(*original);
    Object* copy = ReadBack(bytes).release();
    ASSERT_NE(copy, NILOBJECT);
    EXPECT_STREQ(copy->NameOf(), c.name);
    // Equality is judged by what is written, so a new member counts here only once its class
    // streams it.
    EXPECT_EQ(Written(*copy), bytes);
    Object* clone = original->Clone();
    EXPECT_EQ(Written(*clone), bytes);
    delete clone;
    delete copy;
    delete original;
  }
}

}  // namespace

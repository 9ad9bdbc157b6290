/*
 * Writes kernel objects to an in-memory stream, reads them back and compares the results, then
 * damages the bytes or passes bad arguments to see which checks report it. Write and Read are the
 * two halves of the round trip, and what Read returns is for the caller to delete. The error tests
 * put a ReportCapture in place first, so that failed checks are collected and can be compared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "foundation/object_stream.h"
#include "foundation/report_capture.h"
#include "kernel/collider.h"
#include "kernel/game_group.h"
#include "kernel/trackers.h"
#include "motion_fixture.h"

namespace {

using namespace motion_test;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::string Write(const Object& object) {
  std::ostringstream os(std::ios::binary);
  {
    // The inner scope destroys the object stream before the bytes are taken from os.
    ObjectStreamOutput out(os);
    out.WriteObject(&object);
  }
  return os.str();
}

// A failed read can yield NILOBJECT, which stands for no object and must not be deleted.
void Dispose(Object* object) {
  if (object != NILOBJECT) delete object;
}

Object* Read(const std::string& bytes) {
  std::istringstream is(bytes);
  ObjectStreamInput in(is);
  return in.ReadObject();
}

TEST(MotionStream, EveryClassReadsBackWhatItWrote) {
  struct Case {
    const char* name;
    std::function<Object*()> make;
  };
  const Case cases[] = {
      {"Polygon",
       [] {
         const Point points[] = {{0, 0}, {0, 4}, {3, 4}, {0, 0}};
         return new Polygon(4, points);
       }},
      {"Shape", [] { return new Shape(Box(3, 4)); }},
      {"Contour",
       [] {
         return Outline({1, 2, 11, 22});
       }},
      {"Actor",
       [] {
         return new Actor(Outline({0, 0, 5, 5}));
       }},
      {"Performer",
       [] {
         return new Performer(Outline({0, 0, 5, 5}), 0x24);
       }},
      {"Igniter",
       [] {
         return new Igniter(Outline({0, 0, 5, 5}));
       }},
      {"Collider",
       [] {
         return new Collider(Outline({0, 0, 5, 5}), 4, 0x30);
       }},
      {"VectorTracker",
       [] {
         return new VectorTracker(Outline({0, 0, 5, 5}), 3, true, {1.25, -2.5});
       }},
      {"VectorBumper",
       [] {
         return new VectorBumper(Outline({0, 0, 5, 5}), 2, false, {-7, 0.5}, 6);
       }},
      {"Recoiler",
       [] {
         return new Recoiler(Outline({0, 0, 5, 5}), 8, 9);
       }},
      {"Weapon",
       [] {
         return new Weapon(Outline({0, 0, 5, 5}), 250);
       }},
      {"Silhouette",
       [] {
         return new Silhouette(Outline({0, 0, 5, 5}));
       }},
      {"ShadeTracker",
       [] {
         return new ShadeTracker(Outline({0, 0, 5, 5}), Outline({2, -3, 7, 2}));
       }},
      // The shade joins the ball's group and is written again as its child.
      {"ShadeTracker in a group",
       [] {
         auto* group = new GameGroup(Rect{0, 0, 50, 50});
         group->Add(new ShadeTracker(Outline({0, 0, 5, 5}), Outline({2, -3, 7, 2})));
         return group;
       }},
  };
  for (const Case& c : cases) {
    Object* original = c.make();
    ASSERT_NE(original, nullptr) << c.name;
    const std::string bytes = Write(*original);
    EXPECT_NE(bytes.find(original->NameOf()), std::string::npos) << c.name;
    Object* copy = Read(bytes);
    ASSERT_NE(copy, NILOBJECT) << c.name;
    EXPECT_STREQ(copy->NameOf(), original->NameOf());
    // Writing the copy again and comparing bytes covers whatever a class puts in the stream
    // without needing an accessor for each field.
    EXPECT_EQ(Write(*copy), bytes) << c.name;
    delete copy;
    delete original;
  }
}

TEST(MotionStream, FieldsSurviveTheRoundTrip) {
  VectorBumper original(Outline({4, 5, 9, 10}), 3, true, {1.25, -2.5}, 6);
  auto* copy = dynamic_cast<VectorBumper*>(Read(Write(original)));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->PeekRect(), (Rect{4, 5, 9, 10}));
  EXPECT_DOUBLE_EQ(copy->PeekVelocity().x, 1.25);
  EXPECT_DOUBLE_EQ(copy->PeekVelocity().y, -2.5);
  EXPECT_EQ(copy->PeekMask(), original.PeekMask());
  delete copy;
}

TEST(MotionStream, ShapesReadFromOneStreamShareTheirPolygon) {
  GameGroup group{{0, 0, 50, 50}};
  const Shape shared = Box(5, 5);
  group.Add(new Contour({0, 0, 5, 5}, shared));
  group.Add(new Contour({10, 0, 15, 5}, shared));
  auto* copy = dynamic_cast<GameGroup*>(Read(Write(group)));
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->CountChildren(), 2);
  const auto& a = dynamic_cast<Contour&>(*copy->Front()).PeekShape();
  const auto& b = dynamic_cast<Contour&>(*copy->Back()).PeekShape();
  EXPECT_EQ(a.Shared(), b.Shared());
  // Two references, one for each contour: the stream that read them is gone by now and holds none.
  EXPECT_EQ(a.Shared()->refcount, 2);
  // Edge 1 runs from the second point of the outline, (0, 5), to the third, (5, 5).
  EXPECT_EQ(a.Edge(1), (Segment{0, 5, 5, 5}));
  delete copy;
}

TEST(MotionStream, BrokenCountsAndPeriodsAreReported) {
  ReportCapture capture;
  std::string polygon = Write(*Box(3, 3).Shared());
  // The length field follows the class name and its terminator.
  polygon[polygon.find('\0') + 1] = 0x7f;
  // The low byte of the length is now 127, and 127 points of 8 bytes need 1016 bytes, far more
  // than the stream holds.
  Dispose(Read(polygon));
  // 0x5a5a is a period that is easy to find in the bytes, where it takes four bytes, lowest first.
  std::string tracker = Write(VectorTracker(Outline({0, 0, 5, 5}), 0x5a5a, false, {}));
  // The explicit length of 4 is needed because the pattern contains zero bytes, at which a plain C
  // string would end.
  tracker.replace(tracker.find("\x5a\x5a\x00\x00", 0, 4), 4, std::string(4, '\0'));
  Dispose(Read(tracker));
  EXPECT_THAT(ReportCapture::Reports(), Contains(HasSubstr("Check failed: in.Holds(length, 8), file POLYGON")));
  EXPECT_THAT(ReportCapture::Reports(), Contains(HasSubstr("Check failed: period >= 1, file VTRACKER")));
}

TEST(Polygon, ChecksItsOutlineAndItsPoints) {
  ReportCapture capture;
  const Point open[] = {{0, 0}, {1, 1}, {2, 0}};
  // The first point (0, 0) differs from the last (2, 0), so the outline is not closed, and index 3
  // is one past the end of three points. ElementsAre also fixes the order of the reports and lets
  // no others pass.
  Shape shape(3, open);
  shape.PointAt(3);
  // Polygons are only shared, never copied.
  EXPECT_EQ(shape.Shared()->Clone(), NILOBJECT);
  EXPECT_THAT(ReportCapture::Reports(),
              ElementsAre(HasSubstr("Check failed: polygon[0] == polygon[length-1], file POLYGON"),
                          HasSubstr("Check failed: i < _rep->fRep->length, file SHAPE"),
                          HasSubstr("Postcondition violated: false, file POLYGON")));
}

}  // namespace

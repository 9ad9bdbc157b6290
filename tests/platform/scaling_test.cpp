#include "platform/scaling.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ScalingTest, PlacesThePictureSharpAndWhole) {
  struct Case {
    Scaling scaling;
    int windowWidth, windowHeight, baseWidth, baseHeight;
    Placement expected;
  };
  const Case cases[] = {
      // Whole multiples, centred; the spare room stays black.
      {Scaling::kInteger, 640, 480, 320, 240, {0, 0, 640, 480, 0}},
      {Scaling::kInteger, 1000, 700, 320, 240, {180, 110, 640, 480, 0}},
      {Scaling::kInteger, 1920, 1080, 640, 480, {320, 60, 1280, 960, 0}},
      // Smaller than the picture: shrunk, never cropped.
      {Scaling::kInteger, 200, 300, 320, 240, {0, 75, 200, 150, 1}},
      // Fit fills the window: enlarged by the next whole multiple, then
      // filtered down to the size.
      {Scaling::kFit, 1000, 700, 320, 240, {33, 0, 933, 700, 3}},
      {Scaling::kFit, 1920, 1080, 320, 240, {240, 0, 1440, 1080, 5}},
      // Where the fit is a whole multiple it is drawn straight.
      {Scaling::kFit, 960, 800, 320, 240, {0, 40, 960, 720, 0}},
      {Scaling::kFit, 160, 120, 320, 240, {0, 0, 160, 120, 1}},
      {Scaling::kFit, 0, 120, 320, 240, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const Placement p = Place(c.scaling, c.windowWidth, c.windowHeight, c.baseWidth, c.baseHeight);
    const std::string name = std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight);
    EXPECT_EQ(p.x, c.expected.x) << name;
    EXPECT_EQ(p.y, c.expected.y) << name;
    EXPECT_EQ(p.width, c.expected.width) << name;
    EXPECT_EQ(p.height, c.expected.height) << name;
    EXPECT_EQ(p.upscale, c.expected.upscale) << name;
  }
}

}  // namespace
}  // namespace platform

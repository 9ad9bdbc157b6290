/*
 * Runs the graphics_scene program headless in its own process and compares the PNG snapshot it
 * leaves with the scene's constants. ExpectedColour works out each pixel independently of the
 * drawing code, from the dirty rectangles, the two plus signs and the two glyphs. Rows are flipped
 * on the way, since the picture starts at the top and scene coordinates at the bottom.
 */
#include "scene.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The pattern's cell at (x, y) of a picture whose bottom-left corner is `at`.
bool Opaque(const char* const* rows, Point at, int x, int y) {
  // Patterns are listed from the top row down, so y = at.y reads the last string, index 7.
  const int c = x - at.x, r = 7 - (y - at.y);
  return c >= 0 && c < 8 && r >= 0 && r < 8 && rows[r][c] == 'X';
}

uint8_t ExpectedColour(int x, int y) {
  bool dirty = false;
  for (const Rect& r : scene::kDirty) {
    dirty |= x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1;
  }
  if (!dirty) {
    // Outside the dirty area even the fill must not show; the pixel keeps entry 0.
    return 0;
  }
  if (Opaque(scene::kPlus, scene::kPlusAt, x, y) || Opaque(scene::kPlus, scene::kCutPlusAt, x, y)) {
    return scene::kRed;
  }
  if (Opaque(scene::kGlyphH, scene::kTextAt, x, y) ||
      Opaque(scene::kGlyphI, {scene::kTextAt.x + 8, scene::kTextAt.y}, x, y)) {
    return scene::kWhite;
  }
  return scene::kBlue;
}

TEST(Scene, SnapshotShowsTheDrawingPass) {
  const char* bin = std::getenv("JADEFLIP_BIN");
  ASSERT_NE(bin, nullptr);
  const std::string png = (std::filesystem::temp_directory_path() / "jadeflip_graphics_scene.png").string();
  // Removes a leftover snapshot, so the file read below must come from this run.
  std::filesystem::remove(png);
  const std::string command = std::string(bin) + "/graphics_scene --headless --snapshot " + png;
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, png.c_str())) << image.message;
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) << image.message;
  ASSERT_EQ(image.width, 320u);
  ASSERT_EQ(image.height, 240u);

  int mismatches = 0;
  for (int row = 0; row < 240; ++row) {
    for (int x = 0; x < 320; ++x) {
      const int y = 239 - row;  // the top row of the picture is the window's top line
      const uint8_t* entry = scene::kPalette + 3 * ExpectedColour(x, y);
      const uint8_t* pixel = rgb.data() + (row * 320 + x) * 3;
      for (int c = 0; c < 3; ++c) {
        // Widens 6 bits to 8 by repeating the top two bits at the bottom: 63 becomes 252 | 3 =
        // 255, and 0 stays 0.
        const uint8_t wanted = static_cast<uint8_t>(entry[c] << 2 | entry[c] >> 4);
        // The count rises only for a wrong component, and just the first five are reported in
        // detail.
        if (pixel[c] != wanted && ++mismatches <= 5) {
          ADD_FAILURE() << "pixel " << x << "," << y << " component " << c << ": " << int(pixel[c]) << " instead of "
                        << int(wanted);
        }
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  std::filesystem::remove(png);
}

}  // namespace

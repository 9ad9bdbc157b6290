// Draws a small scene through one drawing pass on the headless front-end, so
// that a test can check the snapshot: a fill, sprites and a line of text.

#include <cstring>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_font.h"
#include "graphics/buffer_medium.h"
#include "graphics/draw_target.h"
#include "graphics/palette_control.h"
#include "graphics/region.h"
#include "graphics/video_medium.h"
#include "pictures.h"
#include "platform/entry.h"
#include "scene.h"

namespace {

// Rows from the top, 'X' opaque, as a picture in `colour`.
std::vector<uint8_t> FromRows(const char* const* rows, int w, int h, uint8_t colour) {
  std::vector<uint8_t> px(w * h);
  for (int row = 0; row < h; ++row) {
    for (int c = 0; c < w; ++c) {
      px[c * h + (h - 1 - row)] = rows[row][c] == 'X' ? colour : 0;
    }
  }
  return px;
}

Bitmap SpriteOf(const char* const* rows, int w, int h, uint8_t colour) {
  return Bitmap(new Sprite(pictures::Owned(pictures::SpriteBlock(w, h, FromRows(rows, w, h, colour)))));
}

void DrawScene() {
  Region region({0, 0, 320, 240});
  for (const Rect& r : scene::kDirty) {
    region.AddRect(r);
  }
  DrawTarget target(region);
  Frame base{{0, 0, 320, 240}};
  DrawTarget::BeginDraw(base, target);
  Frame view{{0, 0, 320, 240}};
  DrawTarget::PushClippedFrame(view);

  DrawTarget::FillRect(0, 0, 320, 240, scene::kBlue);
  const Bitmap plus = SpriteOf(scene::kPlus, 8, 8, scene::kRed);
  plus.DrawAt(scene::kPlusAt.x, scene::kPlusAt.y);
  plus.DrawAt(scene::kCutPlusAt.x, scene::kCutPlusAt.y);

  auto* rep = new BitmapFontRep(8, 8);
  rep->SetGlyph('H', SpriteOf(scene::kGlyphH, 8, 8, scene::kWhite));
  rep->SetGlyph('I', SpriteOf(scene::kGlyphI, 8, 8, scene::kWhite));
  const BitmapFont font(rep);
  DrawTarget::DrawText(scene::kTextAt.x, scene::kTextAt.y, "HI", font);

  DrawTarget::PopFrame();
  DrawTarget::FlushToScreen();
}

}  // namespace

int main(int argc, char** argv) {
  platform::StartPlatform(argc, argv);
  VideoMedium screen(nullptr);
  BufferMedium canvas(76800);
  uint8_t palette[kPaletteBytes] = {};
  std::memcpy(palette, scene::kPalette, sizeof scene::kPalette);
  SetPalette(palette);
  DrawScene();
  return 0;
}

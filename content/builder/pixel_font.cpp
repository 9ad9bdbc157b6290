#include "builder/pixel_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "builder/blocks.h"
#include "builder/fail.h"
#include "graphics/bitmap_rep.h"

namespace content {

namespace {

constexpr const char* kRegular = "/usr/share/fonts/opentype/terminus/terminus-normal.otb";
constexpr const char* kBold = "/usr/share/fonts/opentype/terminus/terminus-bold.otb";
// The text drawing's box per character.
constexpr int kMaxCellWidth = 15;
constexpr int kMaxCellHeight = 18;

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library made;
    if (FT_Init_FreeType(&made) != 0) Fail("FreeType does not start");
    return made;
  }();
  return library;
}

FT_Face OpenStrike(bool bold, int height) {
  const char* path = bold ? kBold : kRegular;
  FT_Face face;
  if (FT_New_Face(Library(), path, 0, &face) != 0) {
    Fail(std::string("cannot open the pixel font ") + path + " (Debian package fonts-terminus-otb)");
  }
  for (int i = 0; i < face->num_fixed_sizes; ++i) {
    if (face->available_sizes[i].height == height && FT_Select_Size(face, i) == 0) return face;
  }
  Fail("the pixel font has no " + std::to_string(height) + "-pixel size");
}

}  // namespace

BitmapFont PixelFont(const FontStyle& style) {
  FT_Face face = OpenStrike(style.bold, style.height);
  const int advance = int(face->size->metrics.max_advance >> 6);
  const int ascender = int(face->size->metrics.ascender >> 6);
  const int shadow = style.shadow != 0 ? 1 : 0;
  const int width = advance + shadow;
  const int height = style.height + shadow;
  if (width > kMaxCellWidth || height > kMaxCellHeight) {
    Fail("a " + std::to_string(width) + " x " + std::to_string(height) + " font cell is larger than text can draw");
  }
  auto* rep = new BitmapFontRep(width, height);
  BitmapFont font(rep);
  for (int code = 32; code < 127; ++code) {
    if (FT_Load_Char(face, FT_ULong(code), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) continue;
    const FT_GlyphSlot glyph = face->glyph;
    const FT_Bitmap& bits = glyph->bitmap;
    // Cell pixels, top row first: 0 transparent.
    std::vector<int> cell(size_t(width) * height, 0);
    auto put = [&](int x, int y, int colour) {
      if (x >= 0 && x < width && y >= 0 && y < height) cell[size_t(y) * width + x] = colour;
    };
    for (unsigned row = 0; row < bits.rows; ++row) {
      for (unsigned column = 0; column < bits.width; ++column) {
        const bool on = bits.pixel_mode == FT_PIXEL_MODE_MONO
                            ? (bits.buffer[row * bits.pitch + column / 8] >> (7 - column % 8)) & 1
                            : bits.buffer[row * bits.pitch + column] >= 128;
        if (!on) continue;
        const int x = glyph->bitmap_left + int(column);
        const int y = ascender - glyph->bitmap_top + int(row);
        // The shadow never covers the letter, whichever pixel comes first.
        if (shadow != 0 && x + 1 >= 0 && y + 1 >= 0 && x + 1 < width && y + 1 < height &&
            cell[size_t(y + 1) * width + x + 1] == 0) {
          put(x + 1, y + 1, style.shadow);
        }
        const size_t band =
            std::min(style.colours.size() - 1, size_t(std::max(y, 0)) * style.colours.size() / style.height);
        put(x, y, style.colours[band]);
      }
    }
    std::vector<bool> opaque(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) opaque[i] = cell[i] != 0;
    Block block = RunLengthBlock(width, height, opaque);
    for (size_t i = 0; i < cell.size(); ++i) {
      if (block.slots[i] != nullptr) *block.slots[i] = static_cast<uint8_t>(cell[i]);
    }
    rep->SetGlyph(static_cast<uint8_t>(code), Bitmap(new Sprite(block.bytes)));
  }
  FT_Done_Face(face);
  return font;
}

}  // namespace content

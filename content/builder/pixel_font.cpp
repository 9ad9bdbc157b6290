/*
 * Renders a bitmap face through FreeType into cells of on/off pixels and paints them in two ways.
 * PixelFont turns the printable ASCII glyphs into sprites for a BitmapFont, and DrawPixelText puts
 * the same cells onto a cairo context. Both get their glyphs from CachedStrike, which loads a
 * weight and height on first use and keeps it until the program ends, and both colour them with
 * PaintGlyph. In a painted cell 0 means that nothing is drawn there.
 */
#include "builder/pixel_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>

#include "builder/blocks.h"
#include "builder/fail.h"
#include "builder/paint.h"
#include "graphics/bitmap_rep.h"

namespace content {

namespace {

constexpr const char* kRegular = "/usr/share/fonts/opentype/terminus/terminus-normal.otb";
constexpr const char* kBold = "/usr/share/fonts/opentype/terminus/terminus-bold.otb";
// The text drawing's box per character.
constexpr int kMaxCellWidth = 15;
constexpr int kMaxCellHeight = 18;

// One size of the face: every printable glyph as a cell of on/off pixels,
// top row first, the shadow's column and row not included.
struct Strike {
  int width = 0;
  int height = 0;
  std::map<int, std::vector<bool>> glyphs;
};

FT_Library Library() {
  // Made on the first call and shared by the faces loaded afterwards; it stays open until the
  // program ends.
  static FT_Library library = [] {
    FT_Library made;
    if (FT_Init_FreeType(&made) != 0) Fail("FreeType does not start");
    return made;
  }();
  return library;
}

Strike LoadStrike(bool bold, int height) {
  const char* path = bold ? kBold : kRegular;
  FT_Face face;
  if (FT_New_Face(Library(), path, 0, &face) != 0) {
    Fail(std::string("cannot open the pixel font ") + path + " (Debian package fonts-terminus-otb)");
  }
  // A bitmap face has fixed sizes only, so the height must match one exactly. Without a match the
  // loop stops at num_fixed_sizes, which the test below catches before the index is used.
  int size = 0;
  while (size < face->num_fixed_sizes && face->available_sizes[size].height != height) ++size;
  if (size == face->num_fixed_sizes || FT_Select_Size(face, size) != 0) {
    Fail("the pixel font has no " + std::to_string(height) + "-pixel size");
  }
  Strike strike;
  // FreeType gives these metrics in 64ths of a pixel: a max_advance of 512 becomes 8 pixels.
  strike.width = int(face->size->metrics.max_advance >> 6);
  strike.height = height;
  const int ascender = int(face->size->metrics.ascender >> 6);
  for (int code = 32; code < 127; ++code) {
    // A code that fails to load gets no entry. DrawPixelText then draws nothing for it but still
    // moves on one cell.
    if (FT_Load_Char(face, FT_ULong(code), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) continue;
    const FT_GlyphSlot glyph = face->glyph;
    const FT_Bitmap& bits = glyph->bitmap;
    std::vector<bool> cell(size_t(strike.width) * height);
    for (unsigned row = 0; row < bits.rows; ++row) {
      for (unsigned column = 0; column < bits.width; ++column) {
        // Mono rows pack eight pixels to a byte, highest bit first: column 10 is bit 7 - 2 = 5 of
        // byte 1. Other bitmaps hold a byte per pixel, which counts as on from 128 up.
        const bool on = bits.pixel_mode == FT_PIXEL_MODE_MONO
                            ? (bits.buffer[row * bits.pitch + column / 8] >> (7 - column % 8)) & 1
                            : bits.buffer[row * bits.pitch + column] >= 128;
        const int x = glyph->bitmap_left + int(column);
        // bitmap_top counts up from the baseline and rows count down, so an ascender of 12 and a
        // top of 10 start the glyph at row 2. Pixels outside the cell are dropped.
        const int y = ascender - glyph->bitmap_top + int(row);
        if (on && x >= 0 && x < strike.width && y >= 0 && y < height) cell[size_t(y) * strike.width + x] = true;
      }
    }
    strike.glyphs[code] = std::move(cell);
  }
  FT_Done_Face(face);
  return strike;
}

const Strike& CachedStrike(bool bold, int height) {
  static std::map<std::pair<bool, int>, Strike> strikes;
  auto found = strikes.find({bold, height});
  // Entries of a std::map stay where they are when others are added, so callers may keep the
  // reference.
  if (found == strikes.end()) found = strikes.emplace(std::pair{bold, height}, LoadStrike(bold, height)).first;
  return found->second;
}

// Paints one glyph into a cell of `width` x `height` values (0 = nothing):
// the letter in colours by row, its shadow one pixel down-right beneath it.
template <class Value>
void PaintGlyph(const Strike& strike, const std::vector<bool>& glyph, std::vector<Value>& cell, int width,
                const std::vector<Value>& colours, Value shadow) {
  // The whole shadow goes down before the letter, so the letter wins where they overlap. With a
  // shadow the cell must be one column and one row larger than the strike.
  for (int y = 0; y < strike.height; ++y) {
    for (int x = 0; x < strike.width; ++x) {
      if (!glyph[size_t(y) * strike.width + x]) continue;
      if (shadow != Value{}) cell[size_t(y + 1) * width + x + 1] = shadow;
    }
  }
  for (int y = 0; y < strike.height; ++y) {
    // With 3 colours and a height of 16, rows 0-5 take the first, 6-10 the second and 11-15 the
    // third. At least one colour is needed.
    const size_t band = std::min(colours.size() - 1, size_t(y) * colours.size() / strike.height);
    for (int x = 0; x < strike.width; ++x) {
      if (glyph[size_t(y) * strike.width + x]) cell[size_t(y) * width + x] = colours[band];
    }
  }
}

}  // namespace

BitmapFont PixelFont(const FontStyle& style) {
  const Strike& strike = CachedStrike(style.bold, style.height);
  const int shadow = style.shadow != 0 ? 1 : 0;
  const int width = strike.width + shadow;
  const int height = strike.height + shadow;
  // The shadow counts towards the limit: a 16-pixel face with a shadow is 17 high and passes, an
  // 18-pixel one is 19 and fails.
  if (width > kMaxCellWidth || height > kMaxCellHeight) {
    Fail("a " + std::to_string(width) + " x " + std::to_string(height) + " font cell is larger than text can draw");
  }
  auto* rep = new BitmapFontRep(width, height);
  BitmapFont font(rep);
  for (const auto& [code, glyph] : strike.glyphs) {
    std::vector<int> cell(size_t(width) * height, 0);
    PaintGlyph(strike, glyph, cell, width, style.colours, style.shadow);
    std::vector<bool> opaque(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) opaque[i] = cell[i] != 0;
    // The block is laid out from the opaque mask alone. Its slots then point to where each pixel's
    // palette index goes, and are null where there is no place for one.
    Block block = RunLengthBlock(width, height, opaque);
    for (size_t i = 0; i < cell.size(); ++i) {
      if (block.slots[i] != nullptr) *block.slots[i] = static_cast<uint8_t>(cell[i]);
    }
    rep->SetGlyph(static_cast<uint8_t>(code), Bitmap(new Sprite(block.bytes)));
  }
  return font;
}

void DrawPixelText(cairo_t* cr, const std::string& text, int x, int top, const PixelTextStyle& style) {
  const Strike& strike = CachedStrike(style.bold, style.height);
  const int width = strike.width + 1;
  const int height = strike.height + 1;
  // Colours as 1 + index into this list, so that 0 stays "nothing".
  std::vector<int> colours;
  // 0 is nothing and 1 the shadow, so style.colours[0] travels as 2 and is found again below as
  // value - 2.
  for (size_t i = 0; i < style.colours.size(); ++i) colours.push_back(int(i) + 2);
  const int shadow = style.shadowed ? 1 : 0;
  for (size_t n = 0; n < text.size(); ++n) {
    const auto glyph = strike.glyphs.find(static_cast<unsigned char>(text[n]));
    if (glyph == strike.glyphs.end()) continue;
    std::vector<int> cell(size_t(width) * height, 0);
    PaintGlyph(strike, glyph->second, cell, width, colours, shadow);
    for (int cy = 0; cy < height; ++cy) {
      for (int cx = 0; cx < width; ++cx) {
        const int value = cell[size_t(cy) * width + cx];
        if (value == 0) continue;
        paint::Colour(cr, value == 1 ? style.shadow : style.colours[value - 2]);
        // Characters advance by the strike's width without the shadow column, so a shadow can
        // reach into the next cell, where the next letter is painted over it.
        cairo_rectangle(cr, x + int(n) * strike.width + cx, top + cy, 1, 1);
        cairo_fill(cr);
      }
    }
  }
}

int PixelTextWidth(const std::string& text, int height, bool shadowed) {
  // Each byte counts as one advance, even one without a glyph, and the last shadow adds a single
  // column at the end.
  return int(text.size()) * CachedStrike(true, height).width + (shadowed ? 1 : 0);
}

}  // namespace content

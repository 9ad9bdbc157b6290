#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "builder/stage_palette.h"
#include "graphics/bitmap_font.h"

namespace content {

// A font from the Terminus bitmap face, drawn pixel for pixel (never scaled)
// in palette colours, so that it reads on every stage's palette.
struct FontStyle {
  int height = 16;  // the face's size in pixels: 12, 14, 16, 18, 20, ...
  bool bold = true;
  // Colours down the glyph, top to bottom, spread over its height.
  std::vector<int> colours = {ui::kWhite};
  int shadow = ui::kInk;  // a shadow one pixel down-right; 0 for none
};

BitmapFont PixelFont(const FontStyle& style);

// The same letters drawn into a picture, the top of the first cell at (x, top).
struct PixelTextStyle {
  int height = 16;
  bool bold = true;
  std::vector<Rgb> colours = {{255, 255, 255}};  // top to bottom, as in FontStyle
  Rgb shadow{0, 0, 0};
  bool shadowed = true;
};
void DrawPixelText(cairo_t* cr, const std::string& text, int x, int top, const PixelTextStyle& style);
// The width in pixels of the text in that size (shadow included).
int PixelTextWidth(const std::string& text, int height, bool shadowed = true);

}  // namespace content

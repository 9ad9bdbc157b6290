/*
 * Draws shapes, panels, lights and lettering onto a caller's cairo context. Gradient helpers only
 * set the source, and path helpers only build a path, so a caller combines them and then fills or
 * strokes. The text functions save and restore the context; the other helpers leave their source
 * and line width behind.
 */
#include "builder/paint.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

#include "builder/fail.h"

namespace content::paint {

namespace {

constexpr const char* kTitleFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

double Unit(uint8_t channel) { return channel / 255.0; }

void AddStop(cairo_pattern_t* pattern, double offset, Rgb colour, double alpha = 1.0) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, Unit(colour.r), Unit(colour.g), Unit(colour.b), alpha);
}

// Takes over the caller's reference: the context holds its own once the pattern is the source, so
// the pattern must not be used after this call.
void UsePattern(cairo_t* cr, cairo_pattern_t* pattern) {
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
}

// The bold face, loaded once; hinting off so that every build draws alike.
cairo_font_face_t* TitleFace() {
  // The FreeType library and face stay open because the cached cairo face goes on using them.
  static cairo_font_face_t* face = [] {
    FT_Library library;
    FT_Face ftFace;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, kTitleFace, 0, &ftFace) != 0) {
      Fail(std::string("cannot open the title face ") + kTitleFace + " (Debian package fonts-dejavu-core)");
    }
    return cairo_ft_font_face_create_for_ft_face(ftFace, FT_LOAD_NO_HINTING);
  }();
  return face;
}

// Measuring and drawing both pass through here, so a measured width matches the drawn text. With
// metric hinting off, advances are not rounded to whole pixels.
void UseTitleFace(cairo_t* cr, double size) {
  cairo_set_font_face(cr, TitleFace());
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

void TextPath(cairo_t* cr, const std::string& text, double x, double baseline) {
  // cairo_text_path leaves a current point behind, so each text starts from an empty path.
  cairo_new_path(cr);
  cairo_move_to(cr, x, baseline);
  cairo_text_path(cr, text.c_str());
}

}  // namespace

void Colour(cairo_t* cr, Rgb colour, double alpha) {
  cairo_set_source_rgba(cr, Unit(colour.r), Unit(colour.g), Unit(colour.b), alpha);
}

void VerticalGradient(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
  AddStop(pattern, 0, top);
  AddStop(pattern, 1, bottom);
  UsePattern(cr, pattern);
}

void LitGradient(cairo_t* cr, double x, double y, double w, double h, Rgb light, Rgb dark) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(x, y, x + w, y + h);
  AddStop(pattern, 0, light);
  AddStop(pattern, 1, dark);
  UsePattern(cr, pattern);
}

void RadialGradient(cairo_t* cr, double cx, double cy, double r, Rgb centre, Rgb edge) {
  cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  AddStop(pattern, 0, centre);
  AddStop(pattern, 1, edge);
  UsePattern(cr, pattern);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Limits the radius to half the shorter side, so that opposite corners cannot overlap: a 20 by
  // 10 box asked for radius 8 gets 5.
  const double r = std::min(radius, std::min(w, h) / 2);
  // Without a new sub-path, the first arc would be joined by a line to any earlier current point.
  // The arcs run from top right clockwise on screen, and cairo draws the straight sides between
  // them.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void FillOutlined(cairo_t* cr, Rgb ink) {
  // The fill must keep the path, because the stroke that follows uses it again. The source is the
  // ink colour afterwards.
  cairo_fill_preserve(cr);
  Colour(cr, ink);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void Panel(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb face) {
  // The half-pixel inset centres a 1-pixel line on a pixel row, so the outline covers whole pixels
  // inside the box. The rim, inset by 1.5, falls on the next pixel in.
  RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, radius);
  LitGradient(cr, x, y, w, h, Mix(face, {255, 255, 255}, 0.25), Scale(face, 0.6));
  cairo_fill(cr);
  cairo_set_line_width(cr, 1);
  // Light catches the upper-left rim, the lower-right falls into shade.
  RoundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, radius - 1);
  cairo_pattern_t* rim = cairo_pattern_create_linear(x, y, x + w, y + h);
  AddStop(rim, 0, Mix(face, {255, 255, 255}, 0.6));
  // Zero alpha at the middle lets the rim fade out between its light and dark corners.
  AddStop(rim, 0.5, face, 0.0);
  AddStop(rim, 1, Scale(face, 0.35));
  UsePattern(cr, rim);
  cairo_stroke(cr);
  RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, radius);
  Colour(cr, Scale(face, 0.15));
  cairo_stroke(cr);
}

void DropShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double offset, double alpha) {
  // Three boxes grown by 3, 2 and 1 pixels are laid over each other at a quarter of the alpha, so
  // the edge darkens in steps towards the full shadow drawn last.
  for (int i = 3; i >= 1; --i) {
    RoundedRect(cr, x + offset - i, y + offset - i, w + 2 * i, h + 2 * i, radius + i);
    Colour(cr, {0, 0, 0}, alpha / 4);
    cairo_fill(cr);
  }
  RoundedRect(cr, x + offset, y + offset, w, h, radius);
  Colour(cr, {0, 0, 0}, alpha);
  cairo_fill(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double r, Rgb colour, double alpha) {
  cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  AddStop(pattern, 0, colour, alpha);
  AddStop(pattern, 1, colour, 0.0);
  UsePattern(cr, pattern);
  // Expects an empty path, since the arc would otherwise be joined to the current point and filled
  // with it.
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 2 * points; ++i) {
    // Starts straight up, as y runs down, and alternates outer and inner corners: 5 points make 10
    // corners, 36 degrees apart.
    const double angle = -M_PI / 2 + i * M_PI / points;
    const double r = i % 2 == 0 ? outer : inner;
    cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
  }
  cairo_close_path(cr);
}

double TitleWidth(cairo_t* cr, const std::string& text, double size) {
  cairo_save(cr);
  UseTitleFace(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  cairo_restore(cr);
  // The advance is the distance to where a following glyph would start, not the width of the inked
  // area.
  return extents.x_advance;
}

void Title(cairo_t* cr, const std::string& text, double x, double baseline, const TitleStyle& style) {
  cairo_save(cr);
  UseTitleFace(cr, style.size);
  if (style.shadow > 0) {
    TextPath(cr, text, x + style.shadow, baseline + style.shadow);
    Colour(cr, {0, 0, 0}, 0.55);
    cairo_fill(cr);
  }
  // The bevel: a light rim up-left and a dark rim down-right around the face.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Order matters here: the ink outline goes down first, then the light and dark copies shifted by
  // one pixel, and the face last, leaving just their rims visible. Each stroke or fill consumes
  // the path, so the text is laid out again every time.
  TextPath(cr, text, x, baseline);
  Colour(cr, style.ink);
  cairo_set_line_width(cr, std::max(2.0, style.size / 12));
  cairo_stroke(cr);
  TextPath(cr, text, x - 1, baseline - 1);
  Colour(cr, Mix(style.top, {255, 255, 255}, 0.6));
  cairo_fill(cr);
  TextPath(cr, text, x + 1, baseline + 1);
  Colour(cr, Scale(style.bottom, 0.45));
  cairo_fill(cr);
  TextPath(cr, text, x, baseline);
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  // The gradient spans roughly the capitals' height; anything below the baseline keeps the bottom
  // colour.
  VerticalGradient(cr, baseline - font.ascent * 0.8, style.top, baseline, style.bottom);
  cairo_fill(cr);
  cairo_restore(cr);
}

void TitleCentred(cairo_t* cr, const std::string& text, double x, double baseline, const TitleStyle& style) {
  Title(cr, text, x - TitleWidth(cr, text, style.size) / 2, baseline, style);
}

void Text(cairo_t* cr, const std::string& text, double x, double baseline, double size, Rgb colour) {
  cairo_save(cr);
  UseTitleFace(cr, size);
  TextPath(cr, text, x, baseline);
  Colour(cr, colour);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace content::paint

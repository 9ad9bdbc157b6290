#pragma once

#include <cairo.h>

#include <string>

#include "builder/colour.h"

// Drawing helpers in the house style: one light from the top left, a dark
// outline around what the ball touches, titles with a bevel and a shadow.
namespace content::paint {

void Colour(cairo_t* cr, Rgb colour, double alpha = 1.0);
// A vertical gradient from `top` at y0 to `bottom` at y1 as the source.
void VerticalGradient(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom);
// A gradient along the light: bright up-left, dark down-right, over the box.
void LitGradient(cairo_t* cr, double x, double y, double w, double h, Rgb light, Rgb dark);
// A radial highlight: `centre` colour at the middle fading to `edge`.
void RadialGradient(cairo_t* cr, double cx, double cy, double r, Rgb centre, Rgb edge);

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// Fills the current path with the source and strokes it with a 1-pixel ink line.
void FillOutlined(cairo_t* cr, Rgb ink);

// A raised panel: lit gradient face, a light edge up-left, a dark edge
// down-right, an ink outline.
void Panel(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb face);
// A soft shadow of a rounded box, offset down-right.
void DropShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double offset, double alpha);
// A glowing dot of light.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb colour, double alpha);
// A star of `points` points.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points);

// Titles in the bold outline face.
struct TitleStyle {
  double size = 32;
  Rgb top{255, 240, 150};
  Rgb bottom{200, 110, 20};
  Rgb ink{20, 10, 0};
  double shadow = 3;  // drop shadow offset, 0 for none
};
// The text's advance width at that size.
double TitleWidth(cairo_t* cr, const std::string& text, double size);
// Draws the text with its baseline's left end at (x, baseline).
void Title(cairo_t* cr, const std::string& text, double x, double baseline, const TitleStyle& style);
// The same, centred on x.
void TitleCentred(cairo_t* cr, const std::string& text, double x, double baseline, const TitleStyle& style);
// Plain text in the outline face (no bevel), e.g. small print on art.
void Text(cairo_t* cr, const std::string& text, double x, double baseline, double size, Rgb colour);

}  // namespace content::paint

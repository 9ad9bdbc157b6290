/*
 * Holds two lists of cycling colours and a few cairo helpers for the citadel's pictures. The
 * helpers draw straight on the context they are handed. Raised works on the path already laid
 * there and uses it up, while Flame lays its own and takes its layers from FireCycle.
 */
#include "stages/hub_paint.h"

#include <algorithm>
#include <cmath>

#include "builder/paint.h"

namespace content::hub {

const std::vector<Rgb>& WaterCycle() {
  // Dark to light and back, each entry a little different so that each
  // keeps its own place in the cycle.
  static const std::vector<Rgb> water = {{14, 36, 66},   {18, 48, 84},  {26, 64, 104}, {40, 88, 126},
                                         {66, 120, 150}, {42, 90, 128}, {28, 66, 106}, {20, 50, 86}};
  return water;
}

const std::vector<Rgb>& FireCycle() {
  static const std::vector<Rgb> fire = {{120, 24, 8},   {170, 44, 10},  {214, 84, 16}, {246, 140, 30},
                                        {255, 204, 80}, {248, 150, 34}, {218, 92, 18}, {176, 50, 12}};
  return fire;
}

void Ink(cairo_t* cr) {
  cairo_set_line_width(cr, 1);
  paint::Colour(cr, kInk);
}

void Raised(cairo_t* cr, Rgb face, double shadow) {
  // The shadow's fill uses the path up, so a copy is kept to lay it down again for the face and
  // the edge.
  cairo_path_t* path = cairo_copy_path(cr);
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  if (shadow > 0) {
    cairo_save(cr);
    cairo_translate(cr, shadow, shadow);
    paint::Colour(cr, {0, 0, 0}, 0.4);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
  }
  paint::LitGradient(cr, x0, y0, std::max(4.0, x1 - x0), std::max(4.0, y1 - y0), Mix(face, {255, 250, 230}, 0.4),
                     Scale(face, 0.5));
  cairo_fill_preserve(cr);
  Ink(cr);
  cairo_stroke(cr);
  cairo_path_destroy(path);
}

void Flame(cairo_t* cr, double x, double y, double height) {
  const std::vector<Rgb>& fire = FireCycle();
  cairo_save(cr);
  // Smoothing would blend neighbouring layers into colours that are not in the fire cycle.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  const int layers = static_cast<int>(fire.size());
  for (int i = 0; i < layers; ++i) {
    // Largest first, so each smaller layer leaves a rim of the one before: with eight colours a
    // flame 20 tall shrinks from 20 down to 6.
    const double h = height * (1.0 - 0.1 * i);
    const double w = height * 0.42 * (1.0 - 0.11 * i);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - h);
    cairo_curve_to(cr, x + w * 0.3, y - h * 0.6, x + w, y - h * 0.35, x + w * 0.6, y);
    cairo_line_to(cr, x - w * 0.6, y);
    cairo_curve_to(cr, x - w, y - h * 0.35, x - w * 0.3, y - h * 0.6, x, y - h);
    cairo_close_path(cr);
    paint::Colour(cr, fire[i]);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace content::hub

/*
 * Paints the backdrop and caption of a screen between tables, and wraps the finished picture in
 * the scripts that end the stage. Backdrop has to come first because it covers the whole canvas; a
 * stage then draws its own figure and the Caption over it. Screen makes a view of the picture and
 * hands it to Leaver, which attaches a Start script for the timed exit and a Quit script for the
 * early one.
 */
#include "stages/scene_kit.h"

#include <cmath>

#include "builder/animation.h"
#include "builder/paint.h"
#include "builder/pixel_font.h"
#include "builder/random.h"
#include "kernel/actor.h"
#include "kernel/views.h"
#include "table/menus.h"

namespace content::scene {

namespace {

void Hills(cairo_t* cr, double base, double swing, double wave, double phase, Rgb top, Rgb bottom) {
  cairo_move_to(cr, 0, kScreenHeight);
  for (int x = 0; x <= kScreenWidth; x += 4) {
    // The faster second ripple adds up to 0.3 of the swing, so a base of 186 with a swing of 10
    // can crest at 173.
    cairo_line_to(cr, x, base - swing * std::sin(wave * x / 50.0 + phase) - swing * 0.3 * std::sin(x / 7.0 + phase));
  }
  cairo_line_to(cr, kScreenWidth, kScreenHeight);
  cairo_close_path(cr);
  paint::VerticalGradient(cr, base - swing, top, kScreenHeight, bottom);
  cairo_fill(cr);
}

}  // namespace

Art Backdrop(const Vista& vista) {
  Art art(kScreenWidth, kScreenHeight);
  cairo_t* cr = art.Cr();
  paint::VerticalGradient(cr, 0, vista.zenith, 190, vista.horizon);
  cairo_paint(cr);
  Random random(vista.seed);
  for (int i = 0; i < vista.stars; ++i) {
    const double y = random.Between(0, 120);
    paint::Colour(cr, {255, 255, 235}, random.Between(0.3, 1.0) * (1 - y / 140));
    cairo_rectangle(cr, std::floor(random.Between(0, kScreenWidth)), std::floor(y), 1, 1);
    cairo_fill(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, 160, 186);
  cairo_scale(cr, 2.5, 1);
  paint::Glow(cr, 0, 0, 70, vista.glow, 0.55);
  cairo_restore(cr);
  // Drawn from the same generator after the stars, so changing the star count also reshapes the
  // hills.
  const double phase = random.Between(0, 6);
  Hills(cr, 186, 10, 1.3, phase, vista.farHills, Scale(vista.farHills, 0.7));
  Hills(cr, 214, 8, 2.1, phase + 2, vista.nearHills, Scale(vista.nearHills, 0.5));
  return art;
}

void Caption(cairo_t* cr, const StagePalette& palette, const std::string& heading,
             const std::vector<std::string>& lines, int top) {
  paint::TitleCentred(cr, heading, kScreenWidth / 2.0, top + 24, {.size = 24, .shadow = 3});
  const PixelTextStyle style{.colours = {palette.At(ui::kSteel + 7), palette.At(ui::kSteel + 5)},
                             .shadow = palette.At(ui::kInk)};
  for (size_t i = 0; i < lines.size(); ++i) {
    DrawPixelText(cr, lines[i], (kScreenWidth - PixelTextWidth(lines[i], 16)) / 2, top + 36 + int(i) * 18, style);
  }
}

GameComponent* Leaver(int32_t answer, int32_t ticks, std::vector<CommandType*> opening, GameComponent* inner) {
  // The closing commands follow the caller's, so that the answer is given last.
  opening.push_back(cmd::Wait(ticks));
  opening.push_back(cmd::FadeToBlack(1, 24));
  opening.push_back(cmd::Answer(answer));
  Scripts leave;
  leave.Add("Start", std::move(opening));
  leave.Add("Quit", {cmd::FadeToBlack(1, 16), cmd::Answer(answer)});
  if (inner == nullptr) inner = new TranslucentView(Rect{0, 0, 1, 1});
  return new Actor(new QuitSelect(Scripted(inner, leave)));
}

GameComponent* Screen(const Bitmap& picture, int32_t answer, int32_t ticks, std::vector<CommandType*> opening) {
  return Leaver(answer, ticks, std::move(opening), new StillView(kScreen, picture));
}

}  // namespace content::scene

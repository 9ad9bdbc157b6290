// After the snake table: the serpent's hall lost (on to the chance wheel) or
// won (on to the temple). The table remembers which as the last selection,
// and the switcher opens that screen.

#include <cmath>

#include "builder/animation.h"
#include "builder/paint.h"
#include "builder/stage_writer.h"
#include "foundation/ordered_collection.h"
#include "kernel/views.h"
#include "music/music_names.h"
#include "sound/sound_names.h"
#include "stages/scene_kit.h"
#include "stages/stages.h"
#include "table/menus.h"

namespace content {

namespace {

// Ticks either screen waits after its opening sound before it starts to fade; a key cuts the wait
// short through the Quit script.
constexpr int32_t kHold = 420;

// The serpent coiled on the temple steps, scales lit from the upper left.
void DrawSerpent(cairo_t* cr, double cx, double cy) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The same spiral is stroked twice, 13 wide in near black and then 10 wide in green, which
  // leaves a dark rim of 1.5 on both sides.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    for (double t = 0; t < 3.2 * M_PI; t += 0.05) {
      // The radius grows from 10 to about 65 over 1.6 turns, and the 0.45 on y flattens the coil
      // as if seen from above. It ends near (cx - 53, cy - 17).
      const double r = 10 + t * 5.5;
      const double x = cx + r * std::cos(t);
      const double y = cy + r * 0.45 * std::sin(t);
      t == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_set_line_width(cr, pass == 0 ? 13 : 10);
    if (pass == 0) {
      paint::Colour(cr, {6, 20, 8});
    } else {
      paint::LitGradient(cr, cx - 60, cy - 30, 120, 60, {150, 210, 70}, {30, 90, 30});
    }
    cairo_stroke(cr);
  }
  // The head reared up at the outer end, eyes burning.
  const double hx = cx - 58;
  const double hy = cy - 34;
  // The neck starts on top of the coil's outer end, so a change to the spiral's length or growth
  // means moving these points and the head as well.
  cairo_move_to(cr, cx - 52, cy - 4);
  cairo_curve_to(cr, cx - 64, cy - 14, cx - 62, cy - 24, hx, hy);
  cairo_set_line_width(cr, 10);
  paint::Colour(cr, {6, 20, 8});
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 7);
  paint::Colour(cr, {110, 180, 60});
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, hx, hy);
  cairo_scale(cr, 1.5, 1);
  cairo_arc(cr, 0, 0, 8, 0, 2 * M_PI);
  // Restored before painting, so the path keeps its stretched shape while the outline is stroked
  // with an even width.
  cairo_restore(cr);
  paint::LitGradient(cr, hx - 12, hy - 8, 24, 16, {170, 230, 90}, {40, 100, 30});
  paint::FillOutlined(cr, {6, 20, 8});
  paint::Glow(cr, hx - 4, hy - 2, 5, {255, 60, 20}, 0.9);
  paint::Glow(cr, hx + 5, hy - 2, 5, {255, 60, 20}, 0.9);
}

// The temple gate open, light pouring out.
void DrawGate(cairo_t* cr, double cx, double base) {
  // Nine beams fan out from one point behind the doorway. They are drawn before the wall, which
  // then hides the place where they meet.
  for (int i = -4; i <= 4; ++i) {
    cairo_move_to(cr, cx, base - 40);
    cairo_line_to(cr, cx + i * 34 - 14, 0);
    cairo_line_to(cr, cx + i * 34 + 14, 0);
    cairo_close_path(cr);
    paint::Colour(cr, {255, 240, 180}, 0.10);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, cx - 56, base - 96, 112, 96);
  paint::LitGradient(cr, cx - 56, base - 96, 112, 96, {150, 130, 110}, {60, 46, 44});
  paint::FillOutlined(cr, {20, 12, 10});
  cairo_move_to(cr, cx - 30, base);
  cairo_line_to(cr, cx - 30, base - 56);
  // With y pointing down, going from pi to two pi passes over the top, so the arch peaks at base -
  // 86, ten below the top of the wall.
  cairo_arc(cr, cx, base - 56, 30, M_PI, 2 * M_PI);
  cairo_line_to(cr, cx + 30, base);
  cairo_close_path(cr);
  paint::RadialGradient(cr, cx, base - 40, 60, {255, 250, 220}, {255, 170, 60});
  cairo_fill(cr);
  paint::Glow(cr, cx, base - 40, 70, {255, 220, 140}, 0.35);
  // The lintel overlaps the wall by two rows and sticks out eight on either side.
  cairo_rectangle(cr, cx - 64, base - 104, 128, 10);
  paint::LitGradient(cr, cx - 64, base - 104, 128, 10, {190, 170, 140}, {80, 60, 50});
  paint::FillOutlined(cr, {20, 12, 10});
}

GameComponent* LostScreen(StageWriter& stage) {
  Art art = scene::Backdrop({.zenith = {30, 6, 16},
                             .horizon = {150, 40, 40},
                             .glow = {255, 90, 40},
                             .farHills = {60, 20, 30},
                             .nearHills = {24, 10, 16},
                             .seed = 4,
                             .stars = 30});
  DrawSerpent(art.Cr(), 160, 196);
  // A top of 24 puts the text lines at 60 and 78, well above the serpent's head at about 154.
  scene::Caption(art.Cr(), stage.Palette(), "The serpent wins",
                 {"Your last ball is gone.", "Try your luck at the wheel!"}, 24);
  return scene::Screen(stage.Opaque(art), Code(StageIndex::Chance), kHold, {cmd::Sound(sound::kNoDice)});
}

// The stars are left out of this vista, so their count stays 0 and the sky is plain.
GameComponent* WonScreen(StageWriter& stage) {
  Art art = scene::Backdrop({.zenith = {40, 30, 90},
                             .horizon = {250, 170, 90},
                             .glow = {255, 220, 150},
                             .farHills = {90, 70, 110},
                             .nearHills = {30, 50, 40},
                             .seed = 9});
  DrawGate(art.Cr(), 160, 214);
  scene::Caption(art.Cr(), stage.Palette(), "The gate is open", {"The serpent is beaten.", "The temple halls await."},
                 6);
  return scene::Screen(stage.Opaque(art), Code(StageIndex::Main), kHold, {cmd::Sound(sound::kPortal)});
}

}  // namespace

void BuildSnakeExit(StageWriter& stage) {
  stage.Music(music::kExit, -1);
  OrderedCollection screens;
  // The order is a contract with the snake table: its portal remembers 1 when the ball is taken,
  // which picks the second entry, so the lost screen must stay first.
  screens.Add(new GameObjectFactory({0, 0}, LostScreen(stage)));
  screens.Add(new GameObjectFactory({0, 0}, WonScreen(stage)));
  stage.Field();
  stage.Add(new OpenSelect(new TranslucentView(Rect{0, 0, 1, 1}), screens), StageWriter::kOverlay);
}

}  // namespace content

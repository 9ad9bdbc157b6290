// After the ghost: the manor under the moon, a last wisp of the ghost
// rising and fading into the night.

#include <cmath>

#include "builder/animation.h"
#include "builder/paint.h"
#include "builder/stage_writer.h"
#include "kernel/actor.h"
#include "kernel/views.h"
#include "music/music_names.h"
#include "sound/sound_names.h"
#include "stages/scene_kit.h"
#include "stages/stages.h"

namespace content {

namespace {

void DrawManor(cairo_t* cr) {
  // The moon's halo goes down before its disc, which keeps the disc's edge crisp.
  paint::Glow(cr, 250, 70, 40, {200, 220, 255}, 0.5);
  cairo_arc(cr, 250, 70, 16, 0, 2 * M_PI);
  paint::RadialGradient(cr, 245, 65, 18, {255, 255, 240}, {170, 190, 210});
  cairo_fill(cr);
  const Rgb wall{40, 44, 70};
  cairo_rectangle(cr, 90, 140, 140, 76);
  paint::LitGradient(cr, 90, 140, 140, 76, Mix(wall, {160, 180, 220}, 0.25), Scale(wall, 0.5));
  paint::FillOutlined(cr, {8, 8, 16});
  // The two gables are one triangle drawn at two places, 48 wide with its peak 18 to the right of
  // x. Their feet at row 140 rest on the top of the wall.
  for (double x : {90.0, 200.0}) {
    cairo_move_to(cr, x - 6, 140);
    cairo_line_to(cr, x + 18, 100);
    cairo_line_to(cr, x + 42, 140);
    cairo_close_path(cr);
    paint::LitGradient(cr, x - 6, 100, 48, 40, {70, 70, 100}, {20, 20, 36});
    paint::FillOutlined(cr, {8, 8, 16});
  }
  cairo_rectangle(cr, 150, 96, 20, 44);
  paint::LitGradient(cr, 150, 96, 20, 44, {80, 84, 120}, {26, 26, 44});
  paint::FillOutlined(cr, {8, 8, 16});
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 5; ++col) {
      const double x = 102 + col * 26;
      const double y = 152 + row * 28;
      cairo_rectangle(cr, x, y, 10, 14);
      // This lights three of the ten windows: the first and fourth above and the third below.
      const bool lit = (row + col) % 3 == 0;
      paint::Colour(cr, lit ? Rgb{255, 210, 110} : Rgb{14, 16, 30});
      cairo_fill(cr);
      if (lit) paint::Glow(cr, x + 5, y + 7, 12, {255, 190, 90}, 0.35);
    }
  }
}

// The ghost's last wisp: light over the night rather than paint on it.
Bitmap Wisp(StageWriter& stage, double strength) {
  Art art(48, 64);
  cairo_t* cr = art.Cr();
  cairo_move_to(cr, 24, 4);
  cairo_curve_to(cr, 44, 4, 44, 40, 38, 60);
  cairo_curve_to(cr, 30, 52, 24, 62, 18, 54);
  cairo_curve_to(cr, 12, 62, 6, 52, 8, 40);
  cairo_curve_to(cr, 4, 20, 10, 4, 24, 4);
  // Strength is the paint's opacity alone. The black adds no colour of its own, since the picture
  // is made as light through the glow ramp and not as paint.
  paint::Colour(cr, {0, 0, 0}, strength);
  cairo_fill(cr);
  return stage.Light(art, shade::kGlowRamp, 4);
}

}  // namespace

void BuildGhostExit(StageWriter& stage) {
  stage.Music(music::kExit, -1);
  Art art = scene::Backdrop({.zenith = {4, 6, 24},
                             .horizon = {40, 56, 100},
                             .glow = {120, 150, 220},
                             .farHills = {24, 30, 60},
                             .nearHills = {10, 12, 24},
                             .seed = 21,
                             .stars = 80});
  // The manor and the caption are painted into the backdrop itself, so both must be done before it
  // is made into a picture below.
  DrawManor(art.Cr());
  scene::Caption(art.Cr(), stage.Palette(), "The ghost is at rest", {"The manor's lamps are lit."}, 8);
  stage.Picture({0, 0}, stage.Opaque(art), StageWriter::kBackground);

  // The wisp rises from the roof, fading as it goes.
  Sequences fade;
  std::vector<Frame> frames;
  // Seven strengths held for 30 each make 210 in all, which equals the script's 70 rounds of a
  // move of 3, so the fade and the rise are matched. Change one and the other should follow.
  for (double strength : {0.9, 0.75, 0.6, 0.45, 0.3, 0.2, 0.12}) frames.push_back({Cel(Wisp(stage, strength)), 30});
  // An empty picture closes the sequence, so that it does not end on the faintest wisp.
  frames.push_back({Cel(Bitmap(48, 64)), 1});
  fade.Once("Start", frames);
  Scripts rise;
  // Commands count from 0, so the repeat goes back to the move and not to the start of the count.
  rise.Add("Start", {cmd::Do(70), cmd::Move(3, 0, 1), cmd::Repeat(1)});
  stage.Act(new Actor(Scripted(Animation({136, 96}, fade), rise)), 2);
  stage.Act(scene::Leaver(Code(StageIndex::Main), 480, {cmd::Sound(sound::kGhostWail)}));
}

}  // namespace content

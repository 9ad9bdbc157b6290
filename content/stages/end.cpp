// The ending: dawn over the temple, the jade on its summit shining again.

#include <cmath>

#include "builder/animation.h"
#include "builder/paint.h"
#include "builder/stage_writer.h"
#include "kernel/cycle_256_color.h"
#include "kernel/views.h"
#include "music/music_names.h"
#include "sound/sound_names.h"
#include "stages/scene_kit.h"
#include "stages/stages.h"

namespace content {

namespace {

// Rays and jade are both centred here. The height is tied to the temple: its top step begins at y
// 136 and the jade's star reaches 124 + 13 = 137, so it just touches the stone.
constexpr double kJadeX = 160;
constexpr double kJadeY = 124;

void DrawTemple(cairo_t* cr) {
  const Rgb stone{150, 120, 100};
  for (int t = 0; t < 6; ++t) {
    // Each step is 30 narrower and 15 higher than the one below: the first is 210 wide with its
    // top at 211, the sixth 60 wide with its top at 136.
    const double w = 210 - t * 30;
    const double top = 226 - (t + 1) * 15;
    cairo_rectangle(cr, 160 - w / 2, top, w, 15);
    paint::LitGradient(cr, 160 - w / 2, top, w, 15, Mix(stone, {255, 230, 190}, 0.3), Scale(stone, 0.5));
    paint::FillOutlined(cr, {40, 26, 20});
  }
}

// Rays round the jade, in the cycling colours so the light seems to turn.
Art Rays(const std::vector<Rgb>& colours) {
  Art art(kScreenWidth, kScreenHeight);
  cairo_t* cr = art.Cr();
  // Smoothed edges would blend in shades that are not among the cycling colours.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  // A multiple of the six colours, so the pattern closes round the circle without a seam.
  const int rays = 24;
  for (int i = 0; i < rays; ++i) {
    const double a = 2 * M_PI * i / rays;
    // Each ray is a thin triangle, its point 18 out, clear of the jade's 13, and widening to its
    // end at 46.
    cairo_move_to(cr, kJadeX + 18 * std::cos(a), kJadeY + 18 * std::sin(a));
    cairo_line_to(cr, kJadeX + 46 * std::cos(a - 0.06), kJadeY + 46 * std::sin(a - 0.06));
    cairo_line_to(cr, kJadeX + 46 * std::cos(a + 0.06), kJadeY + 46 * std::sin(a + 0.06));
    cairo_close_path(cr);
    paint::Colour(cr, colours[i % colours.size()]);
    cairo_fill(cr);
  }
  return art;
}

void DrawJade(cairo_t* cr) {
  paint::Glow(cr, kJadeX, kJadeY, 30, {180, 255, 210}, 0.8);
  paint::StarPath(cr, kJadeX, kJadeY, 13, 8, 8);
  paint::LitGradient(cr, kJadeX - 13, kJadeY - 13, 26, 26, {200, 255, 225}, {20, 120, 80});
  paint::FillOutlined(cr, {0, 40, 24});
}

}  // namespace

void BuildEnd(StageWriter& stage) {
  stage.Music(music::kEnd, -1);
  std::vector<Rgb> rays;
  // The weights run 1.0, 0.2, 0.4 and repeat, so every third ray is bright.
  for (int i = 0; i < 6; ++i) rays.push_back(Mix({200, 150, 60}, {255, 250, 200}, i % 3 == 0 ? 1.0 : 0.2 * (i % 3)));
  stage.Palette().Cycle(rays);

  Art art = scene::Backdrop({.zenith = {60, 70, 150},
                             .horizon = {255, 200, 120},
                             .glow = {255, 240, 180},
                             .farHills = {120, 100, 140},
                             .nearHills = {40, 70, 50},
                             .seed = 33});
  scene::Caption(art.Cr(), stage.Palette(), "The jade awakes",
                 {"The machine fortress is silent.", "Thank you for playing!"}, 4);
  stage.Picture({0, 0}, stage.Opaque(art), StageWriter::kBackground);
  auto* light = new StillView(kScreen, stage.Shape(Rays(rays), false));
  // The count comes from the same list that coloured the rays, so the two stay in step.
  stage.Add(new Cycle256Color(light, 8, StagePalette::kCycleFirst, int32_t(rays.size())), 1);
  // The temple stands in front of the light; the jade shines on its top.
  Art temple(kScreenWidth, kScreenHeight);
  DrawTemple(temple.Cr());
  // Drawn after the temple so that its glow falls on the top step.
  DrawJade(temple.Cr());
  stage.Picture({0, 0}, stage.Shape(temple), 2);
  stage.Act(scene::Leaver(Code(StageIndex::HighScores), 900, {cmd::Sound(sound::kBingo)}));
}

}  // namespace content

// After the dragon: the volcano at rest, its lava still glowing and flowing.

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

// Paints the resting volcano as a still backdrop and lays moving lava over it. The movement comes
// from the palette alone: BuildDragonExit makes a ring of eight colours, gives it to the palette,
// has the rivulets drawn in exactly those colours and lets a colour cycle turn them. The peak's
// position is shared by the mountain and the lava, so both move together.
constexpr int kPeakX = 160;
constexpr int kPeakY = 120;

// The crater's rim runs 26 pixels to each side of the peak; the rivulets' starts, -14 to 18, have
// to stay within it.
void DrawVolcano(cairo_t* cr) {
  cairo_move_to(cr, 20, 240);
  cairo_line_to(cr, kPeakX - 26, kPeakY);
  cairo_line_to(cr, kPeakX + 26, kPeakY);
  cairo_line_to(cr, 300, 240);
  cairo_close_path(cr);
  paint::LitGradient(cr, 60, kPeakY, 200, 120, {110, 60, 50}, {26, 12, 14});
  paint::FillOutlined(cr, {12, 4, 4});
  // Smoke, lit from the crater below.
  for (int i = 0; i < 6; ++i)
    paint::Glow(cr, kPeakX - 10 + i * 7, kPeakY - 16 - i * 14, 18 + i * 3, {120, 70, 60}, 0.4);
}

// Rivulets down the slope, each pixel one of the cycling lava colours by its
// distance from the crater, so the colours run downhill.
Art Lava(const std::vector<Rgb>& lava) {
  Art art(kScreenWidth, kScreenHeight);
  cairo_t* cr = art.Cr();
  // Smoothed edges would mix colours that are not in the cycle.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  const double starts[] = {-14, -4, 8, 18};
  const double drifts[] = {-70, -20, 30, 80};
  for (int r = 0; r < 4; ++r) {
    for (int y = kPeakY; y < 240; ++y) {
      // The drift grows with the square of t, so a rivulet leaves the crater steeply and spreads
      // lower down. Halfway, the last one has moved 80 * 0.25 = 20 pixels.
      const double t = double(y - kPeakY) / (240 - kPeakY);
      const double x = kPeakX + starts[r] + drifts[r] * t * t + 3 * std::sin(y / 6.0 + r);
      const double width = 3 - 1.5 * t;
      cairo_rectangle(cr, std::floor(x), y, std::max(1.0, std::floor(width)), 1);
      // Each colour covers three rows, so the ring of eight repeats every 24 rows.
      paint::Colour(cr, lava[(y / 3) % lava.size()]);
      cairo_fill(cr);
    }
  }
  return art;
}

}  // namespace

void BuildDragonExit(StageWriter& stage) {
  stage.Music(music::kExit, -1);
  std::vector<Rgb> lava;
  // A full sine turn in eight steps, brightest at i = 2 and darkest at i = 6, so the last colour
  // leads back into the first.
  for (int i = 0; i < 8; ++i) lava.push_back(Mix({120, 20, 0}, {255, 230, 120}, 0.5 + 0.5 * std::sin(i * M_PI / 4)));
  stage.Palette().Cycle(lava);

  Art art = scene::Backdrop({.zenith = {20, 4, 8},
                             .horizon = {120, 30, 20},
                             .glow = {255, 100, 30},
                             .farHills = {50, 18, 18},
                             .nearHills = {20, 8, 8},
                             .seed = 12,
                             .stars = 20});
  DrawVolcano(art.Cr());
  scene::Caption(art.Cr(), stage.Palette(), "The dragon falls", {"The volcano sleeps again."}, 10);
  stage.Picture({0, 0}, stage.Opaque(art), StageWriter::kBackground);
  auto* flow = new StillView(kScreen, stage.Shape(Lava(lava), false));
  stage.Add(new Cycle256Color(flow, 5, StagePalette::kCycleFirst, -int32_t(lava.size())), 1);
  stage.Act(scene::Leaver(Code(StageIndex::Main), 480, {cmd::Sound(sound::kBossDown)}));
}

}  // namespace content

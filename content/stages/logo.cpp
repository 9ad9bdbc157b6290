// The studio logo: a cut jade gem in a ring of running lights, fading in
// from black and out again.

#include <cmath>

#include "builder/animation.h"
#include "builder/paint.h"
#include "builder/stage_writer.h"
#include "kernel/actor.h"
#include "kernel/cycle_256_color.h"
#include "kernel/views.h"
#include "music/music_names.h"
#include "sound/sound_names.h"
#include "stages/stages.h"
#include "table/menus.h"

namespace content {

namespace {

constexpr double kGemX = 160;
constexpr double kGemY = 88;  // from the top
constexpr double kGemRadius = 44;
constexpr double kRingRadius = 58;
constexpr int kRingLamps = 32;

const Rgb kJadeDeep{6, 58, 44};
const Rgb kJade{32, 150, 108};
const Rgb kJadeLight{150, 240, 200};

void DrawSky(cairo_t* cr) {
  paint::VerticalGradient(cr, 0, {4, 10, 18}, 240, {10, 26, 30});
  cairo_paint(cr);
  paint::Glow(cr, kGemX, kGemY, 120, {30, 110, 90}, 0.45);
  // A floor of light under the emblem.
  cairo_save(cr);
  cairo_translate(cr, kGemX, 214);
  cairo_scale(cr, 3.2, 0.5);
  paint::Glow(cr, 0, 0, 40, {40, 120, 100}, 0.35);
  cairo_restore(cr);
}

// An octagonal cut gem: a table facet on top, crown facets lit from the top left.
void DrawGem(cairo_t* cr, double cx, double cy, double r) {
  const int sides = 8;
  auto corner = [&](int i, double radius) {
    const double a = -M_PI / 2 + M_PI / sides + i * 2 * M_PI / sides;
    return std::pair{cx + radius * std::cos(a), cy + radius * std::sin(a)};
  };
  const Rgb light{255, 250, 235};
  for (int i = 0; i < sides; ++i) {
    auto [x0, y0] = corner(i, r);
    auto [x1, y1] = corner(i + 1, r);
    auto [x2, y2] = corner(i + 1, r * 0.55);
    auto [x3, y3] = corner(i, r * 0.55);
    // How much a facet faces the light up-left.
    const double mid = -M_PI / 2 + (i + 1) * 2 * M_PI / sides;
    const double facing = 0.5 + 0.5 * std::cos(mid - (-3 * M_PI / 4));
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_line_to(cr, x3, y3);
    cairo_close_path(cr);
    paint::Colour(cr, Mix(kJadeDeep, kJadeLight, facing));
    cairo_fill(cr);
  }
  for (int i = 0; i < sides; ++i) {
    auto [x, y] = corner(i, r * 0.55);
    i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  paint::LitGradient(cr, cx - r * 0.55, cy - r * 0.55, r * 1.1, r * 1.1, kJadeLight, kJade);
  cairo_fill(cr);
  // Facet edges and the outline.
  cairo_set_line_width(cr, 1);
  for (int i = 0; i < sides; ++i) {
    auto [x0, y0] = corner(i, r);
    auto [x1, y1] = corner(i, r * 0.55);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
  }
  paint::Colour(cr, kJadeDeep, 0.7);
  cairo_stroke(cr);
  for (int i = 0; i <= sides; ++i) {
    auto [x, y] = corner(i, r);
    i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
  }
  paint::Colour(cr, {2, 20, 14});
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  paint::Glow(cr, cx - r * 0.3, cy - r * 0.35, r * 0.35, light, 0.7);
}

// The glint that runs over the gem: a four-pointed star growing and fading.
Bitmap Glint(StageWriter& stage, double size) {
  Art art(15, 15);
  cairo_t* cr = art.Cr();
  paint::Glow(cr, 7.5, 7.5, size * 0.9, {255, 255, 230}, 0.8);
  paint::StarPath(cr, 7.5, 7.5, size, size * 0.18, 4);
  paint::Colour(cr, {255, 255, 255});
  cairo_fill(cr);
  return stage.Shape(art);
}

}  // namespace

void BuildLogo(StageWriter& stage) {
  stage.Music(music::kLogo, -1);
  stage.StartsBlack();

  // Running lights: one bright pulse chasing round a ring of lamps.
  std::vector<Rgb> pulse;
  for (int i = 0; i < StagePalette::kCycleCount; ++i) {
    const double lit = std::max(0.0, 1.0 - std::abs(i - 3) / 3.5);
    pulse.push_back(Mix({14, 60, 48}, {210, 255, 230}, lit));
  }
  stage.Palette().Cycle(pulse);

  Art sky(kScreenWidth, kScreenHeight);
  DrawSky(sky.Cr());
  stage.Picture({0, 0}, stage.Opaque(sky), StageWriter::kBackground);

  Art emblem(140, 140);
  DrawGem(emblem.Cr(), 70, 70, kGemRadius);
  stage.Picture({int(kGemX) - 70, kScreenHeight - int(kGemY) - 70}, stage.Shape(emblem), 1);

  // Lamps in exact cycle colours: no smoothing, no dithering.
  Art ring(140, 140);
  cairo_set_antialias(ring.Cr(), CAIRO_ANTIALIAS_NONE);
  for (int i = 0; i < kRingLamps; ++i) {
    const double a = 2 * M_PI * i / kRingLamps;
    cairo_arc(ring.Cr(), 70 + kRingRadius * std::cos(a), 70 + kRingRadius * std::sin(a), 2.6, 0, 2 * M_PI);
    paint::Colour(ring.Cr(), pulse[i % pulse.size()]);
    cairo_fill(ring.Cr());
  }
  auto* lamps = new StillView(
      Rect{int(kGemX) - 70, kScreenHeight - int(kGemY) - 70, int(kGemX) + 70, kScreenHeight - int(kGemY) + 70},
      stage.Shape(ring, false));
  stage.Add(new Cycle256Color(lamps, 4, StagePalette::kCycleFirst, StagePalette::kCycleCount), 2);

  Art name(kScreenWidth, 70);
  paint::TitleCentred(name.Cr(), "JADEWORKS", 160, 44,
                      {.size = 38, .top = {200, 255, 225}, .bottom = {30, 140, 100}, .ink = {0, 24, 16}});
  paint::Text(name.Cr(), "P  R  E  S  E  N  T  S", 160 - 62, 64, 10, {150, 190, 175});
  stage.Picture({0, 28}, stage.Shape(name), 1);

  // The glint wanders over the gem's crown and rests between passes.
  Sequences glint;
  Celluloid* none = Cel(Bitmap(15, 15));
  std::vector<Frame> sparkle{{none, 50}};
  for (double size : {2.0, 4.0, 6.0, 7.5, 6.0, 4.0, 2.0}) sparkle.push_back({Cel(Glint(stage, size)), 3});
  glint.Loop("Start", sparkle);
  stage.Act(new Actor(Animation({int(kGemX) - 26, kScreenHeight - int(kGemY) + 4}, glint)), 3);

  const std::array<uint8_t, 768> palette = stage.FinalPalette();
  Scripts show;
  show.Add("Start", {cmd::Sound(sound::kSting), cmd::FadeTo(2, 32, palette.data()), cmd::Wait(260),
                     cmd::FadeToBlack(2, 32), cmd::EndStage(StageIndex::Begin)});
  show.Add("Quit", {cmd::FadeToBlack(1, 20), cmd::EndStage(StageIndex::Begin)});
  stage.Act(new Actor(new QuitSelect(Scripted(new TranslucentView(Rect{0, 0, 1, 1}), show))));
}

}  // namespace content

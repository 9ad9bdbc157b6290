// The citadel's field and table pieces: the town's cobbles and the moat
// at the foot, the inner ward's flagstones, the courtyard's jade rose and
// the keep's face at the top, lit from the top left at dusk.

#include <cmath>
#include <string>

#include "builder/animation.h"
#include "builder/art.h"
#include "builder/paint.h"
#include "builder/random.h"
#include "builder/stage_writer.h"
#include "kernel/actor.h"
#include "kernel/cycle_256_color.h"
#include "kernel/views.h"
#include "stages/hub.h"
#include "stages/hub_layout.h"
#include "stages/hub_paint.h"
#include "stages/hub_sprites.h"
#include "stages/stages.h"
#include "tables/outline.h"
#include "tables/table_art.h"

namespace content {

namespace {

using hub::Layout;
using hub::TheLayout;

const int kHeight = hub::kField.Height();
const tables::FieldFrame kWhole{hub::kField};

constexpr int32_t kWaterTicks = 7;
constexpr int32_t kFireTicks = 3;
constexpr int32_t kFadeInterval = 2;
constexpr int32_t kFadeSteps = 24;

// Stones laid in courses between two heights of the field: `w` by `h`,
// each course shifted by half a stone, each stone a tone of its own.
void Paving(cairo_t* cr, int32_t y0, int32_t y1, double w, double h, Rgb light, Rgb dark, uint32_t seed) {
  Random random(seed);
  cairo_save(cr);
  cairo_rectangle(cr, 0, kWhole.Y(y1), 320, y1 - y0);
  cairo_clip(cr);
  paint::Colour(cr, Scale(dark, 0.55));
  cairo_paint(cr);
  int course = 0;
  for (double y = kWhole.Y(y1); y < kWhole.Y(y0); y += h, ++course) {
    const double shift = (course % 2) * w / 2 - w;
    for (double x = shift; x < 320; x += w) {
      const Rgb tone = Mix(dark, light, random.Between(0.3, 0.8));
      paint::RoundedRect(cr, x + 1, y + 1, w - 2, h - 2, std::min(w, h) / 4);
      paint::LitGradient(cr, x, y, w, h, Mix(tone, {255, 240, 210}, 0.2), Scale(tone, 0.72));
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

// The jade rose in the middle of the courtyard: a ring of inlaid petals.
void Rose(cairo_t* cr, double cx, double cy) {
  for (int ring = 0; ring < 2; ++ring) {
    const double r = ring == 0 ? 58 : 40;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_line_width(cr, 3);
    paint::Colour(cr, hub::kJadeDeep, 0.8);
    cairo_stroke(cr);
  }
  for (int petal = 0; petal < 12; ++petal) {
    const double a = petal * M_PI / 6;
    cairo_save(cr);
    cairo_translate(cr, cx + 49 * std::cos(a), cy + 49 * std::sin(a));
    cairo_rotate(cr, a);
    cairo_scale(cr, 7, 3.4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    paint::Colour(cr, petal % 2 ? hub::kJade : hub::kGold, 0.75);
    cairo_fill(cr);
  }
  paint::Glow(cr, cx, cy, 36, hub::kJadeLight, 0.18);
}

// An arrow inlaid in the floor at field (x, y), pointing along `degrees`.
void Arrow(cairo_t* cr, double x, double y, double degrees, Rgb colour) {
  tables::InlaidArrow(cr, kWhole.X(x), kWhole.Y(y), degrees, 10, colour, hub::kInk);
}

// The keep's face: masonry, banners between the doorways, torches beside
// them, lit windows, and the battlements against the dusk sky.
void Keep(cairo_t* cr, const Layout& l) {
  const double top = kWhole.Y(kHeight);
  const double floor = kWhole.Y(hub::kKeepFloor);
  // The sky behind the battlements.
  paint::VerticalGradient(cr, top, {20, 16, 52}, top + 20, {70, 44, 96});
  cairo_rectangle(cr, 0, top, 320, 20);
  cairo_fill(cr);
  Random random(31);
  for (int i = 0; i < 14; ++i) {
    paint::Glow(cr, random.Between(14, 306), top + random.Between(1, 9), 1.2, {255, 250, 220}, 0.9);
  }
  // The face, with its niches cut out, then its courses of stone.
  tables::PathOf(cr, kWhole, l.keepFace);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  paint::VerticalGradient(cr, top, Mix(hub::kSandstone, {255, 230, 190}, 0.2), floor, hub::kSandDark);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1);
  for (double y = floor; y > top + 12; y -= 9) {
    paint::Colour(cr, hub::kSandDark, 0.7);
    cairo_move_to(cr, 0, y + 0.5);
    cairo_line_to(cr, 320, y + 0.5);
    cairo_stroke(cr);
    const double shift = std::fmod((floor - y) / 9, 2) * 9;
    for (double x = shift; x < 320; x += 18) {
      cairo_move_to(cr, x + 0.5, y);
      cairo_line_to(cr, x + 0.5, y - 9);
      cairo_stroke(cr);
    }
  }
  // The battlements: merlons with the sky between them.
  for (double x = 11; x < 309; x += 20) {
    cairo_rectangle(cr, x + 12, top, 8, 10);
    paint::VerticalGradient(cr, top, {20, 16, 52}, top + 10, {70, 44, 96});
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 0, top + 10, 320, 3);
  paint::Colour(cr, hub::kSandDark);
  cairo_fill(cr);
  // Windows, lit from within.
  for (const double x : {24.0, 50.0, 260.0, 286.0}) {
    const double y = top + 26;
    cairo_move_to(cr, x, y + 18);
    cairo_line_to(cr, x, y + 5);
    cairo_arc(cr, x + 5, y + 5, 5, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + 10, y + 18);
    cairo_close_path(cr);
    paint::VerticalGradient(cr, y, hub::kLampGlow, y + 18, {200, 110, 40});
    cairo_fill_preserve(cr);
    hub::Ink(cr);
    cairo_stroke(cr);
    cairo_move_to(cr, x + 5, y);
    cairo_line_to(cr, x + 5, y + 18);
    cairo_stroke(cr);
  }
  // Banners between the doorways, above their torches.
  for (const auto& [a, b] : {std::pair{&l.dragon, &l.boss}, {&l.boss, &l.ghost}}) {
    const double x = (a->frame.x1 + b->frame.x0) / 2.0 - 8;
    const double y = top + 44;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 16, y);
    cairo_line_to(cr, x + 16, y + 30);
    cairo_line_to(cr, x + 8, y + 25);
    cairo_line_to(cr, x, y + 30);
    cairo_close_path(cr);
    paint::LitGradient(cr, x, y, 16, 30, {220, 60, 70}, hub::kCrimsonDark);
    cairo_fill_preserve(cr);
    hub::Ink(cr);
    cairo_stroke(cr);
    cairo_arc(cr, x + 8, y + 12, 5, 0, 2 * M_PI);
    paint::RadialGradient(cr, x + 6, y + 10, 7, hub::kJadeLight, hub::kJadeDeep);
    cairo_fill(cr);
    cairo_rectangle(cr, x - 2, y - 2, 20, 3);
    paint::Colour(cr, hub::kGold);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // The face's edge over the courtyard.
  tables::PathOf(cr, kWhole, l.keepFace);
  hub::Ink(cr);
  cairo_stroke(cr);
  // Torches beside the doorways.
  for (const hub::Doorway* door : {&l.dragon, &l.boss, &l.ghost}) {
    for (const double x : {door->frame.x0 - 5.0, door->frame.x1 + 5.0}) {
      const double y = kWhole.Y(hub::kKeepFloor + 22);
      paint::Glow(cr, kWhole.X(x), y - 6, 14, {255, 170, 60}, 0.35);
      cairo_rectangle(cr, kWhole.X(x) - 1.5, y, 3, 9);
      paint::Colour(cr, hub::kWoodDark);
      cairo_fill(cr);
      hub::Flame(cr, kWhole.X(x), y, 9);
    }
  }
}

// The moat's water under the flippers: a tile the terrain repeats, drawn in
// the cycling colours so that it ripples.
Bitmap MoatTile(StageWriter& stage) {
  constexpr int kW = 32;
  constexpr int kH = 16;
  Art art(kW, kH);
  cairo_t* cr = art.Cr();
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  const std::vector<Rgb>& water = hub::WaterCycle();
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      // Whole waves across the tile, so that tiles meet without a seam.
      const double wave = std::sin(2 * M_PI * x / kW) * 1.5 + std::sin(2 * M_PI * 2 * x / kW + y * 0.7) * 0.8;
      const int phase = (static_cast<int>(std::floor(y * 0.5 + wave)) % 8 + 8) % 8;
      paint::Colour(cr, water[phase]);
      cairo_rectangle(cr, x, y, 1, 1);
      cairo_fill(cr);
    }
  }
  return stage.Opaque(art, false);
}

Bitmap FieldPicture(StageWriter& stage, const Layout& l) {
  Art art(320, kHeight);
  cairo_t* cr = art.Cr();
  // The town's cobbles, the inner ward's flagstones, the courtyard's slabs.
  Paving(cr, 0, hub::kMiddleFloor, 9, 7, {150, 130, 118}, {60, 50, 48}, 3);
  Paving(cr, hub::kMiddleFloor, hub::kCourtyardFloor, 24, 14, {176, 150, 116}, {84, 68, 54}, 5);
  Paving(cr, hub::kCourtyardFloor, hub::kKeepFloor, 32, 22, {200, 184, 160}, {96, 88, 84}, 7);
  // A low wall between the ward and the courtyard, and a curb between the
  // town and the ward, painted flat: the ball rolls over them.
  for (const int32_t y : {hub::kMiddleFloor, hub::kCourtyardFloor}) {
    cairo_rectangle(cr, 0, kWhole.Y(y) - 2, 320, 4);
    paint::Colour(cr, hub::kSandDark);
    cairo_fill(cr);
  }
  Rose(cr, kWhole.X(148), kWhole.Y(590));
  // Dusk falls: the town lies in shade, the courtyard catches the light.
  cairo_rectangle(cr, 0, 0, 320, kHeight);
  cairo_pattern_t* dusk = cairo_pattern_create_linear(0, 0, 0, kHeight);
  cairo_pattern_add_color_stop_rgba(dusk, 0, 0.1, 0.05, 0.2, 0.0);
  cairo_pattern_add_color_stop_rgba(dusk, 1, 0.06, 0.04, 0.16, 0.45);
  cairo_set_source(cr, dusk);
  cairo_fill(cr);
  cairo_pattern_destroy(dusk);
  // The lanes: planks along the orbit, steps up the plunger lane.
  cairo_rectangle(cr, kWhole.X(11), kWhole.Y(640), 18, 640 - 230);
  paint::Colour(cr, hub::kWoodDark);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1);
  for (double y = kWhole.Y(640); y < kWhole.Y(230); y += 6) {
    cairo_move_to(cr, kWhole.X(11), y + 0.5);
    cairo_line_to(cr, kWhole.X(29), y + 0.5);
    paint::Colour(cr, hub::kWood, 0.6);
    cairo_stroke(cr);
  }
  cairo_rectangle(cr, kWhole.X(290), kWhole.Y(690), 19, 690);
  paint::Colour(cr, hub::kSlateDark);
  cairo_fill(cr);
  for (double y = kWhole.Y(690); y < kHeight; y += 8) {
    cairo_move_to(cr, kWhole.X(290), y + 0.5);
    cairo_line_to(cr, kWhole.X(309), y + 0.5);
    paint::Colour(cr, hub::kSlate, 0.7);
    cairo_stroke(cr);
  }
  // Inlays that show the way: up the orbit, to each doorway, into the well.
  Arrow(cr, 44, 262, 128, hub::kJadeLight);
  Arrow(cr, (l.dragon.niche.x0 + l.dragon.niche.x1) / 2.0, 668, 90, hub::kCrimson);
  Arrow(cr, (l.boss.niche.x0 + l.boss.niche.x1) / 2.0, 684, 90, hub::kJade);
  Arrow(cr, (l.ghost.niche.x0 + l.ghost.niche.x1) / 2.0, 668, 90, {160, 200, 240});
  Arrow(cr, 252, 326, 300, hub::kGold);
  // Rings of light where the forges burn, and the lanterns' posts.
  for (const Rect& forge : {l.leftForge, l.rightForge}) {
    paint::Glow(cr, kWhole.X((forge.x0 + forge.x1) / 2.0), kWhole.Y(forge.y0 + 6), 30, {255, 150, 60}, 0.35);
  }
  for (const Vector c : l.bumperCentres) {
    paint::Glow(cr, kWhole.X(c.x) + 3, kWhole.Y(c.y) + 3, hub::kBumperRadius + 6, {0, 0, 0}, 0.55);
    paint::Glow(cr, kWhole.X(c.x), kWhole.Y(c.y), hub::kBumperRadius + 14, hub::kLampGlow, 0.25);
  }
  // The barracks' door in the orbit's wall.
  paint::RoundedRect(cr, kWhole.X(l.barracks.x - 4), kWhole.Y(l.barracks.y + 26), 8, 26, 3);
  paint::Colour(cr, hub::kWoodDark);
  cairo_fill(cr);
  // The walls, rails and banks themselves.
  for (const auto& wall : l.walls) {
    tables::PathOf(cr, kWhole, wall);
    hub::Raised(cr, hub::kSandstone);
  }
  for (const auto& bank : l.banks) {
    tables::PathOf(cr, kWhole, bank);
    hub::Raised(cr, hub::kCobble);
    Random random(11);
    cairo_save(cr);
    tables::PathOf(cr, kWhole, bank);
    cairo_clip(cr);
    const tables::Outline extent = tables::OutlineOf(bank);
    for (int i = 0; i < extent.rect.Width() * extent.rect.Height() / 30; ++i) {
      paint::Glow(cr, kWhole.X(random.Between(extent.rect.x0, extent.rect.x1)),
                  kWhole.Y(random.Between(extent.rect.y0, extent.rect.y1)), 2.2,
                  Mix(hub::kCobble, {220, 210, 190}, random.Between(0.1, 0.6)), 0.9);
    }
    cairo_restore(cr);
  }
  for (const auto& rail : l.rails) {
    tables::PathOf(cr, kWhole, rail);
    hub::Raised(cr, hub::kGold, 2);
  }
  for (const auto& body : l.slingshotBodies) {
    tables::PathOf(cr, kWhole, body);
    hub::Raised(cr, hub::kCrimson);
  }
  Keep(cr, l);
  return stage.Opaque(art);
}

// A lantern: a gold ring round a glowing pane, barred across.
void Lantern(cairo_t* cr, double cx, double cy) {
  const double r = hub::kBumperRadius;
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  paint::RadialGradient(cr, cx - 4, cy - 4, r + 4, hub::kGold, hub::kGoldDark);
  cairo_fill_preserve(cr);
  hub::Ink(cr);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r - 4, 0, 2 * M_PI);
  paint::RadialGradient(cr, cx - 2, cy - 2, r, {255, 236, 170}, {214, 110, 30});
  cairo_fill(cr);
  // The lantern's cross-bars.
  cairo_set_line_width(cr, 1.5);
  paint::Colour(cr, hub::kGoldDark);
  cairo_move_to(cr, cx - r + 4, cy);
  cairo_line_to(cr, cx + r - 4, cy);
  cairo_move_to(cr, cx, cy - r + 4);
  cairo_line_to(cr, cx, cy + r - 4);
  cairo_stroke(cr);
}

}  // namespace

void BuildMain(StageWriter& stage) {
  const Layout& l = TheLayout();
  std::vector<Rgb> cycle = hub::WaterCycle();
  cycle.insert(cycle.end(), hub::FireCycle().begin(), hub::FireCycle().end());
  stage.Palette().Cycle(cycle);
  stage.StartsBlack();
  hub::Art art;
  const tables::KitColours colours{.ink = hub::kInk,
                                   .flipper = {226, 234, 246},
                                   .flipperShade = {110, 122, 150},
                                   .rubber = hub::kJadeDeep,
                                   .cap = hub::kJadeLight,
                                   .capShade = hub::kJadeDeep,
                                   .plungerHead = {250, 120, 120},
                                   .plungerHeadShade = hub::kCrimsonDark,
                                   .sling = {250, 240, 220},
                                   .slingShade = {190, 170, 140},
                                   .charge = hub::kJadeLight,
                                   .panel = hub::kSlate,
                                   .popup = hub::kSlateDark,
                                   .label = {236, 190, 76},
                                   .labelShade = {170, 110, 30}};
  art.field = FieldPicture(stage, l);
  art.moatTile = MoatTile(stage);
  art.ball = tables::BallPictures(stage, colours);
  static_cast<tables::FootArt&>(art) = tables::FootPictures(stage, l, colours);
  art.bumperWedges = tables::WedgePictures(stage, l.bumperWedges, l.bumperCentres, hub::kWedges, Lantern);
  art.laneGate = tables::BandPicture(stage, l.laneGate, hub::kGold, hub::kInk);
  art.panel = tables::PanelPictures(stage, colours);
  hub::DrawSprites(stage, l, art);
  hub::Assemble(stage, art);
  // The water and the torches run as long as the stage.
  const int32_t water = static_cast<int32_t>(hub::WaterCycle().size());
  const int32_t fire = static_cast<int32_t>(hub::FireCycle().size());
  stage.Add(new Cycle256Color(new TranslucentView(Rect{0, 0, 1, 1}), kWaterTicks, StagePalette::kCycleFirst, water),
            StageWriter::kBackground);
  stage.Add(
      new Cycle256Color(new TranslucentView(Rect{1, 0, 2, 1}), kFireTicks, StagePalette::kCycleFirst + water, fire),
      StageWriter::kBackground);
  // Night lifts over the citadel as the stage begins.
  const std::array<uint8_t, 768> palette = stage.FinalPalette();
  stage.Act(new Actor(Scripted(new TranslucentView(Rect{0, 0, 1, 1}),
                               Scripts().Add("Start", {cmd::FadeTo(kFadeInterval, kFadeSteps, palette.data())}))));
}

}  // namespace content

// The manor's pictures: a hall of dark oak and moonlit flagstones under a
// stone arch, a well of ghost mist where the ghost hovers and another under
// the flippers, portraits whose eyes follow the ball, all lit from the top
// left by the moon.

#include <cmath>
#include <string>

#include "builder/art.h"
#include "builder/paint.h"
#include "builder/random.h"
#include "builder/stage_writer.h"
#include "kernel/cycle_256_color.h"
#include "kernel/views.h"
#include "stages/ghost.h"
#include "stages/stages.h"
#include "tables/arena_art.h"
#include "tables/table_art.h"

namespace content {

namespace {

using ghost::Layout;
using ghost::TheLayout;
using tables::FieldFrame;
using tables::PictureOf;

// The painting code in this file works in rows counted down from the top, 0 to kHeight, while the
// layout's points count up from the bottom of the field; kWhole below turns one into the other.
const int kHeight = tables::kArenaField.Height();
const FieldFrame kWhole{tables::kArenaField};
// DrawGhost, WardCel and DeathCel use fixed numbers laid out for a picture 100 wide and 76 high,
// so a change of this size would crop the ghost or leave a margin, not scale it.
const Point kBody = tables::kBossSize;

const Rgb kInk{6, 6, 16};
const Rgb kStone{70, 76, 104};
const Rgb kStoneDark{18, 20, 36};
const Rgb kOak{92, 60, 52};
const Rgb kPewter{150, 160, 184};
const Rgb kMoon{226, 236, 255};
const Rgb kSpectre{200, 236, 255};
const Rgb kSpectreShade{90, 130, 190};
const Rgb kEcto{120, 255, 200};
const Rgb kViolet{150, 90, 220};
const Rgb kGold{220, 180, 90};
const Rgb kCandle{255, 214, 120};

const tables::GaugeColours kGaugeColours{.ink = kInk,
                                         .frame = kPewter,
                                         .frameShade = {40, 44, 64},
                                         .lit = kSpectre,
                                         .litShade = {40, 120, 200},
                                         .unlit = {20, 22, 40},
                                         .ward = {190, 150, 250},
                                         .wardShade = {70, 40, 120},
                                         .wardSeam = {40, 20, 70}};

// Ghost mist, from deep night to a pale green glow and back: the palette
// cycle turns these, so the glow drifts through the mist.
const std::vector<Rgb> kMist = tables::CycleRamp({16, 24, 60}, {50, 110, 150}, {170, 255, 220}, 16);
constexpr int32_t kMistTicks = 6;
const tables::PoolFlow kMistFlow{.swell = 3,
                                 .swellPeriod = 13,
                                 .ripple = 1.5,
                                 .ripplePeriod = 5.1,
                                 .rippleRise = -0.25,
                                 .seaFlow = 0.4,
                                 .seaDrift = 0.05,
                                 .channelWidth = 4,
                                 .channelPeriod = 3,
                                 .channelFlow = -0.5};

// Sets up width and colour but draws nothing: the caller still has to stroke. The current path is
// left alone, so this can stand between a cairo_fill_preserve and the cairo_stroke that outlines
// the same shape.
void Ink(cairo_t* cr, double width = 1) {
  cairo_set_line_width(cr, width);
  paint::Colour(cr, kInk);
}

// Flagstones in moonlight, worn and uneven, split by a runner of carpet.
void Floor(cairo_t* cr) {
  // This paints the whole picture, so it has to come first; it stays visible as the dark joints
  // between the slabs.
  paint::VerticalGradient(cr, 0, {30, 30, 60}, kHeight, {10, 10, 24});
  cairo_paint(cr);
  // A fixed seed keeps the slabs' tones the same from build to build, as long as the order of the
  // draws below does not change.
  Random random(41);
  const double h = 22;
  for (int row = 0; row * h < kHeight; ++row) {
    // Odd rows start half a slab to the left, so that the joints are staggered: row 0 has slabs at
    // 0, 36 and so on to 288, row 1 at -18, 18 and on to 306. Both run past the right edge at 320.
    const double shift = (row % 2) * 18;
    for (double x = -shift; x < 320; x += 36) {
      const Rgb tone = Mix(kStoneDark, kStone, random.Between(0.25, 0.6));
      // The slab is 34 by 20 inside a cell of 36 by 22, which leaves a joint of two pixels between
      // neighbours. The gradient after it spans the whole cell and serves as the fill's source.
      paint::RoundedRect(cr, x + 1, row * h + 1, 34, h - 2, 2);
      paint::LitGradient(cr, x, row * h, 36, h, Mix(tone, {160, 170, 210}, 0.2), Scale(tone, 0.55));
      cairo_fill(cr);
    }
  }
  // The runner down the middle of the hall.
  cairo_rectangle(cr, 120, 60, 57, kHeight - 160);
  paint::LitGradient(cr, 120, 0, 57, kHeight, {110, 30, 50}, {40, 8, 24});
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.5);
  paint::Colour(cr, kGold, 0.7);
  // The gold lines lie 4 pixels inside the carpet's edges at 120 and 177. They end at kHeight -
  // 100, which is where the carpet ends too: it starts at 60 and is kHeight - 160 high.
  for (const double x : {124.0, 173.0}) {
    cairo_move_to(cr, x, 60);
    cairo_line_to(cr, x, kHeight - 100);
    cairo_stroke(cr);
  }
  // Moonlight falls in from the tall windows on the left.
  for (int beam = 0; beam < 3; ++beam) {
    // The beams start at 120, 270 and 420 on the left edge and widen from 40 to 70 pixels by x =
    // 300. At 150 apart they never overlap, so the faint light does not add up into brighter
    // patches.
    const double y = 120 + beam * 150;
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, 0, y + 40);
    cairo_line_to(cr, 300, y + 190);
    cairo_line_to(cr, 300, y + 120);
    cairo_close_path(cr);
    paint::Colour(cr, kMoon, 0.09);
    cairo_fill(cr);
  }
}

// A portrait in a gilt frame round the eyes at `eyes` (field coordinates).
void Portrait(cairo_t* cr, Point eyes, Random& random) {
  // The eye pictures made in Pictures have their eyes at x 7 and 15, centred on 11. Setting the
  // frame 5 to the left puts that centre at 16, the middle of the 32 pixel frame and of the face.
  // The offset of 26 measures from the frame's top to the bottom edge of the eye picture, so both
  // offsets must move with the face.
  const double x = eyes.x - 5;
  const double y = kWhole.Y(eyes.y) - 26;
  paint::DropShadow(cr, x, y, 32, 42, 2, 3, 0.5);
  paint::RoundedRect(cr, x, y, 32, 42, 2);
  paint::LitGradient(cr, x, y, 32, 42, {255, 220, 130}, {110, 70, 20});
  cairo_fill(cr);
  cairo_rectangle(cr, x + 4, y + 4, 24, 34);
  paint::LitGradient(cr, x, y, 32, 42, {50, 40, 60}, {14, 10, 20});
  cairo_fill(cr);
  // A pale face and dark shoulders; the eyes are the watching part.
  cairo_arc(cr, x + 16, y + 20, 9, 0, 2 * M_PI);
  paint::RadialGradient(cr, x + 13, y + 17, 11, Mix({210, 200, 190}, kMoon, random.Between(0, 0.4)), {80, 70, 80});
  cairo_fill(cr);
  cairo_move_to(cr, x + 4, y + 38);
  cairo_curve_to(cr, x + 6, y + 28, x + 26, y + 28, x + 28, y + 38);
  cairo_close_path(cr);
  paint::Colour(cr, {30, 20, 40});
  cairo_fill(cr);
}

// A tall gothic window in the wall above the hall, the moon behind it.
void MoonWindow(cairo_t* cr, double cx, double top) {
  // The path is kept through the fill so that the same arch can be outlined; the second curve
  // mirrors the first about cx.
  cairo_move_to(cr, cx - 22, top + 70);
  cairo_line_to(cr, cx - 22, top + 24);
  cairo_curve_to(cr, cx - 22, top + 8, cx, top, cx, top);
  cairo_curve_to(cr, cx, top, cx + 22, top + 8, cx + 22, top + 24);
  cairo_line_to(cr, cx + 22, top + 70);
  cairo_close_path(cr);
  paint::VerticalGradient(cr, top, {40, 50, 110}, top + 70, {10, 14, 40});
  cairo_fill_preserve(cr);
  Ink(cr, 2);
  cairo_stroke(cr);
  paint::Glow(cr, cx + 6, top + 26, 16, kMoon, 0.5);
  cairo_arc(cr, cx + 6, top + 26, 9, 0, 2 * M_PI);
  paint::RadialGradient(cr, cx + 3, top + 23, 11, {255, 255, 255}, {170, 180, 210});
  cairo_fill(cr);
  // The bars come after the moon so that they pass in front of it. The disc spans cx - 3 to cx +
  // 15, so the upright at cx cuts across it, while the crossbar at top + 40 runs just below its
  // lower edge at top + 35.
  cairo_set_line_width(cr, 2);
  paint::Colour(cr, kStoneDark);
  cairo_move_to(cr, cx, top + 2);
  cairo_line_to(cr, cx, top + 70);
  cairo_move_to(cr, cx - 22, top + 40);
  cairo_line_to(cr, cx + 22, top + 40);
  cairo_stroke(cr);
}

// Paints back to front on one canvas, each layer covering what lies under it: floor, windows,
// portraits, the bell's beam, then the arena's own parts. The moving eyes and the bell are not
// painted here; they have pictures of their own, and the layout's points keep them in line with
// this background.
Bitmap FieldPicture(StageWriter& stage, const Layout& l) {
  Art art(320, kHeight);
  cairo_t* cr = art.Cr();
  Floor(cr);
  MoonWindow(cr, 60, 40);
  MoonWindow(cr, 236, 40);
  const tables::Arena& a = l.arena;
  Random random(7);
  // One generator is shared by the portraits, so each face draws its own pallor; reordering the
  // eyes in the layout reassigns them.
  for (const Point at : a.eyes) Portrait(cr, at, random);
  // The bell's beam.
  cairo_rectangle(cr, l.bellAt.x - 4, kWhole.Y(l.bellAt.y + ghost::kBellSize.y) - 3, ghost::kBellSize.x + 8, 4);
  paint::LitGradient(cr, l.bellAt.x - 4, 0, ghost::kBellSize.x + 8, 4, kOak, Scale(kOak, 0.4));
  cairo_fill(cr);
  tables::PaintArenaFloor(cr, a, {8, 8, 20}, kMoon, 0.3);
  // The mist last: under the flippers, the well the ghost rises from, the
  // gem's pool and the wisp between them.
  tables::PaintArena(cr, stage.Palette(), a, {kOak, kPewter, kStone, {70, 40, 100}, kPewter, kInk}, {12, 10, 22},
                     kMistFlow);
  return stage.Opaque(art);
}

// A lantern of ghost fire: an iron cage round a cold green flame.
void Lantern(cairo_t* cr, double cx, double cy) {
  // The radius is the bumpers' own and the rest is measured from it. BuildGhost hands this
  // function to WedgePictures as the painter of the bumpers.
  const double r = tables::kArenaBumperRadius;
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  paint::RadialGradient(cr, cx - 4, cy - 4, r + 4, {110, 116, 140}, kStoneDark);
  cairo_fill_preserve(cr);
  Ink(cr);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r - 4, 0, 2 * M_PI);
  paint::RadialGradient(cr, cx - 1, cy - 2, r - 3, {230, 255, 240}, {20, 120, 100});
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.5);
  paint::Colour(cr, {30, 32, 44});
  // Four short bars at 45, 135, 225 and 315 degrees, reaching from the flame's edge at r - 4 out
  // to r - 1. Each begins with a move, so they stay separate lines, and the one stroke below draws
  // them together with the crossbar.
  for (int k = 0; k < 4; ++k) {
    const double a = k * M_PI / 2 + M_PI / 4;
    cairo_move_to(cr, cx + (r - 4) * std::cos(a), cy + (r - 4) * std::sin(a));
    cairo_line_to(cr, cx + (r - 1) * std::cos(a), cy + (r - 1) * std::sin(a));
  }
  cairo_move_to(cr, cx - r + 4, cy);
  cairo_line_to(cr, cx + r - 4, cy);
  cairo_stroke(cr);
}

// The ghost as it floats in one cel (kBody, drawn y down).
struct Pose {
  // The cels fill these fields by position, so their order matters: {0, 0.1, 0.3, 0.5} is a half
  // faded ghost, and {-1, 0, 0.3} leaves alpha at 1.
  double sway = 0.0;   // of the hem, -1 to 1
  double arms = 0.0;   // raised, 0 to 1
  double mouth = 0.3;  // open, 0 to 1
  double alpha = 1.0;  // how much of it is there
};

// Draws the ghost about the middle line x = 50, arms first so that the sheet covers their roots.
// Everything goes into a group, which is laid down once at the end with the pose's alpha.
void DrawGhost(cairo_t* cr, const Pose& p) {
  cairo_push_group(cr);
  paint::Glow(cr, 50, 38, 46, kSpectre, 0.35);
  // Arms, then the sheet: a round head over a wavy hem.
  for (const double side : {-1.0, 1.0}) {
    // Here `side` mirrors the arm about x = 50. Raising it lifts the hand most and the root not at
    // all: the tip goes from y 24 at arms 0 to y 6 at arms 1.
    cairo_move_to(cr, 50 + side * 20, 40);
    cairo_curve_to(cr, 50 + side * 34, 38 - 14 * p.arms, 50 + side * 42, 30 - 20 * p.arms, 50 + side * 46,
                   24 - 18 * p.arms);
    cairo_curve_to(cr, 50 + side * 40, 36 - 12 * p.arms, 50 + side * 32, 48, 50 + side * 20, 52);
    cairo_close_path(cr);
    paint::LitGradient(cr, 0, 0, 100, 76, kSpectre, kSpectreShade);
    cairo_fill_preserve(cr);
    Ink(cr);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, 22, 70);
  cairo_line_to(cr, 22, 34);
  cairo_curve_to(cr, 22, 10, 78, 10, 78, 34);
  cairo_line_to(cr, 78, 70);
  // Five folds of 11.2 pixels cover the 56 from x = 78 back to 22, so the last one ends under the
  // left side where the outline began.
  for (int k = 0; k < 5; ++k) {
    const double x0 = 78 - k * 11.2;
    // A larger dip makes a shallower fold. Sway moves odd and even folds opposite ways: at 1 the
    // dips are 8 and -1, at -1 they are 4 and 3, and so the hem ripples from cel to cel. The
    // deepest fold has its control points at y 77, but the curve itself reaches just 75.25, inside
    // the 76 rows.
    const double dip = (k % 2 ? 6 : 1) + 2 * p.sway * (k % 2 ? 1 : -1);
    cairo_curve_to(cr, x0 - 3, 76 - dip, x0 - 8, 76 - dip, x0 - 11.2, 70);
  }
  cairo_close_path(cr);
  paint::LitGradient(cr, 20, 8, 60, 68, {255, 255, 255}, kSpectreShade);
  cairo_fill_preserve(cr);
  Ink(cr);
  cairo_stroke(cr);
  // Hollow eyes and a mouth that opens to wail.
  for (const double side : {-1.0, 1.0}) {
    tables::EllipsePath(cr, 50 + side * 9, 32, 4.5, 6);
    paint::Colour(cr, {16, 20, 50});
    cairo_fill(cr);
    paint::Glow(cr, 50 + side * 9, 33, 2.5, kEcto, 0.8);
  }
  // The half axes grow with the mouth, the height much faster: about 4.6 by 4.1 at the resting
  // 0.3, 6 by 9 at a full wail.
  tables::EllipsePath(cr, 50, 48, 4 + 2 * p.mouth, 2 + 7 * p.mouth);
  paint::Colour(cr, {16, 20, 50});
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  // Alpha is applied to the finished group. Fading each part by itself would let the arms and
  // outlines show through the sheet.
  cairo_paint_with_alpha(cr, p.alpha);
}

Bitmap GhostCel(StageWriter& stage, const Pose& pose) {
  return stage.Shape(PictureOf(kBody.x, kBody.y, [&](cairo_t* cr) { DrawGhost(cr, pose); }));
}

// The ghost behind its ward: a ring of violet runes, `pulse` 0 to 1.
Bitmap WardCel(StageWriter& stage, double pulse) {
  return stage.Shape(PictureOf(kBody.x, kBody.y, [&](cairo_t* cr) {
    // The ghost is dimmed to 0.55 while the ring, drawn after it, keeps its full strength and so
    // stands out.
    DrawGhost(cr, {0, 0.2, 0.1, 0.55});
    tables::EllipsePath(cr, 50, 40, 46, 34);
    cairo_set_line_width(cr, 2 + 2 * pulse);
    paint::Colour(cr, Mix(kViolet, {240, 220, 255}, pulse));
    cairo_stroke(cr);
    for (int k = 0; k < 8; ++k) {
      // The runes sit 45 degrees apart on the ring's ellipse. At full pulse they have turned by
      // 0.4 radians, about half that gap, so the ring seems to turn as it brightens.
      const double a = k * M_PI / 4 + pulse * 0.4;
      paint::Glow(cr, 50 + 46 * std::cos(a), 40 + 34 * std::sin(a), 4 + 2 * pulse, {230, 200, 255}, 0.9);
    }
  }));
}

// The ghost passing away: rising into the moonlight as sparks.
Bitmap DeathCel(StageWriter& stage, int step) {
  return stage.Shape(PictureOf(kBody.x, kBody.y, [&](cairo_t* cr) {
    // The ghost thins by a fifth a step: 1 at step 0, 0.2 at step 4. At steps 5 and 6 it is gone
    // and the sparks are left alone.
    const double fade = std::max(0.0, 1.0 - step / 5.0);
    if (fade > 0) {
      cairo_save(cr);
      // The rise of 3 pixels a step is kept inside save and restore, because the sparks below add
      // their own rise of 5 a step.
      cairo_translate(cr, 0, -step * 3);
      DrawGhost(cr, {0, 1.0, 1.0, fade});
      cairo_restore(cr);
    }
    // Each step has its own seed, so the sparks scatter afresh in each cel. Their number grows
    // from 8 to 20 and they turn from spectral blue to green at step 4.
    Random random(60 + step);
    for (int k = 0; k < 8 + step * 2; ++k) {
      paint::Glow(cr, random.Between(15, 85), random.Between(10, 70) - step * 5, 3, step < 4 ? kSpectre : kEcto, 0.9);
    }
  }));
}

void DrawWisp(cairo_t* cr, double flicker) {
  // The flicker lowers the flame's tip, from y 1 to y 3 at most in the cels made here. The second
  // curve must end on the same point for the outline to close cleanly.
  cairo_move_to(cr, 8, 1 + flicker);
  cairo_curve_to(cr, 13, 6, 15, 11, 12, 15);
  cairo_curve_to(cr, 10, 18, 6, 18, 4, 15);
  cairo_curve_to(cr, 1, 11, 4, 6, 8, 1 + flicker);
  cairo_close_path(cr);
  paint::RadialGradient(cr, 8, 12, 9, {240, 255, 255}, {40, 140, 220});
  cairo_fill_preserve(cr);
  Ink(cr);
  cairo_stroke(cr);
  for (const double side : {-1.0, 1.0}) {
    cairo_arc(cr, 8 + side * 2, 12, 1.1, 0, 2 * M_PI);
    paint::Colour(cr, {10, 20, 60});
    cairo_fill(cr);
  }
}

void DrawSkull(cairo_t* cr, double grin) {
  paint::Glow(cr, 8, 9, 9, kEcto, 0.5);
  cairo_arc(cr, 8, 7, 6, 0, 2 * M_PI);
  // The jaw joins the skull's circle in one path. Both run the same way round, so under cairo's
  // default winding rule their overlap is filled as well.
  cairo_rectangle(cr, 4, 9, 8, 5 + grin);
  paint::RadialGradient(cr, 6, 5, 9, {250, 250, 230}, {130, 130, 110});
  cairo_fill(cr);
  // This arc runs over the top from about 153 to 387 degrees, leaving the bottom open so that no
  // line is drawn between skull and jaw.
  cairo_arc(cr, 8, 7, 6, M_PI * 0.85, M_PI * 2.15);
  Ink(cr);
  cairo_stroke(cr);
  for (const double side : {-1.0, 1.0}) {
    cairo_arc(cr, 8 + side * 2.5, 8, 1.6, 0, 2 * M_PI);
    paint::Colour(cr, {10, 30, 20});
    cairo_fill(cr);
    paint::Glow(cr, 8 + side * 2.5, 8, 1.2, kEcto, 0.9);
  }
  cairo_set_line_width(cr, 1);
  paint::Colour(cr, kInk);
  for (double x = 5; x <= 11; x += 2) {
    cairo_move_to(cr, x, 12);
    // The teeth end at 14 + grin, exactly the jaw's lower edge, which is 9 plus its height of 5 +
    // grin. Change the two together.
    cairo_line_to(cr, x, 14 + grin);
  }
  cairo_stroke(cr);
}

// Fills in the pictures BuildGhost has not made itself: the ghost, its spirits, the bell and the
// arena's remaining elements. The order of the cels in each list is the order of its animation.
void Pictures(StageWriter& stage, const Layout& l, ghost::Art& art) {
  art.idle = {GhostCel(stage, {-1, 0, 0.3}), GhostCel(stage, {0, 0.1, 0.3}), GhostCel(stage, {1, 0, 0.3})};
  art.wail = {GhostCel(stage, {0, 0.6, 0.7}), GhostCel(stage, {0.5, 1.0, 1.0})};
  for (const double alpha : {0.75, 0.5, 0.3, 0.12}) art.fade.push_back(GhostCel(stage, {0, 0.1, 0.3, alpha}));
  for (const double pulse : {0.0, 0.5, 1.0}) art.ward.push_back(WardCel(stage, pulse));
  for (int step = 0; step < 7; ++step) art.death.push_back(DeathCel(stage, step));
  const Point spirit = tables::kMinionSize;
  art.wisp.walk = tables::PicturesOf(stage, spirit, {0.0, 2.0, 1.0}, DrawWisp);
  art.skull.walk = tables::PicturesOf(stage, spirit, {0.0, 1.5, 0.0}, DrawSkull);
  art.wisp.appears = tables::PicturesOf(stage, spirit, {0, 1, 2}, [](cairo_t* cr, double k) {
    paint::Glow(cr, 8, 10, 3 + 3 * k, kSpectre, 0.5 + 0.2 * k);
  });
  art.wisp.bursts = tables::PicturesOf(stage, spirit, {0, 1, 2}, [](cairo_t* cr, double k) {
    Random random(80 + static_cast<int>(k));
    for (int e = 0; e < 6; ++e) {
      // Six sparks 60 degrees apart, each turned by up to 0.5 radians, less than the gap, so they
      // keep their order round the circle. Over the three cels they move out to 2, 5 and 8 pixels
      // while shrinking from 2.5 to 1.5.
      const double a = e * M_PI / 3 + random.Between(0, 0.5);
      const double d = 2 + 3 * k;
      paint::Glow(cr, 8 + d * std::cos(a), 9 + d * std::sin(a) - k * 2, 2.5 - 0.5 * k, kMoon, 0.9);
    }
  });
  // The skull takes over the wisp's pictures, so these two lines must stay below the ones that
  // make them.
  art.skull.appears = art.wisp.appears;
  art.skull.bursts = art.wisp.bursts;

  tables::ArenaArt& a = art.arena;
  const tables::Arena& arena = l.arena;
  a.gauge = tables::GaugePictures(stage, {tables::kBossGauge.Width(), tables::kBossGauge.Height()}, 6, kGaugeColours,
                                  a.gaugeShielded);
  tables::GemPictures(
      stage, tables::kSpecialSize, arena.specialOutline,
      {kInk, {170, 120, 255}, {240, 220, 255}, {50, 10, 100}, {240, 230, 255}, kViolet, {220, 200, 255}}, a.special,
      a.specialBreaks);
  tables::ChargerPictures(stage, arena, {kInk, {170, 170, 190}, {50, 50, 70}, {40, 70, 130}, kMoon, kMoon}, a);
  a.eye = tables::EyePictures(stage, [](cairo_t* cr, double look) {
    for (const double cx : {7.0, 15.0}) {
      tables::EllipsePath(cr, cx, 5, 3.4, 2.4);
      paint::RadialGradient(cr, cx - 1, 4, 4, {255, 255, 240}, {150, 150, 150});
      cairo_fill(cr);
      // At a look of 1 the pupil's edge is 3.2 from the eye's centre, just inside the white's 3.4.
      cairo_arc(cr, cx + look * 1.8, 5, 1.4, 0, 2 * M_PI);
      paint::Colour(cr, kInk);
      cairo_fill(cr);
    }
  });
  // The candelabra.
  const int cw = arena.counter.Width();
  const int ch = arena.counter.Height();
  a.counter = tables::CounterPictures(stage, arena, [&](cairo_t* cr, int lit) {
    cairo_rectangle(cr, 1, ch - 4, cw - 2, 3);
    paint::LitGradient(cr, 0, ch - 4, cw, 3, {255, 220, 130}, {110, 70, 20});
    cairo_fill(cr);
    for (int k = 0; k < 7; ++k) {
      // Seven candles stand at x = 5, 14 and so on to 59, which leaves equal margins of 5 when the
      // counter is 64 wide. The spacing is fixed and does not follow cw.
      const double x = 5 + k * 9;
      cairo_rectangle(cr, x - 1.5, ch - 10, 3, 6);
      paint::LitGradient(cr, x - 1.5, ch - 10, 3, 6, {250, 245, 230}, {150, 140, 120});
      cairo_fill(cr);
      // Candles light from the left: with `lit` at 0 none burns, and from 7 up they all do.
      if (k < lit) {
        paint::Glow(cr, x, ch - 12, 4, kCandle, 0.7);
        cairo_move_to(cr, x, ch - 16);
        cairo_curve_to(cr, x + 2, ch - 13, x + 1.5, ch - 11, x, ch - 11);
        cairo_curve_to(cr, x - 1.5, ch - 11, x - 2, ch - 13, x, ch - 16);
        paint::Colour(cr, {255, 250, 200});
        cairo_fill(cr);
      }
    }
  });
  const int bw = ghost::kBellSize.x;
  const int bh = ghost::kBellSize.y;
  art.bell = tables::PicturesOf(stage, {bw, bh}, {0.0, -0.35, 0.0, 0.35}, [&](cairo_t* cr, double swing) {
    // The origin moves to the top middle before the turn, so the bell swings about its hanging
    // point and not the picture's corner. What follows is drawn relative to that point; 0.35
    // radians is about 20 degrees to either side.
    cairo_translate(cr, bw / 2.0, 1);
    cairo_rotate(cr, swing);
    cairo_move_to(cr, -3, 1);
    cairo_curve_to(cr, -6, 4, -6, 12, -8, 16);
    cairo_line_to(cr, 8, 16);
    cairo_curve_to(cr, 6, 12, 6, 4, 3, 1);
    cairo_close_path(cr);
    paint::LitGradient(cr, -8, 0, 16, 16, {255, 220, 140}, {110, 70, 20});
    cairo_fill_preserve(cr);
    Ink(cr);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 17.5, 1.8, 0, 2 * M_PI);
    paint::Colour(cr, {90, 60, 20});
    cairo_fill(cr);
  });
  a.swirl = tables::SwirlPictures(stage, tables::kSwirlSize, {30, 10, 70}, kSpectre, 6);
}

const tables::KitColours kKit{.ink = kInk,
                              .flipper = {232, 236, 250},
                              .flipperShade = {120, 130, 160},
                              .rubber = {60, 30, 90},
                              .cap = kSpectre,
                              .capShade = {40, 80, 140},
                              .plungerHead = {170, 130, 240},
                              .plungerHeadShade = {50, 20, 90},
                              .sling = {200, 170, 250},
                              .slingShade = {90, 60, 150},
                              .charge = {210, 240, 255},
                              .panel = {30, 30, 52},
                              .popup = {40, 20, 70},
                              .label = {190, 210, 255},
                              .labelShade = {80, 100, 170}};

}  // namespace

// Makes the pictures and then puts the table together from them. Assemble needs `art` complete,
// and the palette is asked for after the last picture has been made.
void BuildGhost(StageWriter& stage) {
  const Layout& l = TheLayout();
  // The mist's colours must be in the palette before FieldPicture runs, since it passes this
  // palette on to the painter of the mist.
  stage.Palette().Cycle(kMist);
  ghost::Art art;
  tables::ArenaArt& a = art.arena;
  a.field = FieldPicture(stage, l);
  a.kit = tables::KitPictures(stage, l.arena.frame, kKit, kPewter);
  a.bumperWedges =
      tables::WedgePictures(stage, l.arena.bumperWedges, l.arena.bumperCentres, tables::kArenaWedges, Lantern);
  Pictures(stage, l, art);
  ghost::Assemble(stage, art, stage.FinalPalette());
  // The mist drifts as long as the stage.
  stage.Add(new Cycle256Color(new TranslucentView(Rect{0, 0, 1, 1}), kMistTicks, StagePalette::kCycleFirst,
                              -static_cast<int32_t>(kMist.size())),
            StageWriter::kBackground);
}

}  // namespace content

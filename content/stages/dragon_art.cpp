// The volcano's pictures: basalt columns split by glowing seams, a crater of
// flowing lava at the top where the crimson dragon sits, a lava sea under the
// flippers, and the dragon's brood and treasures, all lit from the top left.

#include <cmath>
#include <string>

#include "builder/art.h"
#include "builder/paint.h"
#include "builder/random.h"
#include "builder/stage_writer.h"
#include "kernel/cycle_256_color.h"
#include "kernel/views.h"
#include "stages/dragon.h"
#include "stages/stages.h"
#include "tables/arena_art.h"
#include "tables/table_art.h"

namespace content {

namespace {

using dragon::Layout;
using dragon::TheLayout;
using tables::FieldFrame;
using tables::PictureOf;

// Draws every picture of the volcano table and hands the set to dragon::Assemble. The layout
// counts y up from the bottom of the field while cairo counts it down, so layout points are turned
// over with kHeight on their way into a drawing. One routine draws the dragon from a Pose, and the
// resting, roaring, breathing, shell and death cels all go through it, which keeps them aligned.
// BuildDragon registers the lava colours first, then fills the Art, assembles the table and
// finally adds the cycle that turns those colours.
const int kHeight = tables::kArenaField.Height();
const Point kBody = tables::kBossSize;

const Rgb kInk{16, 8, 8};
const Rgb kBasalt{66, 56, 62};
const Rgb kBasaltDark{20, 16, 20};
const Rgb kIron{128, 116, 108};
const Rgb kBronze{200, 124, 60};
const Rgb kEmber{255, 120, 24};
const Rgb kHot{255, 226, 120};
const Rgb kCrimson{186, 34, 34};
const Rgb kCrimsonDark{66, 8, 16};
const Rgb kBelly{238, 182, 76};
const Rgb kHorn{240, 226, 196};
const Rgb kEyeGold{255, 236, 90};

const tables::GaugeColours kGaugeColours{.ink = kInk,
                                         .frame = kIron,
                                         .frameShade = {40, 34, 34},
                                         .lit = kHot,
                                         .litShade = {200, 30, 10},
                                         .unlit = {30, 20, 20},
                                         .ward = {150, 140, 150},
                                         .wardShade = {60, 56, 64},
                                         .wardSeam = {40, 36, 40}};

// Lava, dark to white-hot and back: the palette cycle turns these, so the
// bands of heat run along the flow.
const std::vector<Rgb> kLava = tables::CycleRamp({96, 12, 4}, {236, 84, 10}, {255, 226, 120}, 16);
constexpr int32_t kLavaTicks = 5;
const tables::PoolFlow kLavaFlow{.swell = 2.5,
                                 .swellPeriod = 11,
                                 .ripple = 1.5,
                                 .ripplePeriod = 4.3,
                                 .rippleRise = 1 / 3.0,
                                 .seaFlow = 0.6,
                                 .seaDrift = 0,
                                 .channelWidth = 5,
                                 .channelPeriod = 4,
                                 .channelFlow = 0.5};

// Sets the pen and leaves the stroking to the caller, so the path must still be there: the fills
// before it use cairo_fill_preserve. Width and colour stay set afterwards.
void Ink(cairo_t* cr, double width = 1) {
  cairo_set_line_width(cr, width);
  paint::Colour(cr, kInk);
}

void Ground(cairo_t* cr) {
  paint::VerticalGradient(cr, 0, {92, 26, 18}, kHeight, {18, 12, 16});
  cairo_paint(cr);
  // Basalt columns seen from above: rows of worn hexagons, seams between.
  Random random(23);
  // The hexagons stand on a corner: with a radius of 15 they are about 26 wide, rows lie 1.5 * 15
  // = 22.5 apart and odd rows shift by half a width, which makes a honeycomb.
  const double r = 15;
  const double w = r * std::sqrt(3.0);
  for (int row = 0; row * r * 1.5 < kHeight + r; ++row) {
    // Starting one column early and running past the right edge leaves no bare strip where the
    // rows are shifted.
    for (int col = -1; col * w < 320 + w; ++col) {
      const double cx = col * w + (row % 2) * w / 2;
      const double cy = row * r * 1.5;
      cairo_new_path(cr);
      for (int k = 0; k < 6; ++k) {
        const double a = (30 + 60 * k) * M_PI / 180;
        // Each hexagon is drawn 1.5 short of its full radius, so a seam about 2.6 pixels wide
        // shows the gradient beneath.
        cairo_line_to(cr, cx + (r - 1.5) * std::cos(a), cy + (r - 1.5) * std::sin(a));
      }
      cairo_close_path(cr);
      // The warmth is full at the top and fades to nothing at 1 / 1.6 of the height, about five
      // eighths of the way down.
      const double heat = std::max(0.0, 1.0 - cy / kHeight * 1.6);
      // One random number is drawn for each hexagon, and the embers below draw from the same
      // generator, so changing the grid also moves the embers.
      const Rgb tone = Mix(Mix(kBasaltDark, kBasalt, random.Between(0.3, 0.8)), {110, 40, 30}, heat * 0.5);
      paint::LitGradient(cr, cx - r, cy - r, 2 * r, 2 * r, Mix(tone, {170, 150, 150}, 0.18), Scale(tone, 0.6));
      cairo_fill(cr);
    }
  }
  // Embers glowing in a few seams.
  for (int i = 0; i < 40; ++i) {
    const double x = random.Between(14, 284);
    const double y = random.Between(60, kHeight - 60);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + random.Between(-9, 9), y + random.Between(4, 12));
    cairo_set_line_width(cr, 1);
    paint::Colour(cr, kEmber, 0.55);
    cairo_stroke(cr);
  }
}

// A flame-shaped insert on the floor pointing along `degrees`.
void FlameArrow(cairo_t* cr, double x, double y, double degrees) {
  cairo_save(cr);
  // The position is given in the layout's coordinates, y up, and is turned over here.
  cairo_translate(cr, x, kHeight - y);
  // Cairo turns clockwise on a y-down sheet, hence the minus: 90 degrees takes the tip from (11,
  // 0) to (0, -11), pointing up the field.
  cairo_rotate(cr, -degrees * M_PI / 180);
  cairo_move_to(cr, 11, 0);
  cairo_curve_to(cr, 4, -3, -2, -8, -7, -6);
  cairo_curve_to(cr, -3, -3, -3, 3, -7, 6);
  cairo_curve_to(cr, -2, 8, 4, 3, 11, 0);
  cairo_close_path(cr);
  paint::LitGradient(cr, -7, -6, 18, 12, kHot, kEmber);
  cairo_fill_preserve(cr);
  Ink(cr);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Paints from the back forwards: rock, heat, eye sockets, floor markings, and the lava with the
// arena's structures at the end. Whatever comes later covers what came before, so the order of the
// calls matters.
Bitmap FieldPicture(StageWriter& stage, const Layout& l) {
  Art art(320, kHeight);
  cairo_t* cr = art.Cr();
  Ground(cr);
  // Heat over the crater and the sea.
  paint::Glow(cr, 148, kHeight - 408, 130, {255, 110, 30}, 0.45);
  paint::Glow(cr, 148, kHeight - 30, 150, {255, 90, 20}, 0.35);
  // Sockets in the rock for the eyes.
  const tables::Arena& a = l.arena;
  for (const Point at : a.eyes) {
    cairo_save(cr);
    // An eye's point is its lower left corner, so half its size is added along both axes, the
    // second one subtracted here because y is turned over.
    cairo_translate(cr, at.x + tables::kEyeSize.x / 2.0, kHeight - at.y - tables::kEyeSize.y / 2.0);
    cairo_scale(cr, 1.0, 0.55);
    cairo_arc(cr, 0, 0, tables::kEyeSize.x / 2.0 + 4, 0, 2 * M_PI);
    // Restoring before the fill keeps the flattened path and drops the scaling.
    cairo_restore(cr);
    paint::Colour(cr, {6, 2, 4});
    cairo_fill(cr);
  }
  tables::PaintArenaFloor(cr, a, {10, 6, 6}, kEmber, 0.35);
  // The outer two arrows lean 20 degrees outwards, while the middle pair points straight up.
  FlameArrow(cr, 48, 270, 110);
  FlameArrow(cr, 148, 206, 90);
  FlameArrow(cr, 148, 234, 90);
  FlameArrow(cr, 250, 270, 70);
  // Lava last: the sea under the flippers, the crater behind the dragon, the
  // pool of the heart stone and the channel between them.
  tables::PaintArena(cr, stage.Palette(), a, {kBasalt, kBronze, kBasalt, {90, 30, 24}, kBronze, kInk}, {24, 16, 16},
                     kLavaFlow);
  return stage.Opaque(art);
}

// A bumper of lava rock: a dark crust round a glowing core.
void Bumper(cairo_t* cr, double cx, double cy) {
  // Draws the bumper round a given centre, since WedgePictures receives this function and calls it
  // for its own pictures.
  const double r = tables::kArenaBumperRadius;
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  paint::RadialGradient(cr, cx - 4, cy - 4, r + 4, {120, 100, 100}, kBasaltDark);
  cairo_fill_preserve(cr);
  Ink(cr);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r - 5, 0, 2 * M_PI);
  // The core is 5 pixels smaller than the crust, which leaves a dark ring for the cracks to cross.
  paint::RadialGradient(cr, cx - 2, cy - 2, r - 4, kHot, {200, 40, 10});
  cairo_fill(cr);
  // Cracks in the crust.
  cairo_set_line_width(cr, 1);
  paint::Colour(cr, kEmber, 0.9);
  // Five cracks, 72 degrees apart, start at the core and stop one pixel inside the rim. The outer
  // end is turned by a further 0.15 radians so that they slant.
  for (int k = 0; k < 5; ++k) {
    const double a = k * 2 * M_PI / 5 + 0.3;
    cairo_move_to(cr, cx + (r - 5) * std::cos(a), cy + (r - 5) * std::sin(a));
    cairo_line_to(cr, cx + (r - 1) * std::cos(a + 0.15), cy + (r - 1) * std::sin(a + 0.15));
    cairo_stroke(cr);
  }
}

// The dragon as it stands in one cel (kBody, drawn y down).
struct Pose {
  // The cels below give these values by position, as in {0.5, 0.6, 0.3, 0.4}, so a new or moved
  // field would change their meaning. Values left out take the defaults.
  double wings = 0.0;  // how far the wing tips are raised, 0 to 1
  double rear = 0.0;   // the head drawn back and up
  double jaw = 0.0;    // how far the jaws are open
  double fire = 0.0;   // fire in the throat
  Rgb eyes = kEyeGold;
};

// Draws either wing from one set of numbers mirrored about x 50, with side -1 for the left and 1
// for the right. Lift raises the tip by up to 5 pixels, the first finger by 4 and the second by 2,
// so the wing opens like a fan.
void Wing(cairo_t* cr, double side, double lift) {
  const double sx = 50 + side * 12;
  const double sy = 30;
  const double tipX = 50 + side * 49;
  const double tipY = 6 - 5 * lift;
  // The finger ends are cut to whole pixels: at a lift of 0.6 the first is at 34 - 2.4 = 31.6,
  // which becomes 31.
  const Point fingers[] = {{int(50 + side * 46), int(34 - 4 * lift)}, {int(50 + side * 36), int(44 - 2 * lift)}};
  cairo_new_path(cr);
  cairo_move_to(cr, sx, sy);
  cairo_line_to(cr, tipX, tipY);
  cairo_curve_to(cr, tipX - side * 2, tipY + 12, fingers[0].x + side * 2, fingers[0].y - 8, fingers[0].x, fingers[0].y);
  cairo_curve_to(cr, fingers[0].x - side * 3, fingers[0].y - 2, fingers[1].x + side * 2, fingers[1].y - 6, fingers[1].x,
                 fingers[1].y);
  cairo_curve_to(cr, fingers[1].x - side * 4, fingers[1].y - 4, sx + side * 2, sy + 14, sx, sy + 12);
  cairo_close_path(cr);
  // The comparison counts as 1 or 0, so the light's box starts at 0 for the left wing and at 50
  // for the right.
  paint::LitGradient(cr, 50 - 50 * (side < 0), 0, 50, 46, {150, 36, 40}, {54, 6, 14});
  cairo_fill_preserve(cr);
  Ink(cr);
  cairo_stroke(cr);
  // The bones of the wing.
  cairo_set_line_width(cr, 1.5);
  paint::Colour(cr, {226, 120, 90});
  cairo_move_to(cr, sx, sy);
  cairo_line_to(cr, tipX, tipY);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1);
  paint::Colour(cr, {200, 90, 70}, 0.8);
  for (const Point finger : fingers) {
    // The fingers branch off 55 hundredths of the way along the main bone.
    cairo_move_to(cr, sx + (tipX - sx) * 0.55, sy + (tipY - sy) * 0.55);
    cairo_line_to(cr, finger.x, finger.y);
    cairo_stroke(cr);
  }
}

// Builds the figure from fixed numbers round the centre line x 50. The pose reaches it in three
// places: the wings take their lift, the whole head hangs from hy, and the lower jaw hangs from
// the head. The round line caps set here stay on the context afterwards.
void DrawDragon(cairo_t* cr, const Pose& p) {
  // The tail curls behind, then the wings, the body, the arms, the head.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 56, 24);
  cairo_curve_to(cr, 66, 8, 82, 14, 80, 4);
  cairo_set_line_width(cr, 6);
  paint::Colour(cr, kInk);
  // The same path is stroked twice, wide in ink and then narrower in colour, which leaves an
  // outline of one pixel. The arms and horns are done the same way.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 4);
  paint::Colour(cr, kCrimson);
  cairo_stroke(cr);
  Wing(cr, -1, p.wings);
  Wing(cr, 1, p.wings);
  tables::EllipsePath(cr, 50, 40, 18, 21);
  paint::RadialGradient(cr, 44, 32, 26, {236, 80, 60}, kCrimsonDark);
  cairo_fill_preserve(cr);
  Ink(cr);
  cairo_stroke(cr);
  // Belly plates.
  tables::EllipsePath(cr, 50, 44, 9, 14);
  paint::LitGradient(cr, 41, 30, 18, 28, {255, 226, 140}, {170, 100, 30});
  cairo_fill(cr);
  cairo_set_line_width(cr, 1);
  paint::Colour(cr, {140, 80, 20});
  for (int k = 0; k < 5; ++k) {
    const double y = 34 + k * 5;
    // Half the width of the belly's ellipse at this height, so the lines end on its edge: 9 at y
    // 44 and about 6.3 at y 34. The lower bound of zero keeps the root valid if a line is placed
    // beyond the ellipse.
    const double half = 9 * std::sqrt(std::max(0.0, 1 - std::pow((y - 44) / 14, 2)));
    cairo_move_to(cr, 50 - half, y);
    cairo_line_to(cr, 50 + half, y);
    cairo_stroke(cr);
  }
  // Arms with claws.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 50 + side * 14, 46);
    cairo_curve_to(cr, 50 + side * 22, 52, 50 + side * 22, 58, 50 + side * 18, 62);
    cairo_set_line_width(cr, 5);
    paint::Colour(cr, kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3);
    paint::Colour(cr, {160, 30, 30});
    cairo_stroke(cr);
    for (int c = -1; c <= 1; ++c) {
      // The three claws start 2 pixels apart and end 2.5 apart, so they splay slightly.
      cairo_move_to(cr, 50 + side * 18 + c * 2, 62);
      cairo_line_to(cr, 50 + side * 18 + c * 2.5, 65);
      cairo_set_line_width(cr, 1);
      paint::Colour(cr, kHorn);
      cairo_stroke(cr);
    }
  }
  // The head, looking down at the player, drawn back when it rears.
  const double hy = 58 - 8 * p.rear;
  // The horns are measured from hy so that they move with the head, and come before it so that the
  // skull covers their roots.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 50 + side * 6, hy - 8);
    cairo_curve_to(cr, 50 + side * 12, hy - 14, 50 + side * 16, hy - 18, 50 + side * 15, hy - 24);
    cairo_set_line_width(cr, 3);
    paint::Colour(cr, kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.6);
    paint::Colour(cr, kHorn);
    cairo_stroke(cr);
  }
  // Fully open, the jaw drops 5 pixels. With the head forward the chin then ends at 58 + 12 + 5 =
  // 75.
  const double jaw = 5 * p.jaw;
  cairo_move_to(cr, 40, hy - 6);
  cairo_curve_to(cr, 40, hy - 12, 60, hy - 12, 60, hy - 6);
  cairo_line_to(cr, 57, hy + 8);
  cairo_line_to(cr, 43, hy + 8);
  cairo_close_path(cr);
  paint::RadialGradient(cr, 46, hy - 6, 16, {236, 70, 56}, {110, 14, 20});
  cairo_fill_preserve(cr);
  Ink(cr);
  cairo_stroke(cr);
  // The lower jaw, and the throat's fire behind it.
  if (p.jaw > 0) {
    cairo_move_to(cr, 43, hy + 8);
    cairo_line_to(cr, 57, hy + 8);
    cairo_line_to(cr, 55, hy + 8 + jaw);
    cairo_line_to(cr, 45, hy + 8 + jaw);
    cairo_close_path(cr);
    // The gap between the jaws goes from nearly black without fire to kHot at full fire.
    paint::Colour(cr, Mix({30, 0, 0}, kHot, p.fire));
    cairo_fill(cr);
  }
  // This part is drawn in every pose; with the jaws shut it sits against the head as a chin.
  cairo_move_to(cr, 44, hy + 8 + jaw);
  cairo_line_to(cr, 56, hy + 8 + jaw);
  cairo_line_to(cr, 54, hy + 12 + jaw);
  cairo_line_to(cr, 46, hy + 12 + jaw);
  cairo_close_path(cr);
  paint::Colour(cr, {150, 26, 26});
  cairo_fill_preserve(cr);
  Ink(cr);
  cairo_stroke(cr);
  // The glow comes after both jaws so that the light spills over them, and it grows and brightens
  // with the fire.
  if (p.fire > 0) paint::Glow(cr, 50, hy + 10, 8 + 6 * p.fire, kHot, 0.8 * p.fire);
  // Eyes: slits of light.
  for (const double side : {-1.0, 1.0}) {
    cairo_save(cr);
    cairo_translate(cr, 50 + side * 5.5, hy - 3);
    // The sign of the turn follows the side, so the two eyes mirror each other.
    cairo_rotate(cr, side * 0.35);
    cairo_scale(cr, 2.6, 1.3);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    paint::Colour(cr, p.eyes);
    cairo_fill(cr);
    paint::Glow(cr, 50 + side * 5.5, hy - 3, 4, p.eyes, 0.5);
  }
}

Bitmap DragonCel(StageWriter& stage, const Pose& pose) {
  return stage.Shape(PictureOf(kBody.x, kBody.y, [&](cairo_t* cr) { DrawDragon(cr, pose); }));
}

// The rock shell closing over the dragon: `t` from 0 (open) to 1 (shut).
Bitmap ShellCel(StageWriter& stage, double t) {
  return stage.Shape(PictureOf(kBody.x, kBody.y, [&](cairo_t* cr) {
    // The dragon is drawn whole under the stone, slightly reared and with dimmer eyes, and shows
    // wherever the plates leave a gap.
    DrawDragon(cr, {0.2, 0.6, 0, 0, {255, 140, 60}});
    const double w = kBody.x;
    const double h = kBody.y;
    // Plates rise from the lava, two from each side and one from below.
    Random random(5);
    for (int k = 0; k < 5; ++k) {
      // The five plates fan out at 18, 54, 90, 126 and 162 degrees, from the left round to the
      // right, with the third in the middle.
      const double a = M_PI * (0.1 + 0.2 * k);
      // As t grows the plates close in sideways, from 1.25 times their final spread to 1, while
      // they climb. Shut, the middle one is centred at 0.48 of the height.
      const double cx = w / 2 - std::cos(a) * w * 0.42 * (1.25 - 0.25 * t);
      const double cy = h - std::sin(a) * h * 0.52 * t;
      const double r = 18 + 4 * (k % 2);
      cairo_new_path(cr);
      for (int c = 0; c < 7; ++c) {
        const double b = c * 2 * M_PI / 7;
        // The generator starts from the same seed in each cel and is used equally often whatever t
        // is, so every plate keeps its ragged outline from one cel to the next.
        const double rr = r * random.Between(0.8, 1.1);
        cairo_line_to(cr, cx + rr * std::cos(b), cy + rr * 0.9 * std::sin(b) + (1 - t) * 30);
      }
      cairo_close_path(cr);
      paint::LitGradient(cr, cx - r, cy - r, 2 * r, 2 * r, {120, 104, 104}, kBasaltDark);
      cairo_fill_preserve(cr);
      Ink(cr);
      cairo_stroke(cr);
      // A seam of lava glowing through each plate.
      cairo_move_to(cr, cx - r * 0.5, cy + (1 - t) * 30);
      cairo_line_to(cr, cx + r * 0.1, cy - r * 0.3 + (1 - t) * 30);
      cairo_line_to(cr, cx + r * 0.5, cy + r * 0.1 + (1 - t) * 30);
      cairo_set_line_width(cr, 1.2);
      paint::Colour(cr, kEmber);
      cairo_stroke(cr);
    }
  }));
}

// The beaten dragon: white-hot, then falling apart into smoke.
Bitmap DeathCel(StageWriter& stage, int step) {
  return stage.Shape(PictureOf(kBody.x, kBody.y, [&](cairo_t* cr) {
    // The figure fades by a fifth at each step and is gone at step 5, so later steps show smoke
    // alone.
    const double fade = std::max(0.0, 1.0 - step / 5.0);
    if (fade > 0) {
      // Drawing into a group lets the dragon fade as one picture; fading each part by itself would
      // let the overlapping ones show through one another.
      cairo_push_group(cr);
      DrawDragon(cr, {0.1 * step, 0.8, 1.0, 1.0, kHot});
      paint::Glow(cr, 50, 40, 40, kHot, std::min(1.0, 0.25 * step));
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, fade);
    }
    Random random(40 + step);
    // The puffs grow in number, from 6 at step 0 to 18 at step 6, and shift up 4 pixels a step.
    // Each step has its own seed, so they are scattered anew.
    for (int k = 0; k < 6 + step * 2; ++k) {
      const double x = random.Between(10, 90);
      const double y = random.Between(10, 70) - step * 4;
      // Embers turn to grey smoke from step 4. The strength falls by 0.1 a step and is 0.3 at step
      // 6; it would reach zero at step 9, which limits how long this can run.
      paint::Glow(cr, x, y, 5 + step, step < 4 ? kEmber : Rgb{90, 80, 80}, 0.9 - 0.1 * step);
    }
  }));
}

std::vector<Bitmap> FlamePictures(StageWriter& stage) {
  std::vector<Bitmap> frames;
  // The burst swells to full size in the third frame and then shrinks.
  const double sizes[] = {0.35, 0.7, 1.0, 0.9, 0.6};
  for (int k = 0; k < 5; ++k) {
    frames.push_back(stage.Shape(PictureOf(24, 30, [&](cairo_t* cr) {
      const double s = sizes[k];
      Random random(70 + k);
      for (int puff = 0; puff < 9; ++puff) {
        // The puffs run down from the jaws and widen on the way: at full size the last is centred
        // at 2 + 8 * 3.2 = 27.6 on a sheet 30 high.
        const double y = 2 + puff * 3.2 * s;
        const double x = 12 + random.Between(-3, 3) * s;
        const double r = (3 + puff * 0.9) * s;
        paint::Glow(cr, x, y, r + 2, k < 4 ? kEmber : Rgb{120, 60, 40}, 0.9);
        // The last frame leaves out the hot core and keeps just a brown haze.
        if (k < 4) paint::Glow(cr, x, y, r, kHot, 0.8);
      }
    })));
  }
  return frames;
}

// The shift for the hop is not undone here, so the caller has to supply a context of its own or
// wrap the call in a group. The horn tips are at y 1, which leaves room for a hop of one pixel.
void DrawImp(cairo_t* cr, double hop, bool blink) {
  cairo_translate(cr, 0, -hop);
  // Wings, body, horns, eyes.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 8 + side * 4, 8);
    cairo_line_to(cr, 8 + side * 8, 3);
    cairo_line_to(cr, 8 + side * 7, 10);
    cairo_close_path(cr);
    paint::Colour(cr, {110, 20, 20});
    cairo_fill(cr);
  }
  cairo_arc(cr, 8, 10, 6, 0, 2 * M_PI);
  paint::RadialGradient(cr, 6, 8, 8, {255, 150, 60}, {170, 30, 10});
  cairo_fill_preserve(cr);
  Ink(cr);
  cairo_stroke(cr);
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 8 + side * 3, 5);
    cairo_line_to(cr, 8 + side * 5, 1);
    cairo_set_line_width(cr, 1.4);
    paint::Colour(cr, kHorn);
    cairo_stroke(cr);
    if (!blink) {
      cairo_arc(cr, 8 + side * 2.2, 9, 1.2, 0, 2 * M_PI);
      paint::Colour(cr, {255, 250, 160});
      cairo_fill(cr);
    }
  }
  // Feet.
  cairo_move_to(cr, 5, 15);
  cairo_line_to(cr, 5, 17);
  cairo_move_to(cr, 11, 15);
  cairo_line_to(cr, 11, 17);
  Ink(cr, 1.5);
  cairo_stroke(cr);
}

// Fills in everything except the field, the kit and the bumper wedges, which BuildDragon sets
// itself. The order of the cels within each list is the order in which dragon.cpp plays them.
void Pictures(StageWriter& stage, const Layout& l, dragon::Art& art) {
  art.idle = {DragonCel(stage, {0.0, 0, 0, 0}), DragonCel(stage, {0.6, 0, 0, 0})};
  art.roar = {DragonCel(stage, {0.8, 0.5, 0.5, 0.2}), DragonCel(stage, {1.0, 1.0, 1.0, 0.4}),
              DragonCel(stage, {0.8, 0.8, 0.8, 0.3}), DragonCel(stage, {0.4, 0.2, 0.2, 0.0})};
  // Dragon in dragon.cpp picks these by index, the first two for inhaling and the third for the
  // breath itself, so the list needs at least three cels in this order.
  art.breath = {DragonCel(stage, {0.5, 0.6, 0.3, 0.4}), DragonCel(stage, {0.7, 0.3, 0.7, 0.8}),
                DragonCel(stage, {0.9, 0.0, 1.0, 1.0})};
  // The list starts at 0.25 because the open state is already covered by the resting cel, to which
  // the reversed run returns.
  for (const double t : {0.25, 0.5, 0.75, 1.0}) art.shell.push_back(ShellCel(stage, t));
  for (int step = 0; step < 7; ++step) art.death.push_back(DeathCel(stage, step));
  art.flame = FlamePictures(stage);
  const Point imp = tables::kMinionSize;
  // The numbers choose the pose: 0 stands, 1 hops by a pixel and 2 blinks.
  art.imp.walk = tables::PicturesOf(stage, imp, {0, 1, 2},
                                    [](cairo_t* cr, double pose) { DrawImp(cr, pose == 1 ? 1 : 0, pose == 2); });
  art.imp.appears = tables::PicturesOf(stage, imp, {0, 1, 2}, [](cairo_t* cr, double k) {
    paint::Glow(cr, 8, 10, 3 + 3 * k, kEmber, 0.9);
    // In the last frame the imp itself shows through at 0.7 strength, eyes still shut, over the
    // widest glow.
    if (k == 2) {
      cairo_push_group(cr);
      DrawImp(cr, 0, true);
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, 0.7);
    }
  });
  art.imp.bursts = tables::PicturesOf(stage, imp, {0, 1, 2}, [](cairo_t* cr, double k) {
    Random random(90 + static_cast<int>(k));
    for (int e = 0; e < 7; ++e) {
      const double a = e * 2 * M_PI / 7 + random.Between(0, 0.5);
      // The seven sparks fly outwards, 2, 5 and then 8 pixels from the middle, and shrink as they
      // go.
      const double d = 2 + 3 * k;
      paint::Glow(cr, 8 + d * std::cos(a), 9 + d * std::sin(a), 3 - 0.5 * k, k < 2 ? kHot : kEmber, 0.9);
    }
  });

  tables::ArenaArt& a = art.arena;
  const tables::Arena& arena = l.arena;
  // The six matches the six phases with hit points in DragonPhases, its two shields not counted,
  // so the two have to change together.
  a.gauge = tables::GaugePictures(stage, {tables::kBossGauge.Width(), tables::kBossGauge.Height()}, 6, kGaugeColours,
                                  a.gaugeShielded);
  tables::GemPictures(stage, tables::kSpecialSize, arena.specialOutline,
                      {kInk, {255, 120, 110}, kHot, {120, 0, 20}, {255, 220, 200}, kEmber, {255, 110, 100}}, a.special,
                      a.specialBreaks);
  tables::ChargerPictures(stage, arena, {kInk, kIron, {34, 30, 30}, {80, 20, 10}, kHot, kEmber}, a);
  a.eye = tables::EyePictures(stage, [](cairo_t* cr, double look) {
    for (const double cx : {5.5, 16.5}) {
      tables::EllipsePath(cr, cx, 5, 5, 3.2);
      paint::RadialGradient(cr, cx, 5, 5, kHot, {220, 90, 10});
      cairo_fill(cr);
      // A look of 1 in either direction moves the slit 2.8 pixels, which puts its far edge at 3.7,
      // still inside the iris of 5.
      tables::EllipsePath(cr, cx + look * 2.8, 5, 0.9, 3);
      paint::Colour(cr, kInk);
      cairo_fill(cr);
    }
  });
  // The rune stone.
  const int rw = arena.counter.Width();
  const int rh = arena.counter.Height();
  // The runes light from left to right: with three lit, k 0 to 2 are hot and the other four stay
  // dark. The last one reaches x 62, which the stone's width has to allow for.
  a.counter = tables::CounterPictures(stage, arena, [&](cairo_t* cr, int lit) {
    paint::RoundedRect(cr, 0.5, 0.5, rw - 1, rh - 1, 3);
    paint::LitGradient(cr, 0, 0, rw, rh, {110, 96, 96}, {36, 30, 32});
    cairo_fill_preserve(cr);
    Ink(cr);
    cairo_stroke(cr);
    for (int k = 0; k < 7; ++k) {
      const double x = 5 + k * 9;
      const double y = rh / 2.0 - 3;
      cairo_move_to(cr, x, y);
      // Odd runes bend to the right and even ones to the left, so neighbours differ.
      cairo_line_to(cr, x + (k % 2 ? 3 : -1), y + 3);
      cairo_line_to(cr, x + 2, y + 6);
      cairo_move_to(cr, x - 1, y + 3);
      cairo_line_to(cr, x + 3, y + 2);
      cairo_set_line_width(cr, 1.3);
      paint::Colour(cr, k < lit ? kHot : Rgb{20, 14, 14});
      cairo_stroke(cr);
      if (k < lit) paint::Glow(cr, x + 1, y + 3, 4, kEmber, 0.5);
    }
  });
  a.swirl = tables::SwirlPictures(stage, tables::kSwirlSize, {90, 10, 0}, kHot, 6);
}

const tables::KitColours kKit{.ink = kInk,
                              .flipper = {238, 226, 214},
                              .flipperShade = {150, 120, 110},
                              .rubber = {40, 30, 30},
                              .cap = kHot,
                              .capShade = {150, 40, 10},
                              .plungerHead = kEmber,
                              .plungerHeadShade = {90, 20, 10},
                              .sling = {250, 170, 90},
                              .slingShade = {170, 60, 20},
                              .charge = {120, 255, 170},
                              .panel = {46, 34, 36},
                              .popup = {90, 20, 14},
                              .label = {255, 196, 80},
                              .labelShade = {200, 90, 20}};

}  // namespace

// The lava colours go into the palette before FieldPicture passes that palette on for painting.
// Assemble comes once every part of the Art is filled, since it places the pictures straight from
// it.
void BuildDragon(StageWriter& stage) {
  const Layout& l = TheLayout();
  stage.Palette().Cycle(kLava);
  dragon::Art art;
  tables::ArenaArt& a = art.arena;
  a.field = FieldPicture(stage, l);
  a.kit = tables::KitPictures(stage, l.arena.frame, kKit, kBronze);
  a.bumperWedges =
      tables::WedgePictures(stage, l.arena.bumperWedges, l.arena.bumperCentres, tables::kArenaWedges, Bumper);
  Pictures(stage, l, art);
  dragon::Assemble(stage, art);
  // The lava flows as long as the stage.
  stage.Add(new Cycle256Color(new TranslucentView(Rect{0, 0, 1, 1}), kLavaTicks, StagePalette::kCycleFirst,
                              -static_cast<int32_t>(kLava.size())),
            StageWriter::kBackground);
}

}  // namespace content

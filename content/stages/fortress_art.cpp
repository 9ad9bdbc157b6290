// The machine fortress's pictures: riveted steel decks under a gantry,
// energy conduits that pulse towards the reactor core, gear works that turn
// behind it, and the turrets that guard it, all lit from the top left.

#include <cmath>
#include <vector>

#include "builder/art.h"
#include "builder/paint.h"
#include "builder/stage_writer.h"
#include "kernel/cycle_256_color.h"
#include "kernel/views.h"
#include "stages/fortress.h"
#include "stages/stages.h"
#include "tables/boss_table.h"
#include "tables/table_art.h"

namespace content {

namespace {

using fortress::Layout;
using fortress::TheLayout;
using tables::FieldFrame;

// Pictures are painted with y running down from the top, while the layout's field coordinates run
// up from the foot. Every field height is therefore painted at kHeight minus itself: with the
// field 480 high, a point at height 380 lands on picture row 100. Mixing the two up turns a piece
// upside down.
const int kHeight = fortress::kField.Height();
const FieldFrame kWhole{fortress::kField};

const Rgb kInk{8, 8, 12};
const Rgb kDeck{58, 62, 72};
const Rgb kDeckDark{26, 28, 36};
const Rgb kSteel{138, 146, 160};
const Rgb kGunmetal{72, 76, 90};
const Rgb kHazard{230, 170, 30};
const Rgb kCoreHot{250, 120, 255};
const Rgb kCoreDeep{90, 20, 140};
const Rgb kEnergy{110, 230, 255};

const tables::KitColours kKit{.ink = kInk,
                              .flipper = {226, 230, 238},
                              .flipperShade = {120, 126, 140},
                              .rubber = {230, 150, 20},
                              .cap = {255, 220, 120},
                              .capShade = {110, 70, 10},
                              .plungerHead = {200, 206, 220},
                              .plungerHeadShade = kGunmetal,
                              .sling = {226, 230, 238},
                              .slingShade = {120, 126, 140},
                              .charge = kEnergy,
                              .panel = {40, 42, 52},
                              .popup = {40, 20, 60},
                              .label = kHazard,
                              .labelShade = {130, 80, 10}};

// Energy running along the conduits: the palette cycle turns these.
std::vector<Rgb> EnergyColours() {
  // One whole turn of a cosine in twelve steps, so the last colour leads smoothly back to the
  // first when the palette turns. Cubing narrows the bright part: the weight given to the energy
  // colour is 1 at i = 0, only 0.125 at i = 3 and 0 at i = 6, then climbs back the same way.
  std::vector<Rgb> colours;
  for (int i = 0; i < 12; ++i)
    colours.push_back(Mix({10, 30, 60}, kEnergy, std::pow(0.5 + 0.5 * std::cos(i * M_PI / 6), 3)));
  return colours;
}
constexpr int32_t kEnergyTicks = 4;

void Ink(cairo_t* cr) {
  cairo_set_line_width(cr, 1);
  paint::Colour(cr, kInk);
}

void Rivets(cairo_t* cr, double x, double y, double w, double h, double pitch) {
  // Two rows, 4 in from the top and bottom edges. On a deck plate 64 wide with a pitch of 14 the
  // rivets fall at 4, 18, 32, 46 and 60, so the last is as far from its edge as the first. Another
  // width or pitch needs the same sum to stay even.
  for (double rx = x + 4; rx < x + w - 2; rx += pitch) {
    for (const double ry : {y + 4, y + h - 4}) {
      cairo_arc(cr, rx, ry, 1.3, 0, 2 * M_PI);
      paint::RadialGradient(cr, rx - 0.5, ry - 0.5, 1.8, {200, 206, 220}, kDeckDark);
      cairo_fill(cr);
    }
  }
}

// A conduit from a to b (field coordinates), drawn in the cycling colours.
void Conduit(cairo_t* cr, const StagePalette& palette, Vector a, Vector b) {
  // The two ends must differ, since k is divided by this length to get the place along the line.
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  const int colours = static_cast<int>(EnergyColours().size());
  cairo_save(cr);
  // Smoothing would blend the edges into colours between the cycling ones and the deck. Those
  // would not be the cycle's own entries and would stand still while the rest moves.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  for (int k = 0; k <= int(length); ++k) {
    const double t = k / length;
    const double x = a.x + (b.x - a.x) * t;
    const double y = a.y + (b.y - a.y) * t;
    // Each colour holds for three steps, so the twelve of them repeat every 36 pixels along the
    // line. The palette must already hold the cycle here, or there are no energy colours to read.
    const Rgb c = palette.At(StagePalette::kCycleFirst + (k / 3) % colours);
    paint::Colour(cr, c);
    // Rounding down to whole pixels and painting 3 by 3 squares gives a solid line whatever its
    // slope, as neighbouring squares overlap.
    cairo_rectangle(cr, std::floor(kWhole.X(x)) - 1, std::floor(kWhole.Y(y)) - 1, 3, 3);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// Painted from back to front: plates, markings, the works' bay and rail, conduits, bumper shadows
// and at last the frame. A piece moved earlier in this order can vanish under a later one.
Bitmap FieldPicture(StageWriter& stage, const Layout& l) {
  Art art(320, kHeight);
  cairo_t* cr = art.Cr();
  // Deck plates.
  for (int y = 0; y < kHeight; y += 48) {
    for (int x = 0; x < 320; x += 64) {
      cairo_rectangle(cr, x, y, 64, 48);
      paint::LitGradient(cr, x, y, 64, 48, kDeck, kDeckDark);
      cairo_fill_preserve(cr);
      paint::Colour(cr, {16, 18, 24});
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      Rivets(cr, x, y, 64, 48, 14);
    }
  }
  // Hazard stripes along the foot, and the reactor's glow at the top.
  for (int x = -20; x < 320; x += 16) {
    cairo_move_to(cr, x, kHeight);
    cairo_line_to(cr, x + 8, kHeight);
    cairo_line_to(cr, x + 20, kHeight - 14);
    cairo_line_to(cr, x + 12, kHeight - 14);
    cairo_close_path(cr);
    paint::Colour(cr, kHazard, 0.55);
    cairo_fill(cr);
  }
  paint::Glow(cr, 148, kHeight - 380, 120, kCoreDeep, 0.6);
  // Chevrons up the middle towards the core, and the deck's stencil.
  for (int k = 0; k < 3; ++k) {
    // The chevrons sit at rows 248, 228 and 208, and their opacity grows from 0.35 through 0.55 to
    // 0.75, so they brighten towards the core.
    const double y = kHeight - (232 + 20 * k);
    cairo_move_to(cr, 136, y + 8);
    cairo_line_to(cr, 148, y - 2);
    cairo_line_to(cr, 160, y + 8);
    cairo_line_to(cr, 160, y + 13);
    cairo_line_to(cr, 148, y + 3);
    cairo_line_to(cr, 136, y + 13);
    cairo_close_path(cr);
    paint::Colour(cr, kHazard, 0.35 + 0.2 * k);
    cairo_fill(cr);
  }
  paint::Text(cr, "DECK 7", 122, kHeight - 208, 10, Scale(kSteel, 0.8));
  // Lit arrows in the deck from the inlanes up to the turrets.
  for (const int side : {-1, 1}) {
    paint::Glow(cr, 148 + side * 53, kHeight - 226, 12, kHazard, 0.3);
    cairo_save(cr);
    cairo_translate(cr, 148 + side * 53, kHeight - 225);
    // With y running down, a positive angle turns clockwise. The right arrow therefore leans right
    // and the left one left, both outwards.
    cairo_rotate(cr, side * 0.18);
    cairo_move_to(cr, 0, -10);
    cairo_line_to(cr, 8, 2);
    cairo_line_to(cr, 3, 1);
    cairo_line_to(cr, 3, 9);
    cairo_line_to(cr, -3, 9);
    cairo_line_to(cr, -3, 1);
    cairo_line_to(cr, -8, 2);
    cairo_close_path(cr);
    paint::LitGradient(cr, -8, -10, 16, 19, {255, 236, 160}, {150, 90, 10});
    paint::FillOutlined(cr, kInk);
    cairo_restore(cr);
  }
  // The works' bay.
  const Rect w = fortress::kWorks;
  // The works are 84 high with their top at field height 420, so the bay begins at row 54 and
  // leaves a dark margin of 6 round the moving picture on each side.
  paint::RoundedRect(cr, w.x0 - 6, kHeight - w.y1 - 6, w.Width() + 12, w.Height() + 12, 6);
  paint::Colour(cr, {6, 6, 10});
  cairo_fill(cr);
  // The drone's rail over the works.
  cairo_rectangle(cr, l.trolleyAt.x - 4, kHeight - (l.trolleyAt.y + 6), l.railLength + fortress::kTrolleySize.x + 8, 3);
  paint::LitGradient(cr, 0, kHeight - l.trolleyAt.y - 6, 320, 3, kSteel, kDeckDark);
  paint::FillOutlined(cr, kInk);
  // Conduits in the deck from the foot to the works, in their cycling colours.
  const StagePalette& palette = stage.Palette();
  // The order of the ends matters, as the colours count up from the first point. This conduit is a
  // little over 143 long, so its 144 squares make exactly four rounds of 36 and stop on the last
  // colour. The short conduit that begins at its far end starts again on the first colour, and the
  // pulse passes the joint without a jump.
  Conduit(cr, palette, {40, 200}, {100, 330});
  Conduit(cr, palette, {256, 200}, {196, 330});
  Conduit(cr, palette, {148, 110}, {148, 200});
  Conduit(cr, palette, {100, 330}, {120, 345});
  Conduit(cr, palette, {196, 330}, {176, 345});
  // Bumper sockets.
  for (const Vector c : l.bumperCentres) {
    // A black glow shifted 3 right and 3 down makes the shadow that a light from the top left
    // would throw.
    paint::Glow(cr, c.x + 3, kHeight - c.y + 3, fortress::kBumperRadius + 6, {0, 0, 0}, 0.6);
  }
  // The frame comes last so that its walls cover whatever deck, conduit or shadow runs beneath
  // them.
  tables::PaintFrame(cr, kWhole, l.frame, {kGunmetal, kSteel, kGunmetal, {110, 70, 20}, {110, 70, 20}, kInk},
                     {18, 18, 24});
  return stage.Opaque(art);
}

// A bumper like a capped bolt: a steel ring round a glowing stud.
void Bumper(cairo_t* cr, double cx, double cy) {
  const double r = fortress::kBumperRadius;
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  paint::RadialGradient(cr, cx - 4, cy - 4, r + 4, {230, 234, 240}, kGunmetal);
  cairo_fill_preserve(cr);
  Ink(cr);
  cairo_stroke(cr);
  // Six bolts a sixth of a turn apart, 10 from the centre, which puts them on the steel ring
  // between the stud's edge at 7 and the rim at 13.
  for (int k = 0; k < 6; ++k) {
    const double a = k * M_PI / 3;
    cairo_arc(cr, cx + (r - 3) * std::cos(a), cy + (r - 3) * std::sin(a), 1.2, 0, 2 * M_PI);
    paint::Colour(cr, kDeckDark);
    cairo_fill(cr);
  }
  cairo_arc(cr, cx, cy, r - 6, 0, 2 * M_PI);
  paint::RadialGradient(cr, cx - 2, cy - 2, r - 5, {255, 240, 200}, kHazard);
  cairo_fill(cr);
}

// The reactor core: an armoured housing round a glowing sphere, `glow` 0..1.
Bitmap CorePicture(StageWriter& stage, const Layout& l, double glow) {
  const Point s = fortress::kCoreSize;
  Art art(s.x, s.y);
  cairo_t* cr = art.Cr();
  // Starting a new path leaves no current point, so the first cairo_line_to acts as a move and the
  // outline begins at its own first corner instead of being tied to an earlier shape.
  cairo_new_path(cr);
  // The outline's corners have y running up from the core's foot, so each is flipped within the
  // core's own height, not the field's.
  for (const Point p : l.coreOutline) cairo_line_to(cr, p.x, s.y - p.y);
  cairo_close_path(cr);
  paint::LitGradient(cr, 0, 0, s.x, s.y, {190, 196, 210}, kDeckDark);
  paint::FillOutlined(cr, kInk);
  const double cx = s.x / 2.0;
  const double cy = s.y / 2.0;
  cairo_arc(cr, cx, cy, 18, 0, 2 * M_PI);
  paint::Colour(cr, {10, 6, 16});
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, 15, 0, 2 * M_PI);
  paint::RadialGradient(cr, cx - 4, cy - 4, 17, Mix(kCoreHot, {255, 255, 255}, glow * 0.6), kCoreDeep);
  cairo_fill(cr);
  paint::Glow(cr, cx, cy, 12 + 4 * glow, kEnergy, 0.25 + 0.35 * glow);
  // Clamps round the sphere.
  for (int k = 0; k < 4; ++k) {
    // The clamps stand on the diagonals at the dark ring's edge, 18 from the centre. Turning the
    // axes by the same angle lets one upright rectangle serve all four, each lying square to the
    // rim.
    const double a = M_PI / 4 + k * M_PI / 2;
    cairo_save(cr);
    cairo_translate(cr, cx + 18 * std::cos(a), cy + 18 * std::sin(a));
    cairo_rotate(cr, a);
    cairo_rectangle(cr, -3, -4, 7, 8);
    paint::LitGradient(cr, -3, -4, 7, 8, kSteel, kDeckDark);
    paint::FillOutlined(cr, kInk);
    cairo_restore(cr);
  }
  return stage.Shape(art);
}

// A burst of light and steel, `step` of `steps`, in a picture of `size`.
Bitmap BurstPicture(StageWriter& stage, Point size, int step, int steps, Rgb hot) {
  Art art(size.x, size.y);
  cairo_t* cr = art.Cr();
  // Counting from step + 1 makes the last picture reach exactly 1. For the core's five steps t
  // runs 0.2, 0.4 and so on to 1.0, and the radius grows from about 12.5 to 26, half the picture's
  // height, while the light fades but never quite goes out.
  const double t = (step + 1.0) / steps;
  const double cx = size.x / 2.0;
  const double cy = size.y / 2.0;
  const double r = std::min(cx, cy) * (0.35 + 0.65 * t);
  paint::Glow(cr, cx, cy, r, hot, 1.0 - 0.7 * t);
  paint::StarPath(cr, cx, cy, r, r * 0.45, 9);
  paint::Colour(cr, {255, 250, 220}, 1.0 - 0.8 * t);
  cairo_fill(cr);
  cairo_set_line_width(cr, 2);
  for (int k = 0; k < 7; ++k) {
    // The step is added as radians to turn the ring of fragments. Seven of them stand about 51
    // degrees apart and a step is about 57, so the ring looks turned by some 6 degrees from one
    // picture to the next.
    const double a = k * 2 * M_PI / 7 + step;
    cairo_rectangle(cr, cx + r * 0.8 * std::cos(a) - 1.5, cy + r * 0.8 * std::sin(a) - 1.5, 3, 3);
    paint::Colour(cr, kSteel, 1.0 - 0.6 * t);
    cairo_fill(cr);
  }
  return stage.Shape(art);
}

// Returns one more picture than there are slots, so that the index is the number of slots lit,
// from none to all. The shielded gauge does not belong to that count and goes out through the
// reference instead. There must be at least one slot, as the width is divided among them.
std::vector<Bitmap> GaugePictures(StageWriter& stage, int slots, Bitmap& shielded) {
  const Rect g = fortress::kGauge;
  const auto draw = [&](int lit, bool shield) {
    Art art(g.Width(), g.Height());
    cairo_t* cr = art.Cr();
    paint::RoundedRect(cr, 0.5, 0.5, g.Width() - 1, g.Height() - 1, 2);
    paint::Colour(cr, {12, 10, 18});
    paint::FillOutlined(cr, kInk);
    // The gauge is 48 wide, and 2 is kept free at each end. Four slots get 11 each and are drawn
    // 10 wide, which leaves a dark gap of 1 between neighbours.
    const double w = (g.Width() - 4.0) / slots;
    for (int k = 0; k < slots; ++k) {
      cairo_rectangle(cr, 2 + k * w + 0.5, 2, w - 1, g.Height() - 4);
      // The shield is tested first, so the number lit makes no difference to a shielded gauge.
      if (shield) {
        paint::Colour(cr, {90, 160, 255});
      } else if (k < lit) {
        paint::Colour(cr, kCoreHot);
      } else {
        paint::Colour(cr, {50, 30, 60});
      }
      cairo_fill(cr);
    }
    return stage.Shape(art);
  };
  std::vector<Bitmap> levels;
  for (int lit = 0; lit <= slots; ++lit) levels.push_back(draw(lit, false));
  shielded = draw(slots, true);
  return levels;
}

void Gear(cairo_t* cr, double cx, double cy, double r, int teeth, double turn, Rgb face) {
  cairo_new_path(cr);
  // Each tooth takes two passes, one at the full radius and one 3 further in for the gap. A pass
  // covers only 0.7 of its share of the circle, and the line across the remaining 0.3 becomes the
  // tooth's sloping side.
  for (int k = 0; k < teeth * 2; ++k) {
    const double a0 = turn + k * M_PI / teeth;
    const double rr = k % 2 == 0 ? r : r - 3;
    cairo_line_to(cr, cx + rr * std::cos(a0), cy + rr * std::sin(a0));
    cairo_line_to(cr, cx + rr * std::cos(a0 + M_PI / teeth * 0.7), cy + rr * std::sin(a0 + M_PI / teeth * 0.7));
  }
  cairo_close_path(cr);
  paint::LitGradient(cr, cx - r, cy - r, 2 * r, 2 * r, Mix(face, {255, 255, 255}, 0.3), Scale(face, 0.4));
  paint::FillOutlined(cr, kInk);
  cairo_arc(cr, cx, cy, r * 0.3, 0, 2 * M_PI);
  paint::Colour(cr, kDeckDark);
  cairo_fill(cr);
}

// The works: three gears meshing in a housing; `open` 0..1 slides the
// housing's doors apart over the reactor's light.
Bitmap WorksPicture(StageWriter& stage, double turn, double open) {
  const Rect w = fortress::kWorks;
  Art art(w.Width(), w.Height());
  cairo_t* cr = art.Cr();
  // The light is laid down first, so the gears and doors stand in front of it.
  paint::Glow(cr, w.Width() / 2.0, w.Height() / 2.0, 50, kCoreHot, 0.3 + 0.6 * open);
  Gear(cr, 24, 26, 20, 10, turn, kSteel);
  Gear(cr, w.Width() - 24, 26, 20, 10, -turn, kSteel);
  Gear(cr, w.Width() / 2.0, 14, 12, 7, turn * 1.6, {200, 160, 60});
  // The doors.
  const double shift = open * 28;
  for (const int side : {-1, 1}) {
    // Shut, the doors span 2 to 56 and 56 to 110 and meet in the middle of the 112 wide picture.
    // Fully open, each has moved 28, which leaves a gap of 56, and their outer parts are cut off
    // by the picture's edges.
    const double x = side < 0 ? 2 - shift : w.Width() / 2.0 + shift;
    cairo_rectangle(cr, x, 38, w.Width() / 2.0 - 2, w.Height() - 40);
    paint::LitGradient(cr, x, 38, w.Width() / 2.0, w.Height() - 40, kGunmetal, kDeckDark);
    paint::FillOutlined(cr, kInk);
    for (int k = 0; k < 4; ++k) {
      cairo_rectangle(cr, x + 4, 44 + k * 10, w.Width() / 2.0 - 10, 3);
      paint::Colour(cr, kHazard, 0.7);
      cairo_fill(cr);
    }
  }
  return stage.Shape(art);
}

// A turret, its barrel at `aim` radians from straight down.
Bitmap TurretPicture(StageWriter& stage, double aim) {
  const Point s = fortress::kTurretSize;
  Art art(s.x, s.y);
  cairo_t* cr = art.Cr();
  const double cx = s.x / 2.0;
  const double cy = 14;
  cairo_save(cr);
  // The origin moves to the pivot before the turn, so the barrel swings about its root. It is
  // painted before the dome, which then hides the root at every aim. Straight down it reaches row
  // 29 of the picture's 30, so a longer barrel would be cut off.
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, aim);
  cairo_rectangle(cr, -2.5, 0, 5, 15);
  paint::LitGradient(cr, -2.5, 0, 5, 15, kSteel, kDeckDark);
  paint::FillOutlined(cr, kInk);
  cairo_restore(cr);
  cairo_arc(cr, cx, cy, 12, M_PI, 2 * M_PI);
  cairo_line_to(cr, cx + 15, cy + 6);
  cairo_line_to(cr, cx - 15, cy + 6);
  cairo_close_path(cr);
  paint::LitGradient(cr, cx - 15, 2, 30, 18, {200, 90, 70}, {70, 20, 20});
  paint::FillOutlined(cr, kInk);
  paint::Glow(cr, cx, cy - 4, 3, {255, 220, 120}, 0.9);
  return stage.Shape(art);
}

// A kickback's pad, `area`'s size, lit `light` (0 spent, 1 armed, 2 firing).
Bitmap KickbackPicture(StageWriter& stage, const Rect& area, int light) {
  Art art(area.Width(), area.Height());
  cairo_t* cr = art.Cr();
  cairo_rectangle(cr, 0.5, 0.5, area.Width() - 1, area.Height() - 1);
  // One pair of colours for each state, light then dark. The state is used as an index unchecked,
  // so it must be 0, 1 or 2.
  const Rgb faces[][2] = {{{70, 60, 40}, {30, 26, 20}}, {kHazard, {110, 70, 10}}, {{255, 250, 200}, kHazard}};
  paint::LitGradient(cr, 0, 0, area.Width(), area.Height(), faces[light][0], faces[light][1]);
  paint::FillOutlined(cr, kInk);
  return stage.Shape(art);
}

Bitmap TrolleyPicture(StageWriter& stage) {
  const Point s = fortress::kTrolleySize;
  Art art(s.x, s.y);
  cairo_t* cr = art.Cr();
  paint::RoundedRect(cr, 0.5, 0.5, s.x - 1, s.y - 3, 2);
  paint::LitGradient(cr, 0, 0, s.x, s.y, kSteel, kDeckDark);
  paint::FillOutlined(cr, kInk);
  for (const double x : {3.5, s.x - 3.5}) {
    cairo_arc(cr, x, s.y - 2, 1.5, 0, 2 * M_PI);
    paint::Colour(cr, kInk);
    cairo_fill(cr);
  }
  return stage.Shape(art);
}

// A drone: a hull with a red eye, its rotor blurred at `spin` (0..1).
Bitmap DronePicture(StageWriter& stage, double spin) {
  const Point s = fortress::kDroneSize;
  Art art(s.x, s.y);
  cairo_t* cr = art.Cr();
  // The rotor is a line seen edge on, whose half width is 8 times the cosine. It spans 16 at spin
  // 0 and about 8 at 0.33 and 0.66, and would shrink to nothing at 0.5.
  cairo_move_to(cr, 9 - 8 * std::cos(spin * M_PI), 2);
  cairo_line_to(cr, 9 + 8 * std::cos(spin * M_PI), 2);
  cairo_set_line_width(cr, 1.5);
  paint::Colour(cr, {200, 206, 220}, 0.8);
  cairo_stroke(cr);
  cairo_move_to(cr, 2, 8);
  cairo_line_to(cr, 4, 4);
  cairo_line_to(cr, 14, 4);
  cairo_line_to(cr, 16, 8);
  cairo_line_to(cr, 14, 15);
  cairo_line_to(cr, 4, 15);
  cairo_close_path(cr);
  paint::LitGradient(cr, 2, 4, 14, 11, kSteel, kGunmetal);
  paint::FillOutlined(cr, kInk);
  paint::Glow(cr, 9, 10, 3, {255, 60, 40}, 1.0);
  return stage.Shape(art);
}

Bitmap SparkPicture(StageWriter& stage, Rgb colour) {
  const Point s = fortress::kSparkSize;
  Art art(s.x, s.y);
  paint::Glow(art.Cr(), s.x / 2.0, s.y / 2.0, 2.2, colour, 1.0);
  return stage.Shape(art);
}

Bitmap PlatePicture(StageWriter& stage) {
  const Point s = fortress::kPlateSize;
  Art art(s.x, s.y);
  cairo_t* cr = art.Cr();
  cairo_rectangle(cr, 0.5, 0.5, s.x - 1, s.y - 1);
  paint::LitGradient(cr, 0, 0, s.x, s.y, {220, 224, 232}, kGunmetal);
  paint::FillOutlined(cr, kInk);
  // The clip keeps the slanting stripes 2 inside the plate's edge, so its outline stays clear. The
  // restore after the loop lifts it again.
  cairo_save(cr);
  cairo_rectangle(cr, 2, 2, s.x - 4, s.y - 4);
  cairo_clip(cr);
  for (int x = -8; x < s.x; x += 8) {
    cairo_move_to(cr, x, s.y);
    cairo_line_to(cr, x + 4, s.y);
    cairo_line_to(cr, x + 8, 0);
    cairo_line_to(cr, x + 4, 0);
    cairo_close_path(cr);
    paint::Colour(cr, kHazard);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  return stage.Shape(art);
}

}  // namespace

void BuildFortress(StageWriter& stage) {
  const Layout& l = TheLayout();
  const std::vector<Rgb> energy = EnergyColours();
  // This has to come before the field is painted, because the conduits read their colours back
  // from the palette's cycle.
  stage.Palette().Cycle(energy);
  fortress::Art art;
  art.field = FieldPicture(stage, l);
  art.kit = tables::KitPictures(stage, l.frame, kKit, kHazard);
  // Bumper is handed over as the painter, so the wedges are cut from the same bolt picture for
  // every centre in the layout.
  art.bumperWedges = tables::WedgePictures(stage, l.bumperWedges, l.bumperCentres, fortress::kWedges, Bumper);
  // The glow rises and falls, and 0.5 appears twice so that the pulse can run round from the last
  // picture to the first without a jump.
  for (const double glow : {0.0, 0.5, 1.0, 0.5}) art.core.push_back(CorePicture(stage, l, glow));
  for (int step = 0; step < 5; ++step) {
    art.coreDeath.push_back(BurstPicture(stage, fortress::kCoreSize, step, 5, kCoreHot));
  }
  art.gauge = GaugePictures(stage, 4, art.gaugeShielded);
  // A gear of ten teeth looks the same after a tenth of a turn, which is four steps of pi / 20.
  // Four pictures therefore loop smoothly for the two large gears; a change to their teeth needs a
  // new step or count.
  for (int k = 0; k < 4; ++k) art.gears.push_back(WorksPicture(stage, k * M_PI / 20, 0.0));
  // The gears are held at the angle of the first turning picture, so only the doors and the light
  // change from there.
  for (const double open : {0.3, 0.6, 1.0, 0.6, 0.3}) art.split.push_back(WorksPicture(stage, 0.0, open));
  // The middle aim is listed twice so that the barrel passes through it on the way back as well,
  // instead of leaping from side to side.
  for (const double aim : {0.0, 0.5, 0.0, -0.5}) art.turret.push_back(TurretPicture(stage, aim));
  for (int step = 0; step < 4; ++step) {
    art.turretDeath.push_back(BurstPicture(stage, fortress::kTurretSize, step, 4, {255, 160, 60}));
  }
  art.plate = PlatePicture(stage);
  art.trolley = TrolleyPicture(stage);
  for (const double spin : {0.0, 0.33, 0.66}) art.drone.push_back(DronePicture(stage, spin));
  for (int step = 0; step < 3; ++step) {
    art.droneDeath.push_back(BurstPicture(stage, fortress::kDroneSize, step, 3, {255, 200, 80}));
  }
  for (const Rgb colour : {Rgb{255, 250, 200}, kHazard}) art.spark.push_back(SparkPicture(stage, colour));
  // The first kickback sets the size for all of them, so the layout needs at least one. The order
  // of the states is the order the art promises: spent, armed, firing.
  for (const int light : {0, 1, 2}) art.kickback.push_back(KickbackPicture(stage, l.kickbacks.front(), light));
  art.swirl = tables::SwirlPictures(stage, tables::kSwirlSize, kCoreDeep, kEnergy, 6);
  fortress::Assemble(stage, art);
  // The energy runs as long as the stage.
  stage.Add(new Cycle256Color(new TranslucentView(Rect{0, 0, 1, 1}), kEnergyTicks, StagePalette::kCycleFirst,
                              static_cast<int32_t>(energy.size())),
            StageWriter::kBackground);
}

}  // namespace content

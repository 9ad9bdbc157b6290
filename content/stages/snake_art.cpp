// The jungle temple's pictures: a mossy stone floor under a carved arch, a
// jade serpent coiled across it, water running along the foot, and the
// pieces the ball meets, all lit from the top left.

#include <cmath>
#include <string>

#include "builder/art.h"
#include "builder/paint.h"
#include "builder/random.h"
#include "builder/stage_writer.h"
#include "kernel/cycle_256_color.h"
#include "kernel/views.h"
#include "stages/snake.h"
#include "stages/snake_layout.h"
#include "stages/stages.h"
#include "tables/outline.h"
#include "tables/table_art.h"

namespace content {

namespace {

using snake::Layout;
using snake::TheLayout;

// Pictures count y down from the top while layout heights count up from the foot, which is why
// positions here are written as kHeight minus a height.
const int kHeight = snake::kField.Height();

const Rgb kInk{12, 10, 6};
const Rgb kMoss{46, 70, 40};
const Rgb kMossDark{18, 30, 18};
const Rgb kStone{118, 112, 92};
const Rgb kJade{40, 168, 120};
const Rgb kJadeDeep{8, 64, 46};
const Rgb kJadeLight{170, 245, 205};
const Rgb kGold{232, 186, 70};
const Rgb kGoldDark{120, 80, 20};
const Rgb kEgg{250, 244, 222};

// Water along the foot of the field: the palette cycle turns these.
const std::vector<Rgb> kWater = {{10, 40, 70},   {12, 50, 86},   {16, 62, 102},  {22, 78, 118},
                                 {30, 96, 134},  {42, 116, 150}, {60, 140, 166}, {90, 170, 186},
                                 {60, 140, 166}, {42, 116, 150}, {30, 96, 134},  {22, 78, 118},
                                 {16, 62, 102},  {12, 50, 86},   {10, 40, 70},   {8, 32, 60}};
constexpr int32_t kWaterTicks = 6;

const tables::FieldFrame kWhole{snake::kField};

// Replaces the current source colour, so it belongs after the fill of a shape and just before its
// stroke.
void Ink(cairo_t* cr) {
  cairo_set_line_width(cr, 1);
  paint::Colour(cr, kInk);
}

void Floor(cairo_t* cr) {
  paint::VerticalGradient(cr, 0, {30, 44, 30}, kHeight, {12, 22, 16});
  cairo_paint(cr);
  // Flagstones, worn and mossy.
  Random random(7);
  cairo_set_line_width(cr, 1);
  // Odd rows shift by 20 like brickwork, and columns start at -1 so that the shifted rows have a
  // stone from -20 to 20 at the left edge. The fixed seed gives the same floor on each build, but
  // the tones follow the order of the loops.
  for (int row = 0; row * 24 < kHeight; ++row) {
    const int shift = (row % 2) * 20;
    for (int col = -1; col * 40 < 320; ++col) {
      const double x = col * 40 + shift;
      const double y = row * 24;
      const Rgb tone = Mix(kMossDark, kMoss, random.Between(0.25, 0.75));
      paint::RoundedRect(cr, x + 1, y + 1, 38, 22, 3);
      paint::LitGradient(cr, x, y, 40, 24, Mix(tone, {140, 150, 110}, 0.25), Scale(tone, 0.7));
      cairo_fill(cr);
    }
  }
  // A jade serpent coiled across the floor, its head under the portal.
  cairo_save(cr);
  // The round cap is set inside the save and restore, so later strokes do not inherit it.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 150, kHeight - 110);
  cairo_curve_to(cr, 40, kHeight - 150, 280, kHeight - 210, 160, kHeight - 250);
  cairo_curve_to(cr, 50, kHeight - 290, 250, kHeight - 330, 150, kHeight - 370);
  cairo_set_line_width(cr, 16);
  paint::Colour(cr, kJadeDeep, 0.55);
  // Keeps the path, so the narrower and lighter stroke runs along the middle of the same body.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 9);
  paint::Colour(cr, kJade, 0.35);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Torchlight on the floor.
  for (const double x : {40.0, 256.0}) paint::Glow(cr, x, kHeight - 300, 70, {255, 170, 60}, 0.18);
  paint::Glow(cr, 148, kHeight - 438, 60, {120, 255, 190}, 0.25);
}

void Water(cairo_t* cr, const StagePalette& palette) {
  // Exact colours without smoothing, so each keeps its cycling entry.
  cairo_save(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  for (int y = kHeight - 60; y < kHeight; ++y) {
    for (int x = 11; x < 286; x += 2) {
      // Picks one of the 16 water colours. At x 11 and y 420 the sum is 5 + 1260 + 3 = 1268, which
      // leaves 4; the next dash to the right leaves 5, and one row down adds 3. The sine bends
      // these slanting bands into waves.
      const int phase = (x / 2 + y * 3 + static_cast<int>(4 * std::sin(x / 9.0))) % kWater.size();
      paint::Colour(cr, palette.At(StagePalette::kCycleFirst + phase));
      cairo_rectangle(cr, x, y, 2, 1);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

Bitmap FieldPicture(StageWriter& stage, const Layout& l) {
  Art art(320, kHeight);
  cairo_t* cr = art.Cr();
  Floor(cr);
  Water(cr, stage.Palette());
  // The plunger lane's floor and the alcove of the portal.
  paint::Colour(cr, {20, 18, 14});
  cairo_rectangle(cr, 290, kHeight - 420, 19, 420);
  cairo_fill(cr);
  // Darkens the same spot that Floor lit at the end, so both positions must move together if the
  // portal does.
  paint::Glow(cr, 148, kHeight - 438, 26, {10, 40, 30}, 0.9);
  // The raised pieces come after the floor, the water and the lane, so their edges cover whatever
  // runs beneath them.
  for (const auto& wall : l.walls) tables::RaisedPiece(cr, kWhole, wall, kStone, kInk);
  for (const auto& rail : l.rails) tables::RaisedPiece(cr, kWhole, rail, kGold, kInk);
  tables::RaisedPiece(cr, kWhole, l.arch, kGold, kInk);
  tables::RaisedPiece(cr, kWhole, l.orbitMouth, kMoss, kInk);
  for (const auto& body : l.slingshotBodies) tables::RaisedPiece(cr, kWhole, body, kJade, kInk);
  // Rings under the bumpers.
  for (const Vector c : l.bumperCentres) {
    // The shadow is shifted three right and three down because the light comes from the top left.
    // The bumpers themselves are not painted here but in the wedge pictures.
    paint::Glow(cr, c.x + 3, kHeight - c.y + 3, snake::kBumperRadius + 6, {0, 0, 0}, 0.5);
  }
  return stage.Opaque(art);
}

// A bumper: a gold ring round the serpent's jade eye.
void Bumper(cairo_t* cr, double cx, double cy) {
  const double r = snake::kBumperRadius;
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  paint::RadialGradient(cr, cx - 4, cy - 4, r + 4, kGold, kGoldDark);
  cairo_fill_preserve(cr);
  Ink(cr);
  cairo_stroke(cr);
  // The inner disc is 4 smaller in radius, which leaves the gold showing as a ring around it.
  cairo_arc(cr, cx, cy, r - 4, 0, 2 * M_PI);
  paint::RadialGradient(cr, cx - 3, cy - 3, r, kJadeLight, kJadeDeep);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Stretches a circle of radius 1.6 into a slit pupil about 3 wide and 7 tall.
  cairo_scale(cr, 1, 2.2);
  cairo_arc(cr, 0, 0, 1.6, 0, 2 * M_PI);
  cairo_restore(cr);
  paint::Colour(cr, kInk);
  cairo_fill(cr);
}

std::vector<Bitmap> Eggs(StageWriter& stage) {
  // Lays down the path alone and leaves painting to the caller. Undoing the scale first keeps the
  // ink line equally thick all round.
  const auto egg = [](cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 6, 8);
    cairo_scale(cr, 5.8, 7.2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
  };
  std::vector<Bitmap> pictures;
  // The order is whole, cracked, broken, and the table's egg animation picks the pictures by these
  // indexes.
  for (int state = 0; state < 3; ++state) {
    Art art(snake::kEggSize.x, snake::kEggSize.y);
    cairo_t* cr = art.Cr();
    if (state < 2) {
      egg(cr);
      paint::RadialGradient(cr, 4, 5, 10, kEgg, {170, 150, 110});
      cairo_fill_preserve(cr);
      Ink(cr);
      cairo_stroke(cr);
      for (const auto& [x, y] : {std::pair{4.0, 9.0}, {8.0, 5.0}, {7.0, 11.0}}) {
        cairo_arc(cr, x, y, 0.9, 0, 2 * M_PI);
        paint::Colour(cr, kJadeDeep);
        cairo_fill(cr);
      }
    }
    if (state == 1) {
      cairo_move_to(cr, 1, 8);
      // Zigzags across the shell from (1, 8) through (3, 6), (5, 9), (7, 6) and (9, 9) to (11, 6).
      for (int i = 1; i <= 5; ++i) cairo_line_to(cr, 1 + 2 * i, 8 + (i % 2 ? -2 : 1));
      Ink(cr);
      cairo_stroke(cr);
    }
    if (state == 2) {
      // Two halves of the shell, fallen apart.
      for (const double x : {3.0, 9.0}) {
        // From 0 to pi is the lower half of the circle, so the shells are cups; the path stays
        // open and the rim gets no ink.
        cairo_arc(cr, x, 12, 3, 0, M_PI);
        paint::Colour(cr, kEgg);
        cairo_fill_preserve(cr);
        Ink(cr);
        cairo_stroke(cr);
      }
    }
    pictures.push_back(stage.Shape(art));
  }
  return pictures;
}

std::vector<Bitmap> Door(StageWriter& stage, const Layout& l, Bitmap& closed) {
  // The table places the door by the corner of this same outline, so the pictures take their size
  // from it.
  const Rect r = tables::OutlineOf(l.portalDoor).rect;
  // Draws the door sunk by `lowered` pixels in a picture of unchanged size, so the frames can
  // follow one another at one position.
  const auto slab = [&](double lowered) {
    Art art(r.Width(), r.Height());
    cairo_t* cr = art.Cr();
    const double h = r.Height() - lowered;
    if (h > 1) {
      paint::Panel(cr, 0, lowered, r.Width(), h, 2, kStone);
      // The jade boss shrinks with the slab: with 10 pixels left its radius is 4 instead of 7.
      cairo_arc(cr, r.Width() / 2.0, lowered + h / 2, std::min(7.0, h / 2 - 1), 0, 2 * M_PI);
      paint::RadialGradient(cr, r.Width() / 2.0 - 2, lowered + h / 2 - 2, 8, kJadeLight, kJadeDeep);
      cairo_fill(cr);
    }
    return stage.Shape(art);
  };
  closed = slab(0);
  std::vector<Bitmap> opening;
  for (const double lowered : {6.0, 12.0, 18.0}) opening.push_back(slab(lowered));
  // The last frame has no slab in it, and keeps the size of the others.
  opening.push_back(Bitmap(r.Width(), r.Height()));
  return opening;
}

Bitmap Lamp(StageWriter& stage, const Rect& r, bool lit) {
  Art art(r.Width(), r.Height());
  cairo_t* cr = art.Cr();
  // Half a pixel less than half the width keeps the ink line inside the picture.
  cairo_arc(cr, r.Width() / 2.0, r.Height() / 2.0, r.Width() / 2.0 - 0.5, 0, 2 * M_PI);
  paint::RadialGradient(cr, 2.5, 2.5, r.Width(), lit ? Rgb{230, 255, 240} : Rgb{30, 80, 60}, lit ? kJade : kJadeDeep);
  cairo_fill_preserve(cr);
  Ink(cr);
  cairo_stroke(cr);
  return stage.Shape(art);
}

// The lamps over the door, `lit` of them shining.
Bitmap RowLamps(StageWriter& stage, const Rect& r, int lit) {
  Art art(r.Width(), r.Height());
  cairo_t* cr = art.Cr();
  // Divided as doubles so that the lamps spread evenly; a strip 30 wide with three lamps would
  // have them at 5, 15 and 25.
  const double step = r.Width() / static_cast<double>(snake::kRowsToOpen);
  for (int i = 0; i < snake::kRowsToOpen; ++i) {
    const double x = step * (i + 0.5);
    const double y = r.Height() / 2.0;
    if (i < lit) paint::Glow(cr, x, y, 5, kJadeLight, 0.6);
    cairo_arc(cr, x, y, 3, 0, 2 * M_PI);
    paint::RadialGradient(cr, x - 1, y - 1, 4, i < lit ? Rgb{230, 255, 240} : Rgb{30, 80, 60},
                          i < lit ? kJade : kJadeDeep);
    cairo_fill_preserve(cr);
    Ink(cr);
    cairo_stroke(cr);
  }
  return stage.Shape(art);
}

// An insert lit and unlit, kInsertSize square.
std::vector<Bitmap> Insert(StageWriter& stage, double degrees, Rgb colour) {
  std::vector<Bitmap> pictures;
  // Lit comes first because the blinking arrows take picture 0 as lit and picture 1 as dark.
  for (const bool lit : {true, false}) {
    Art art(snake::kInsertSize, snake::kInsertSize);
    const double c = snake::kInsertSize / 2.0;
    if (lit) paint::Glow(art.Cr(), c, c, c, colour, 0.6);
    tables::InlaidArrow(art.Cr(), c, c, degrees, 9, lit ? Mix(colour, {255, 255, 255}, 0.5) : Scale(colour, 0.35),
                        kInk);
    pictures.push_back(stage.Shape(art));
  }
  return pictures;
}

}  // namespace

void BuildSnake(StageWriter& stage) {
  const Layout& l = TheLayout();
  // Must come before the field is painted, since Water reads these palette entries back to get its
  // colours.
  stage.Palette().Cycle(kWater);
  snake::Art art;
  // The kit's own colours are the temple's.
  const tables::KitColours colours;
  art.field = FieldPicture(stage, l);
  art.ball = tables::BallPictures(stage, colours);
  // Assigns just the foot's share of the art through its base type, so the field and ball pictures
  // set above are kept.
  static_cast<tables::FootArt&>(art) = tables::FootPictures(stage, l, colours);
  art.bumperWedges = tables::WedgePictures(stage, l.bumperWedges, l.bumperCentres, snake::kWedges, Bumper);
  art.egg = Eggs(stage);
  art.laneGateClosed = tables::BandPicture(stage, l.laneGate, kGold, kInk);
  art.portal = tables::SwirlPictures(stage, {30, 24}, kJade, kJadeLight, 6);
  // Returns the opening frames and fills in the closed picture through its last argument.
  art.portalDoorOpening = Door(stage, l, art.portalDoorClosed);
  // One pair of pictures, sized after the first lamp, serves the whole row.
  art.lampOff = Lamp(stage, l.lamps.front(), false);
  art.lampOn = Lamp(stage, l.lamps.front(), true);
  // The index is the number of lamps lit, so there is one picture more than there are rows,
  // starting with none lit.
  for (int lit = 0; lit <= snake::kRowsToOpen; ++lit) art.rowLamps.push_back(RowLamps(stage, l.rowLamps, lit));
  art.panel = tables::PanelPictures(stage, colours);
  // Kept in the layout's order, because Assemble pairs inserts and pictures by index.
  for (const snake::Insert& insert : l.inserts) {
    art.inserts.push_back(Insert(stage, insert.degrees, insert.portal ? kGold : kJadeLight));
  }
  snake::Assemble(stage, art);
  // The water runs as long as the stage.
  stage.Add(new Cycle256Color(new TranslucentView(Rect{0, 0, 1, 1}), kWaterTicks, StagePalette::kCycleFirst,
                              static_cast<int32_t>(kWater.size())),
            StageWriter::kBackground);
}

}  // namespace content

// The skill shot before each boss table: one screen, one ball. The plunger
// sends the ball up its lane into a kicker that throws it across the field;
// the harder the launch, the flatter the throw, and the pocket in the far
// wall that catches it pays its bonus and ends the stage. A ball that falls
// short of every pocket drops into the floor and ends it empty-handed; one
// too weak for the kicker falls back onto the plunger for another go.

#include <cmath>
#include <string>
#include <vector>

#include "builder/animation.h"
#include "builder/art.h"
#include "builder/outlines.h"
#include "builder/paint.h"
#include "builder/pixel_font.h"
#include "builder/stage_writer.h"
#include "kernel/actor.h"
#include "kernel/contour.h"
#include "kernel/performer.h"
#include "kernel/terrain.h"
#include "kernel/views.h"
#include "music/music_names.h"
#include "sound/sound_names.h"
#include "stages/stages.h"
#include "table/grabbers.h"
#include "tables/ball.h"
#include "tables/bumpers.h"
#include "tables/drain.h"
#include "tables/lane.h"
#include "tables/outline.h"
#include "tables/table_art.h"
#include "tables/walls.h"

namespace content {

namespace {

using tables::FieldFrame;
using tables::KickFace;

const Rgb kInk{10, 10, 16};
const Rgb kSteel{120, 130, 146};
const Rgb kSteelDark{40, 44, 56};
const Rgb kBrass{214, 168, 74};
const Rgb kBrassDark{104, 70, 24};
const Rgb kGlass{30, 60, 90};

const tables::KitColours kKit{.ink = kInk,
                              .flipper = {236, 228, 210},
                              .flipperShade = {150, 140, 120},
                              .rubber = {200, 40, 30},
                              .cap = {255, 230, 160},
                              .capShade = kBrassDark,
                              .plungerHead = kBrass,
                              .plungerHeadShade = kBrassDark,
                              .sling = {255, 236, 170},  // the kicker
                              .slingShade = kBrassDark,
                              .charge = {120, 220, 255},
                              .panel = {44, 48, 60},
                              .popup = {30, 40, 70},
                              .label = kBrass,
                              .labelShade = kBrassDark};

// The pockets in the left wall, top to bottom: where each opening starts
// (the next one up starts where it ends) and what it pays. The launch that
// reaches each was found by launching at every charge: a full pull goes
// high, every weak one that reaches the kicker low, and the jackpot takes
// a single charge between.
struct Pocket {
  int32_t bottom;
  int32_t bonus;
  const char* label;
};
constexpr int32_t kPocketsTop = 214;
const std::vector<Pocket> kPockets = {{184, 5000, "5K"}, {162, 10000, "10K"}, {140, 25000, "25K"}, {72, 2500, "2K5"}};
int32_t PocketTop(size_t i) { return i == 0 ? kPocketsTop : kPockets[i - 1].bottom; }
// The pockets' back wall, and the face of the wall they are cut into.
constexpr int32_t kBack = 14;
constexpr int32_t kFace = 44;
// The blades between the pockets: thin at the tip and rising towards it
// underneath, so that a falling ball meets only their tops, which lean down
// towards the back for a ball that lands on one to roll in.
constexpr int32_t kWedgeTip = kFace + 6;
constexpr int32_t kCeiling = 232;
constexpr int32_t kLaneWallTop = 196;
constexpr Rect kFloor{kFace, 24, tables::kLaneLeft - 4, 30};
// The kicker across the top of the lane: it throws the ball to the left.
const KickFace kKicker = tables::SlingshotFace({309, 211}, {290, 230}, 3, 180);

constexpr int32_t kKickScore = 100;
// Palette index 0 is black in every stage.
constexpr int32_t kBlack = 0;
constexpr int32_t kPocketHold = 70;
constexpr int32_t kBlinkTicks = 8;
// The stage's answer is dropped; any index ends it.
constexpr StageIndex kDone = StageIndex::Boss;

std::vector<Point> Box(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
}

// The solid parts, field coordinates.
std::vector<std::vector<Point>> Walls() {
  std::vector<std::vector<Point>> walls = {
      Box(0, 0, kBack, 240),
      Box(0, kCeiling, 320, 240),
      Box(tables::kLaneRight, 0, 320, 240),
      {{tables::kLaneLeft - 4, 0},
       {tables::kLaneLeft - 4, kLaneWallTop},
       {tables::kLaneLeft - 2, kLaneWallTop + 4},
       {tables::kLaneLeft, kLaneWallTop},
       {tables::kLaneLeft, 0}},
      // Behind the kicker, filling the lane's top corner.
      {{tables::kLaneLeft, 240}, {320, 240}, {320, 208}, {tables::kLaneRight, 208}},
      // Over the highest pocket and under the lowest.
      {{kBack, kPocketsTop}, {kBack, kCeiling}, {kFace, kCeiling}, {kFace, kPocketsTop}},
      {{kBack, 0},
       {kBack, kPockets.back().bottom - 2},
       {kWedgeTip, kPockets.back().bottom},
       {kFace, kPockets.back().bottom - 6},
       {kFace, 0}},
  };
  for (size_t i = 0; i + 1 < kPockets.size(); ++i) {
    const int32_t c = kPockets[i].bottom;
    walls.push_back({{kBack, c - 6}, {kBack, c - 2}, {kWedgeTip, c}});
  }
  return walls;
}

Rect PocketBack(size_t i) { return {kBack, kPockets[i].bottom - 2, kBack + 6, PocketTop(i)}; }

// A pocket's back: lit while it holds the ball, which pays and ends the stage.
GameComponent* PocketPortal(size_t i, const std::vector<Bitmap>& lit) {
  const Rect r = PocketBack(i);
  const Shape shape = outline::Box(r.Width(), r.Height());
  std::vector<Frame> flashing;
  for (const Bitmap& picture : lit) flashing.push_back({Cel(picture, shape), kBlinkTicks / 2});
  Anime* anime =
      Animation({r.x0, r.y0}, Sequences().Once("Start", {{Cel(lit.back(), shape), 1}}).Loop("Grab", flashing));
  auto* scripted = Scripted(anime, Scripts().Add("Grab", {cmd::Sound(sound::kPortal)}));
  const GrabberSettings settings{kPockets[i].bonus, kPocketHold, Grabber::CentreHeld, Grabber::Unchanged,
                                 Grabber::Unchanged};
  return new Performer(new Portal(scripted, settings, Code(kDone)), tables::kSolid);
}

// The floor: it takes a ball that missed every pocket and ends the stage.
GameComponent* Floor() {
  const tables::Outline o = tables::OutlineOf(Box(kFloor.x0, kFloor.y0, kFloor.x1, kFloor.y1));
  auto* hole = Scripted(new Contour(o.rect, o.shape), Scripts().Add("Grab", {cmd::Sound(sound::kDrain)}));
  const GrabberSettings settings{0, tables::kDrainTicks, 0, Grabber::Unchanged, Grabber::Unchanged};
  return new Performer(new Portal(hole, settings, Code(kDone)), tables::kSolid);
}

// A lamp at a pocket's mouth; the lamps chase downwards, `phase` ticks apart.
GameComponent* Lamp(Point at, const Bitmap& on, const Bitmap& off, int32_t phase, int32_t lamps) {
  Celluloid* lit = Cel(on);
  Celluloid* dark = Cel(off);
  const int32_t round = kBlinkTicks * lamps;
  std::vector<Frame> frames = {{lit, kBlinkTicks}, {dark, round - kBlinkTicks}};
  if (phase > 0) frames = {{dark, phase}, {lit, kBlinkTicks}, {dark, round - kBlinkTicks - phase}};
  return new Actor(Animation(at, Sequences().Loop("Start", frames)));
}

// Riveted steel plate, one tile of the floor behind everything.
Bitmap PlateTile(StageWriter& stage) {
  constexpr int kTile = 40;
  Art art(kTile, kTile);
  cairo_t* cr = art.Cr();
  paint::LitGradient(cr, 0, 0, kTile, kTile, {70, 78, 94}, {34, 38, 50});
  cairo_rectangle(cr, 0, 0, kTile, kTile);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1);
  paint::Colour(cr, {96, 106, 124});
  cairo_move_to(cr, 0.5, kTile);
  cairo_line_to(cr, 0.5, 0.5);
  cairo_line_to(cr, kTile, 0.5);
  cairo_stroke(cr);
  paint::Colour(cr, {18, 20, 28});
  cairo_move_to(cr, kTile - 0.5, 0);
  cairo_line_to(cr, kTile - 0.5, kTile - 0.5);
  cairo_line_to(cr, 0, kTile - 0.5);
  cairo_stroke(cr);
  for (const double x : {5.0, kTile - 5.0}) {
    for (const double y : {5.0, kTile - 5.0}) {
      cairo_arc(cr, x, y, 2, 0, 2 * M_PI);
      paint::RadialGradient(cr, x - 0.7, y - 0.7, 2.5, {180, 188, 200}, {50, 54, 66});
      cairo_fill(cr);
    }
  }
  return stage.Opaque(art);
}

// The walls, the lane and the plaques over the plate; clear where the plate
// shows through.
Bitmap FieldPicture(StageWriter& stage) {
  Art art(kScreenWidth, kScreenHeight);
  cairo_t* cr = art.Cr();
  const FieldFrame f{kScreen};
  // The lane's glass channel and the field's dark glass.
  cairo_rectangle(cr, f.X(kFace), f.Y(kCeiling), tables::kLaneLeft - 4 - kFace, kCeiling - kFloor.y1);
  paint::VerticalGradient(cr, f.Y(kCeiling), Scale(kGlass, 0.6), f.Y(kFloor.y1), kGlass);
  cairo_save(cr);
  cairo_clip(cr);
  cairo_paint_with_alpha(cr, 0.55);
  cairo_restore(cr);
  // The throw's arcs, faint, from the kicker to each pocket.
  cairo_set_line_width(cr, 1);
  for (size_t i = 0; i < kPockets.size(); ++i) {
    const double mid = (kPockets[i].bottom + PocketTop(i)) / 2.0;
    cairo_move_to(cr, f.X(284), f.Y(214));
    cairo_curve_to(cr, f.X(200), f.Y(214), f.X(120), f.Y((214 + mid) / 2 + 8), f.X(kFace + 2), f.Y(mid));
    paint::Colour(cr, kBrass, 0.25);
    cairo_stroke(cr);
  }
  // The pockets are left clear: their depth is a plain dark fill behind.
  for (const auto& wall : Walls()) tables::RaisedPiece(cr, f, wall, kSteel, kInk);
  // Plaques with the pockets' worth, on the glass beside each mouth.
  const PixelTextStyle value{12, true, {{255, 236, 170}, kBrass}, {0, 0, 0}, true};
  for (size_t i = 0; i < kPockets.size(); ++i) {
    const Pocket& p = kPockets[i];
    const double y = f.Y((p.bottom + PocketTop(i)) / 2.0) - 7;
    paint::Panel(cr, f.X(kFace + 18), y - 2, 34, 17, 3, p.bonus >= 25000 ? Rgb{150, 30, 30} : kSteelDark);
    DrawPixelText(cr, p.label, int(f.X(kFace + 22)), int(y), value);
  }
  // The title under the flight.
  paint::TitleStyle title;
  title.size = 26;
  title.top = {255, 236, 170};
  title.bottom = kBrass;
  paint::TitleCentred(cr, "SKILL SHOT", f.X(180), f.Y(58), title);
  const PixelTextStyle hint{12, false, {{200, 210, 230}, {120, 130, 150}}, {0, 0, 0}, true};
  DrawPixelText(cr, "HOLD ENTER, LET GO", int(f.X(108)), int(f.Y(48)), hint);
  return stage.Shape(art);
}

// A pocket's back, glowing: dim to bright, then its resting light.
std::vector<Bitmap> PocketLights(StageWriter& stage, size_t i) {
  const Rect r = PocketBack(i);
  std::vector<Bitmap> pictures;
  for (const double glow : {0.5, 1.0, 0.2}) {
    Art art(r.Width(), r.Height());
    cairo_t* cr = art.Cr();
    cairo_rectangle(cr, 0, 0, r.Width(), r.Height());
    paint::LitGradient(cr, 0, 0, r.Width(), r.Height(), Mix(kBrassDark, {255, 250, 210}, glow),
                       Mix({20, 10, 0}, kBrass, glow));
    paint::FillOutlined(cr, kInk);
    pictures.push_back(stage.Shape(art));
  }
  return pictures;
}

Bitmap LampPicture(StageWriter& stage, bool on) {
  Art art(8, 8);
  cairo_t* cr = art.Cr();
  cairo_arc(cr, 4, 4, 3.5, 0, 2 * M_PI);
  if (on) {
    paint::RadialGradient(cr, 3, 3, 4.5, {255, 250, 210}, {230, 120, 20});
  } else {
    paint::RadialGradient(cr, 3, 3, 4.5, {110, 70, 30}, {40, 20, 8});
  }
  paint::FillOutlined(cr, kInk);
  return stage.Shape(art);
}

}  // namespace

void BuildSkillShot(StageWriter& stage) {
  stage.Music(music::kBonus, -1);
  stage.Field(kScreen);
  // The plate behind, in tiles; the field's picture over it.
  stage.Act(new Terrain(kScreen, PlateTile(stage)), StageWriter::kBackground);
  stage.Act(new FillRectView(Rect{kBack, kPockets.back().bottom - 6, kFace, kPocketsTop + 4}, kBlack),
            StageWriter::kBackground + 1);
  stage.Act(new StillView(kScreen, FieldPicture(stage)), StageWriter::kBackground + 2);
  for (const auto& wall : Walls()) stage.Act(tables::Wall(wall));
  for (GameComponent* kicker :
       tables::Kickers({kKicker}, tables::SlingshotPictures(stage, {kKicker}, kKit), kKickScore, sound::kKicker)) {
    stage.Act(kicker);
  }
  const Bitmap on = LampPicture(stage, true);
  const Bitmap off = LampPicture(stage, false);
  const auto lamps = static_cast<int32_t>(kPockets.size());
  for (int32_t i = 0; i < lamps; ++i) {
    stage.Act(PocketPortal(i, PocketLights(stage, i)));
    stage.Act(Lamp({kFace + 8, (kPockets[i].bottom + PocketTop(i)) / 2 - 4}, on, off, i * kBlinkTicks, lamps));
  }
  stage.Act(Floor());
  stage.Act(tables::Plunger(tables::PlungerPictures(stage, kKit), sound::kPlungerPull, sound::kLaunch));
  stage.Act(tables::Ball(ExitDoor::kRestart, tables::BallPictures(stage, kKit), tables::kBallOverPanel),
            tables::kBallDepth);
  const tables::PanelArt panel = tables::PanelPictures(stage, kKit);
  stage.Add(tables::ScorePanel(panel), StageWriter::kOverlay);
  // No drain here pays a bonus, but the popup's picture is made with the
  // panel's and must live until the stage is written.
  stage.Add(tables::BonusPopup(panel, sound::kBonusTick, sound::kBonusDone), StageWriter::kOverlay + 1);
}

}  // namespace content

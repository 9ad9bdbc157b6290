/*
 * Assembles pinball tables and special stages from kernel and table components, with plain
 * geometry in place of artwork. Coordinates have y pointing up, and outlines are closed and
 * clockwise. Small builders wrap one another: a shape becomes a contour, and a Performer gives it
 * the collision category by which balls and solids meet. BuildFlipperTable returns a field that is
 * not yet part of a stage, while the two stage writers start from NewStage and AddField, fill the
 * field and save the result with WriteGlass. NewStage also sets the shared palette, so the colour
 * numbers used here are indices into it.
 */
#include "support/table_stages.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <numbers>
#include <vector>

#include "audio/sample_file.h"
#include "graphics/bitmap_font.h"
#include "kernel/animation_builder.h"
#include "kernel/anime.h"
#include "kernel/collider.h"
#include "kernel/contour.h"
#include "kernel/game_group.h"
#include "kernel/looking_glass.h"
#include "kernel/message_codes.h"
#include "kernel/performer.h"
#include "kernel/playground.h"
#include "kernel/polygon.h"
#include "kernel/still_view_with_contour.h"
#include "kernel/terrain_scroller.h"
#include "kernel/tracker_commands.h"
#include "kernel/vector_tracker.h"
#include "kernel/views.h"
#include "platform/scan_codes.h"
#include "shell/stage_sequencer.h"
#include "support/stage_files.h"
#include "table/edit_signature.h"
#include "table/flipper.h"
#include "table/grabbers.h"
#include "table/high_score.h"
#include "table/number_views.h"
#include "table/plunger.h"
#include "table/scroll_scenes.h"
#include "table/slot_machine.h"

namespace table_stages {

namespace {

constexpr Rect kScreen{0, 0, 320, 240};

// Clockwise (y up), as solid outlines face outwards.
Shape Box(int32_t w, int32_t h) {
  // The fifth point repeats the first to close the outline.
  const Point points[] = {{0, 0}, {0, h}, {w, h}, {w, 0}, {0, 0}};
  return Shape(5, points);
}

// An octagon, so that a ball meets flat walls with a slanted edge first.
Shape Round(int32_t size) {
  // A size of 8 gives c = 2 and f = 6, so two pixels are cut from each corner: the left wall runs
  // from (0, 2) to (0, 6) and the slanted edge above it ends at (2, 8).
  const int32_t c = size / 4;
  const int32_t f = size - c;
  const Point points[] = {{c, 0}, {0, c}, {0, f}, {c, size}, {f, size}, {size, f}, {size, c}, {f, 0}, {c, 0}};
  return Shape(9, points);
}

// The corners moved to start at `origin`, in clockwise order, closed.
Shape OutlineOf(std::vector<Point> corners, Point origin) {
  // The shoelace sum is positive for counterclockwise corners when y points up, and those are
  // reversed. The corners (236, 236), (316, 236), (316, 170) sum to -5280, twice the triangle's
  // area and negative, so they stay as they are. The products are taken in 64 bits so that they
  // cannot overflow.
  int64_t twiceArea = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Point& a = corners[i];
    const Point& b = corners[(i + 1) % corners.size()];
    twiceArea += int64_t{a.x} * b.y - int64_t{b.x} * a.y;
  }
  if (twiceArea > 0) std::reverse(corners.begin(), corners.end());
  for (Point& p : corners) p = {p.x - origin.x, p.y - origin.y};
  // Closing comes after the possible reversal, so that the repeated point matches whichever corner
  // is now first.
  corners.push_back(corners.front());
  return Shape(static_cast<int32_t>(corners.size()), corners.data());
}

// Needs at least one corner. The upper edges are the largest coordinates themselves, so the width
// is the largest x minus the smallest.
Rect Bounds(const std::vector<Point>& corners) {
  Rect r{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const Point& p : corners)
    r = {std::min(r.x0, p.x), std::min(r.y0, p.y), std::max(r.x1, p.x), std::max(r.y1, p.y)};
  return r;
}

// The flipper at `degrees` above level (the tip end lower when negative): a
// tapered bar from a round pivot end to a narrower tip, its corners relative
// to the pivot.
std::vector<Point> FlipperCorners(double degrees, bool left) {
  constexpr double kPivotRadius = 5.0;
  constexpr double kTipRadius = 3.0;
  const double a = degrees * std::numbers::pi / 180.0;
  // (ux, uy) points from the pivot to the tip and (nx, ny) is the same vector turned a quarter
  // counterclockwise. Mirroring just ux makes a right flipper point left while positive degrees
  // still raise its tip. A level left flipper has u = (1, 0) and n = (0, 1), so its upper edge
  // runs from (0, 5) to (56, 3).
  const double ux = left ? std::cos(a) : -std::cos(a);
  const double uy = std::sin(a);
  const double nx = -uy;
  const double ny = ux;
  const double tx = kFlipperLength * ux;
  const double ty = kFlipperLength * uy;
  const double d = std::numbers::sqrt2 / 2;
  const double around[][2] = {
      {kPivotRadius * nx, kPivotRadius * ny},
      {tx + kTipRadius * nx, ty + kTipRadius * ny},
      {tx + kTipRadius * d * (nx + ux), ty + kTipRadius * d * (ny + uy)},
      {tx + kTipRadius * d * (ux - nx), ty + kTipRadius * d * (uy - ny)},
      {tx - kTipRadius * nx, ty - kTipRadius * ny},
      {-kPivotRadius * nx, -kPivotRadius * ny},
      {-kPivotRadius * d * (nx + ux), -kPivotRadius * d * (ny + uy)},
      {kPivotRadius * d * (nx - ux), kPivotRadius * d * (ny - uy)},
  };
  std::vector<Point> corners;
  for (const auto& p : around) {
    corners.push_back({static_cast<int32_t>(std::lround(p[0])), static_cast<int32_t>(std::lround(p[1]))});
  }
  return corners;
}

}  // namespace

GameComponent* Outline(const Rect& r) { return new Contour(r, Box(r.Width(), r.Height())); }

GameComponent* Wall(const Rect& r) { return Solid(Outline(r)); }

GameComponent* Wall(std::initializer_list<Point> corners) {
  const std::vector<Point> points(corners);
  const Rect box = Bounds(points);
  return Solid(new Contour(box, OutlineOf(points, {box.x0, box.y0})));
}

GameComponent* Solid(GameComponent* element) { return new Performer(element, kSolid); }

// The picture is a full square but collisions use the octagon from Round. The wrapping order is
// view, tracker, scroller, performer, and the outermost layer carries the ball category.
GameComponent* Ball(Point at, Vector velocity, bool gravity, int32_t colour) {
  const std::vector<std::vector<uint8_t>> rows(kBallSize,
                                               std::vector<uint8_t>(kBallSize, static_cast<uint8_t>(colour)));
  auto* view = new StillViewWithContour(Rect{at.x, at.y, at.x + kBallSize, at.y + kBallSize},
                                        stage_files::PictureBitmap(rows), Round(kBallSize));
  auto* tracker = new VectorBumper(view, 1, gravity, velocity, kSolid);
  // The field is the size of the screen: nothing to scroll, but the scroller
  // is what carries out a move-to.
  return new Performer(new TerrainScroller(tracker, kScreen, kScreen), kBalls);
}

GameComponent* FlipperAt(Point pivot, bool left, int32_t key, int32_t colour) {
  // Eight cels, numbered 0 to 7, cover the swing: from -28 degrees in steps of 8 the last one
  // stands at -28 + 56 = 28.
  constexpr int32_t kSwing = 7;
  constexpr double kRest = -28.0;
  constexpr double kStep = 8.0;
  // The anchor is the resting cel's corner, so that showing it at the start
  // moves nothing: a stage written after that reads back the same.
  const Point anchor{pivot.x + Bounds(FlipperCorners(kRest, left)).x0,
                     pivot.y + Bounds(FlipperCorners(kRest, left)).y0};
  std::vector<Celluloid*> cels;
  for (int32_t i = 0; i <= kSwing; ++i) {
    const std::vector<Point> corners = FlipperCorners(kRest + kStep * i, left);
    const Rect box = Bounds(corners);
    const std::vector<std::vector<uint8_t>> rows(
        static_cast<size_t>(box.Height()),
        std::vector<uint8_t>(static_cast<size_t>(box.Width()), static_cast<uint8_t>(colour)));
    // Offsets are relative to the anchor, so the resting cel gets (0, 0) and the others keep the
    // pivot at one place on the field however their bounding boxes change.
    cels.push_back(new CelluloidWithContour({pivot.x + box.x0 - anchor.x, pivot.y + box.y0 - anchor.y},
                                            stage_files::PictureBitmap(rows), OutlineOf(corners, {box.x0, box.y0})));
  }
  RefCount<MapStringToObj> sequences = animation_builder::NewDictionary();
  const auto add = [&sequences](const char* name, int32_t length, const std::vector<Celluloid*>& frames) {
    auto* list = new List;
    // The same cel objects go into more than one list: the resting cel is in both "Start" and
    // "Down", and the cels between the two ends are in both "Up" and "Down".
    for (Celluloid* cel : frames) list->AddAtTail(new PairObjectToInt(cel, 1, 1));
    sequences->Assign(name, new PairObjectToInt(list, length, 1));
  };
  add("Start", 1, {cels.front()});
  // Both movements leave out the cel they start from. "Up" runs through cels 1 to 7 and "Down"
  // through 6 to 0, so each has kSwing frames, as its length says.
  add("Up", kSwing, std::vector<Celluloid*>(cels.begin() + 1, cels.end()));
  add("Down", kSwing, std::vector<Celluloid*>(cels.rbegin() + 1, cels.rend()));
  auto* anime = new Anime(Rect{anchor.x, anchor.y, anchor.x + 1, anchor.y + 1}, sequences);
  // The flag is added to the attributes already present, so none of the others are lost.
  anime->SetAttributes(anime->PeekAttributes() | GameComponent::Solid);
  return new Collider(new Flipper(anime, key, left), kSolid, kBalls);
}

Playground* BuildFlipperTable(const FlipperTable& table) {
  constexpr int32_t kFlipperColour = 30;
  constexpr int32_t kBallColour = 60;
  constexpr int32_t kLane = FlipperTable::kLaneWall;
  auto* field = new Playground(kScreen);
  field->Add(Wall({0, 0, 4, 240}));
  field->Add(Wall({316, 0, 320, 240}));
  field->Add(Wall({0, 236, 320, 240}));
  // The corner that turns a launch from the lane into the field.
  field->Add(Wall({{236, 236}, {316, 236}, {316, 170}}));
  // Pointed, so that no ball comes to rest on it.
  field->Add(Wall({{kLane, 0}, {kLane, 160}, {kLane + 2, 164}, {kLane + 4, 160}, {kLane + 4, 0}}));
  if (table.guides) {
    field->Add(Wall({{4, 106}, {90, 60}, {90, 54}, {4, 100}}));
    // These corners are listed counterclockwise, unlike those of the left guide. Their sum in
    // OutlineOf is 672, so they are reversed there and the wall still faces outwards.
    field->Add(Wall({{kLane, 106}, {230, 60}, {230, 54}, {kLane, 100}}));
  }
  field->Add(FlipperAt(FlipperTable::kLeftPivot, true, scan::kLeftFlipper, kFlipperColour));
  field->Add(FlipperAt(FlipperTable::kRightPivot, false, scan::kRightFlipper, kFlipperColour));
  // The drain fills the floor from the left wall to the lane wall. It stops at kLane, so a ball
  // falling back down the lane meets the plunger instead.
  field->Add(Solid(new ExitDoor(Outline({4, 0, kLane, 6}), {10, 20, 0, Grabber::Unchanged, Grabber::Unchanged},
                                table.drainNextStage)));
  // The plunger spans x 292 to 312, inside the lane between the lane wall, which ends at 290, and
  // the outer wall at 316.
  field->Add(Solid(new Plunger(Outline({kLane + 6, 6, 312, 16}),
                               {1, 1, Grabber::KeepShown | Grabber::CentreHeld, Grabber::Centred, Grabber::After})));
  field->Add(Ball(table.ball, table.ballVelocity, true, kBallColour));
  return field;
}

// The caller owns the returned stage; the writers below hold it in a unique_ptr.
LookingGlass* NewStage(int32_t background) {
  stage_files::SetTestPalette();
  auto* glass = new LookingGlass(kScreen);
  glass->Add(new FillRectView(kScreen, background));
  return glass;
}

Playground* AddField(LookingGlass& glass) {
  auto* field = new Playground(kScreen);
  glass.Add(field);
  return field;
}

void WriteHighScoreStage(const std::string& path, int32_t background, int32_t endNextStage) {
  std::unique_ptr<LookingGlass> glass(NewStage(background));
  Playground* field = AddField(*glass);
  auto* displays = new GameGroup(kScreen);
  const BitmapFont font(new BitmapFontRep(8, 8));
  for (int32_t row = 0; row < HighScore::kRecords; ++row) {
    // Row 0 is the highest, at y = 180, and each further row sits 30 lower, with the name on the
    // left and its score on the right.
    const int32_t y = 180 - 30 * row;
    displays->Add(new EditSignature({40, y, 120, y + 8}, 3, font));
    displays->Add(new GameDouble({160, y, 260, y + 8}, 10, font));
  }
  field->Add(new HighScore(stage_files::Scripted(
      displays, {{"End", {new WaitType(5), new EvPostCommandType(MessageCode::EndStage, endNextStage)}}})));
  stage_files::WriteGlass(path, *glass);
}

Rect ReelWindow(int32_t reel) {
  // Reels 0, 1 and 2 start at x = 80, 150 and 220, which leaves 50 pixels between neighbouring
  // windows.
  const int32_t x = 80 + 70 * reel;
  return {x, 100, x + kReelWidth, 100 + SlotWindow::kPixelsPerSymbol};
}

void WriteChanceStage(const std::string& path, int32_t background) {
  const int32_t height = SlotMachine::kSymbols * SlotWindow::kPixelsPerSymbol;
  std::vector<std::vector<uint8_t>> rows;
  for (int32_t row = 0; row < height; ++row) {
    // Rows are listed from the top, so the count is turned round to put symbol 0 at the bottom.
    // With 8 symbols of 58 pixels, row 463 gives 0 / 58 = 0 and row 0 gives 463 / 58 = 7.
    const int32_t symbol = (height - 1 - row) / SlotWindow::kPixelsPerSymbol;
    rows.emplace_back(kReelWidth, static_cast<uint8_t>(kFirstSymbol + symbol));
  }
  const Bitmap strip = stage_files::PictureBitmap(rows);
  std::unique_ptr<LookingGlass> glass(NewStage(background));
  Playground* field = AddField(*glass);
  auto* reels = new GameGroup(kScreen);
  for (int32_t reel = 0; reel < SlotMachine::kReels; ++reel) {
    reels->Add(new SlotWindow(new ParallaxScene(ReelWindow(reel), strip, {0, 0}), 0, {0, 0}));
  }
  // Both outcomes wait equally long before they post, so a test tells them apart by the stage
  // number in the answer.
  field->Add(new SlotMachine(stage_files::Scripted(
      reels,
      {{"Bingo", {new WaitType(kAnnounceTicks), new EvPostCommandType(MessageCode::EndStage, shell::kChanceTaken)}},
       {"NoDice", {new WaitType(kAnnounceTicks), new EvPostCommandType(MessageCode::EndStage, kChanceDeclined)}}})));
  stage_files::WriteGlass(path, *glass);
}

void WriteSampleFile(const std::string& path) {
  // The temporary stream closes at the end of the statement, so the file is complete when the
  // function returns.
  std::ofstream(path, std::ios::binary) << SampleFile(11025, {10, -10, 10, -10});
}

}  // namespace table_stages

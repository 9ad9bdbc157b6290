#pragma once

// Pieces of pinball stages built in code: walls, a ball, and the elements
// the end-to-end runs play with.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "graphics/rect.h"
#include "kernel/vector_math.h"

class GameComponent;
class LookingGlass;
class Playground;

namespace table_stages {

// Collision categories: what a ball bounces off, and the balls themselves.
constexpr uint32_t kSolid = 2;
constexpr uint32_t kBalls = 1;
constexpr int32_t kBallSize = 8;

// A solid, invisible rectangle: a wall, or the shape of an element.
GameComponent* Outline(const Rect& r);
// A registered wall.
GameComponent* Wall(const Rect& r);
// A registered wall of any outline, its corners in play-field coordinates.
GameComponent* Wall(std::initializer_list<Point> corners);
// An element wrapped so that balls touch it.
GameComponent* Solid(GameComponent* element);
// A ball of one colour, with a tracker that moves and bounces it and puts it
// where a move-to notification says.
GameComponent* Ball(Point at, Vector velocity, bool gravity, int32_t colour);

// A flipper turning about its pivot: it rests tipped 28 degrees down and
// swings 56 degrees up in seven one-tick cels, each a solid outline.
constexpr int32_t kFlipperLength = 56;
GameComponent* FlipperAt(Point pivot, bool left, int32_t key, int32_t colour);

// A flipper table on one screen: two flippers over the drain, guides that
// lead down onto them (or open outlanes beside them), and a plunger lane on
// the right whose launches a corner turns into the field. The drain answers
// `drainNextStage` after the last ball; `ball` is where the ball starts and how it moves.
struct FlipperTable {
  static constexpr Point kLeftPivot{96, 52};
  static constexpr Point kRightPivot{224, 52};
  static constexpr int32_t kLaneWall = 286;

  bool guides = true;
  int32_t drainNextStage = 12;
  Point ball{300, 120};
  Vector ballVelocity{};
};
Playground* BuildFlipperTable(const FlipperTable& table);

// A stage root over a background of one colour, and a play field added to it.
LookingGlass* NewStage(int32_t background);
Playground* AddField(LookingGlass& glass);

// The high-score screen: the table over three name fields of three letters
// and three score displays; its "End" answers `endNextStage`.
void WriteHighScoreStage(const std::string& path, int32_t background, int32_t endNextStage);

// A reel window of the chance stage and the strip it shows: eight symbols
// of 58 pixels, symbol k in colour kFirstSymbol + k, symbol 0 at the bottom.
constexpr int32_t kFirstSymbol = 100;
constexpr int32_t kReelWidth = 20;
Rect ReelWindow(int32_t reel);
// The slot machine over three reels; its "Bingo" takes the chance and its
// "NoDice" declines it, each once the reels have had time to stop.
constexpr int32_t kAnnounceTicks = 600;
constexpr int32_t kChanceDeclined = 2;
void WriteChanceStage(const std::string& path, int32_t background);

// A four-sample sound file at path.
void WriteSampleFile(const std::string& path);

}  // namespace table_stages

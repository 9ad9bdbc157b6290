#pragma once

// Stage files and "pause.res" built in code, as the game reads them.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/rect.h"

class CommandType;
class GameComponent;
class LookingGlass;
class Object;

namespace stage_files {

// A rectangle of one palette index at a depth.
struct Fill {
  Rect rect;
  int32_t colour;
  int32_t z = 0;
};

// A picture given row by row, top row first; each entry a palette index.
struct Picture {
  Point position;
  std::vector<std::vector<uint8_t>> rows;
  int32_t z = 0;
};

struct StageSpec {
  std::vector<Fill> fills;
  std::vector<Picture> pictures;
  // Posted as an EndStage command once `ticks` have passed; nothing: the stage runs on.
  std::optional<int32_t> answer;
  int32_t ticks = 4;
  // The music module the stage plays (a DOS file name; empty: none) and its
  // repeat count.
  std::string module;
  int32_t repeat = 0;
  // A sample file (a DOS name; it must exist when the stage is written) that
  // the answering actor plays as it starts; empty: none.
  std::string sound;
};

// A stage that answers after `ticks` and shows nothing yet.
inline StageSpec Answering(int32_t answer, int32_t ticks = 4) {
  StageSpec stage;
  stage.answer = answer;
  stage.ticks = ticks;
  return stage;
}

// Entry i of the palette every test stage carries: red i mod 64, green
// 16 × (i div 64), blue 0 (6-bit values), so that a colour tells its index.
void SetTestPalette();
// The palette index of an 8-bit RGB colour of that palette, -1 for others.
int32_t IndexOf(uint8_t red, uint8_t green, uint8_t blue);

void WriteStage(const std::string& path, const StageSpec& stage);
// A stage built in code, written as the game reads it.
void WriteGlass(const std::string& path, const LookingGlass& glass);

// A picture given row by row, top row first.
Bitmap PictureBitmap(const std::vector<std::vector<uint8_t>>& rows);

struct Script {
  const char* name;
  std::initializer_list<CommandType*> commands;
};
// Runs the named scripts on what it wraps.
GameComponent* Scripted(GameComponent* inner, std::initializer_list<Script> scripts);
// The same as an actor of the play field.
GameComponent* ScriptedActor(GameComponent* view, std::initializer_list<Script> scripts);
// Two pause components: a square of `colour` at the top-left corner of the
// screen (10 × 10) and an invisible one.
void WritePauseFile(const std::string& path, int32_t colour);

// Top-level objects one after the other, each in its own brackets, as
// "pause.res" holds its two.
void WriteObjects(const std::string& path, std::initializer_list<const Object*> objects);

inline constexpr Rect kPauseSquare{0, 230, 10, 240};

}  // namespace stage_files

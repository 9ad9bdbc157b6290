#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>

#include "builder/art.h"
#include "builder/picture_set.h"
#include "builder/stage_palette.h"
#include "graphics/rect.h"
#include "kernel/score_card.h"

class GameComponent;
class LookingGlass;
class Object;
class Playground;

namespace content {

// The screen: 320 x 240, y up, (0, 0) the bottom-left corner.
inline constexpr int kScreenWidth = 320;
inline constexpr int kScreenHeight = 240;
inline constexpr Rect kScreen{0, 0, kScreenWidth, kScreenHeight};
// A rectangle given as a drawing program gives it: its top edge counted down
// from the top of the screen.
constexpr Rect FromTop(int x, int top, int width, int height) {
  return {x, kScreenHeight - top - height, x + width, kScreenHeight - top};
}

// One stage file being made: its palette and pictures, its component tree
// under the stage root, its music. Written with the game's own classes, so
// whatever it writes, the game reads.
class StageWriter {
 public:
  // Depths: backgrounds, then the play field, then what stays on the screen.
  static constexpr int32_t kBackground = -10;
  static constexpr int32_t kFieldDepth = 0;
  static constexpr int32_t kOverlay = 10;

  explicit StageWriter(std::string fileName);
  StageWriter(const StageWriter&) = delete;
  StageWriter& operator=(const StageWriter&) = delete;
  ~StageWriter();

  const std::string& FileName() const { return fileName_; }
  StagePalette& Palette() { return palette_; }
  Bitmap Opaque(const Art& art, bool dither = true) { return pictures_.Opaque(art, dither); }
  Bitmap Shape(const Art& art, bool dither = true) { return pictures_.Shape(art, dither); }
  Bitmap Light(const Art& art, int firstRow, int rows) { return pictures_.Light(art, firstRow, rows); }

  // Adds a component to the stage root at a depth; answers it.
  GameComponent* Add(GameComponent* component, int32_t z);
  // A still picture with its bottom-left corner at `at`.
  GameComponent* Picture(Point at, const Bitmap& picture, int32_t z);
  // The play field, where actors live; made on first use (`rect` then sets
  // its size: 320 wide, up to the height of the video memory).
  Playground& Field(const Rect& rect = kScreen);
  // Adds an actor (or any component) to the play field; answers it.
  GameComponent* Act(GameComponent* component, int32_t z = 0);

  // The module the stage plays; repeat -1 loops it for ever.
  void Music(const char* module, int32_t repeat);
  // The stage file holds an all-black palette: a script fades it in.
  void StartsBlack() { startsBlack_ = true; }
  // Chooses the palette now (for fades that need it); pictures made later
  // take the nearest colours of this palette.
  std::array<uint8_t, 768> FinalPalette();

  // Writes dataDir/fileName; false with the reason in `errors`.
  bool Write(const std::string& dataDir, std::ostream& errors);

 private:
  std::string fileName_;
  // The game always has a card: elements that read it as they start find one.
  ScoreCard card_{3};
  StagePalette palette_;
  PictureSet pictures_;
  LookingGlass* root_;
  Playground* field_ = nullptr;
  bool startsBlack_ = false;
};

// Top-level objects one after the other, each framed, as "pause.res" holds
// its two; false with the reason in `errors`.
bool WriteObjectFile(const std::string& path, std::initializer_list<const Object*> objects, std::ostream& errors);

}  // namespace content

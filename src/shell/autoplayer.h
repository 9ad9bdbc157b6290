#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "shell/autoplay_table.h"

class GameGroup;

namespace platform {
struct Options;
}

namespace shell {

class PlayerKeys;
struct StageSurvey;

// The built-in player of attract mode: it starts a game from the title,
// launches the balls, works the flippers, spins the chance, types a name
// for the high scores, and starts again. It only looks at the stage and
// presses keys, as a player at the keyboard does, and decides from what it
// sees and the tick count alone, so that a headless run repeats exactly.
class Autoplayer {
 public:
  // `log`, when given, gets a line for each stage and ball:
  //   TICK FILE stage | launch CHARGE | lost SECONDS between|outlane|elsewhere
  //   | left SECONDS | quit
  Autoplayer(PlayerKeys& keys, std::ostream* log);

  // A stage file has been read and is about to run.
  void StageBegins(const std::string& fileName, uint32_t tick);
  // The stage has nothing to do until the next tick: look and press keys.
  void Look(GameGroup& stage, uint32_t tick);

  // The player of the game's command line (--autoplay), or nullptr. A log
  // that cannot be written is reported, with exit status 1.
  static void Start(const platform::Options& options);
  static Autoplayer* Current();

 private:
  void PlayTable(const StageSurvey& survey, uint32_t tick);
  void TypeName(const StageSurvey& survey, uint32_t tick);
  void AnswerScreen(const StageSurvey& survey, uint32_t tick);
  void EndTable(uint32_t tick);
  void NoteBalls();
  void Note(uint32_t tick, const std::string& what);

  PlayerKeys& keys_;
  std::ostream* log_;
  std::string stage_;
  uint32_t stageStart_ = 0;
  uint32_t lastLook_ = 0;
  bool looked_ = false;
  // Menu keys go one at a time, at a pace a viewer can follow.
  uint32_t nextKey_ = 0;
  std::optional<TablePlayer> table_;
  // A game keeps the lives the last one left: after a game the player sets
  // the ball count on the options screen before it starts the next.
  bool renewLives_ = false;
  bool optionsTried_ = false;
  bool quitting_ = false;
  uint32_t games_ = 0;
  std::string name_;
  int32_t typed_ = 0;
  int32_t nameStart_ = -1;
};

}  // namespace shell

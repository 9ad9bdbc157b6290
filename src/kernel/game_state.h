#pragma once

#include <cstdint>

// What the stages share besides the score card: how many pausers hold the
// play field still (while not 0 it stands still), and the menu selection the
// last RememberSelection command left for the next stage's menu. The program's
// services install theirs; until then, and between runs, a default one serves.
struct GameState {
  int32_t pauseCount = 0;
  int32_t lastSelection = 0;

  static GameState& Current();
  // Answers the state it replaces; nullptr puts back the default one.
  static GameState* Install(GameState* state);
};

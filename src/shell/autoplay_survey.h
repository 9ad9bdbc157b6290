#pragma once

#include <vector>

class EditSignature;
class ExitDoor;
class Flipper;
class GameGroup;
class PinballOptions;
class Plunger;
class QuitSelect;
class QuitYesNo;
class SelectStart;
class SlotMachine;
class VectorTracker;

namespace shell {

// What the built-in player looks at on a stage before it presses a key. The
// pointers are good for one look: components come and go between ticks.
struct StageSurvey {
  std::vector<Flipper*> flippers;
  std::vector<Plunger*> plungers;
  std::vector<ExitDoor*> drains;
  // Trackers that gravity pulls: the balls.
  std::vector<VectorTracker*> balls;
  SelectStart* menu = nullptr;
  PinballOptions* options = nullptr;
  QuitSelect* anyKey = nullptr;
  SlotMachine* slotMachine = nullptr;
  // Only a name entry that is taking letters.
  EditSignature* nameEntry = nullptr;
  QuitYesNo* quitQuestion = nullptr;

  bool IsTable() const { return !flippers.empty() || !plungers.empty(); }
};

// Every component of the stage, through groups and decorator chains.
StageSurvey Survey(GameGroup& stage);

}  // namespace shell

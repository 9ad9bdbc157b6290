#pragma once

// A table stage from the built game data, read and run in the test's own
// process, and ways to find its parts on the field.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/table_player.h"
#include "kernel/game_decorator.h"
#include "kernel/looking_glass.h"
#include "kernel/performer.h"
#include "kernel/score_card.h"
#include "kernel/stage_fixture.h"

namespace table_stage {

using table_player::ReadStage;

// The first component of class T in a decorator chain, or nullptr.
template <class T>
T* InChain(GameComponent* component) {
  while (!IsNil(component)) {
    if (auto* found = dynamic_cast<T*>(component)) return found;
    auto* decorator = dynamic_cast<GameDecorator*>(component);
    if (decorator == nullptr) return nullptr;
    component = decorator->PeekInner();
  }
  return nullptr;
}

// The performers on the current field.
std::vector<Performer*> Performers();

// Those whose chain holds a T.
template <class T>
std::vector<Performer*> PerformersWith() {
  std::vector<Performer*> found;
  for (Performer* p : Performers()) {
    if (InChain<T>(p) != nullptr) found.push_back(p);
  }
  return found;
}

// A table stage with a new game's score card, run tick by tick with the
// keys its host is given.
class Table {
 public:
  explicit Table(const std::string& file);

  // Runs until `ticks` have passed or the stage ends.
  void Tick(int32_t ticks = 1);

  stage::Screen screen;
  ScoreCard card{3};
  table_player::Host host;
  std::unique_ptr<LookingGlass> stage;
};

}  // namespace table_stage

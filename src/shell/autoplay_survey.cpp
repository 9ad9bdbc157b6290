/*
 * Walks the component tree of a stage and collects the parts the built-in player needs. Each child
 * is unwrapped through its decorators, every layer being looked at, and groups are entered
 * recursively. What to do with a class is cached by its type, so later visits skip needless casts,
 * while the StageSurvey itself is built anew on each call.
 */
#include "shell/autoplay_survey.h"

#include <typeinfo>
#include <unordered_map>

#include "kernel/game_group.h"
#include "kernel/vector_tracker.h"
#include "table/edit_signature.h"
#include "table/flipper.h"
#include "table/grabbers.h"
#include "table/menus.h"
#include "table/pinball_options.h"
#include "table/plunger.h"
#include "table/slot_machine.h"

namespace shell {

namespace {

template <class T>
bool Take(GameComponent* component, std::vector<T*>& into) {
  auto* found = dynamic_cast<T*>(component);
  if (found != nullptr) into.push_back(found);
  return found != nullptr;
}

template <class T>
bool Take(GameComponent* component, T*& into) {
  auto* found = dynamic_cast<T*>(component);
  // The first one found is kept; later ones are still recognised, so the answer is true.
  if (found != nullptr && into == nullptr) into = found;
  return found != nullptr;
}

// Takes what the survey wants of a component; answers whether its class is
// one the survey looks at.
bool Note(GameComponent* component, StageSurvey& survey) {
  if (Take(component, survey.flippers) || Take(component, survey.plungers) || Take(component, survey.drains) ||
      Take(component, survey.menu) || Take(component, survey.options) || Take(component, survey.anyKey) ||
      Take(component, survey.slotMachine) || Take(component, survey.quitQuestion)) {
    return true;
  }
  if (auto* tracker = dynamic_cast<VectorTracker*>(component)) {
    // A tracker without gravity also answers true: its class must stay noted, since the next
    // tracker may have gravity.
    if (tracker->HasGravity()) survey.balls.push_back(tracker);
    return true;
  }
  if (auto* entry = dynamic_cast<EditSignature*>(component)) {
    if (entry->IsEditing() && survey.nameEntry == nullptr) survey.nameEntry = entry;
    return true;
  }
  return false;
}

// What the survey does with a component's class, found once per class: a
// dynamic cast compares class names, and a table has hundreds of components
// to look at every tick.
enum Kind : uint8_t { kUnknown = 0, kKnown = 1, kNoted = 2, kDecorator = 4, kGroup = 8 };

uint8_t& KindOf(GameComponent* component) {
  static std::unordered_map<const std::type_info*, uint8_t> kinds;
  // A class met for the first time gets 0, which is kUnknown.
  return kinds[&typeid(*component)];
}

void Visit(GameComponent* skin, StageSurvey& survey) {
  GameComponent* component = skin;
  uint8_t kind = kUnknown;
  for (;;) {
    uint8_t& known = KindOf(component);
    if (known == kUnknown) {
      // kKnown keeps the value from being 0 even for a class of no interest; a noted decorator
      // gives 1 + 2 + 4 = 7.
      known = static_cast<uint8_t>(kKnown | (Note(component, survey) ? kNoted : 0) |
                                   (dynamic_cast<GameDecorator*>(component) ? kDecorator : 0) |
                                   (dynamic_cast<GameGroup*>(component) ? kGroup : 0));
    } else if (known & kNoted) {
      Note(component, survey);
    }
    kind = known;
    if (!(kind & kDecorator)) break;
    component = dynamic_cast<GameDecorator&>(*component).PeekInner();
    if (IsNil(component)) return;
  }
  // Here kind belongs to the innermost component, the one the loop stopped at.
  if (kind & kGroup) {
    auto& group = dynamic_cast<GameGroup&>(*component);
    for (GameComponent* child = group.Front(); !IsNil(child); child = group.After(*child)) Visit(child, survey);
  }
}

}  // namespace

StageSurvey Survey(GameGroup& stage) {
  StageSurvey survey;
  // The stage itself is not noted, only what lies in it.
  for (GameComponent* child = stage.Front(); !IsNil(child); child = stage.After(*child)) Visit(child, survey);
  return survey;
}

}  // namespace shell

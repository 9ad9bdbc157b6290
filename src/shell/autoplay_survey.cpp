#include "shell/autoplay_survey.h"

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
  if (found != nullptr && into == nullptr) into = found;
  return found != nullptr;
}

void Note(GameComponent* component, StageSurvey& survey) {
  if (Take(component, survey.flippers) || Take(component, survey.plungers) || Take(component, survey.drains) ||
      Take(component, survey.menu) || Take(component, survey.options) || Take(component, survey.anyKey) ||
      Take(component, survey.slotMachine) || Take(component, survey.quitQuestion)) {
    return;
  }
  if (auto* tracker = dynamic_cast<VectorTracker*>(component)) {
    if (tracker->HasGravity()) survey.balls.push_back(tracker);
  } else if (auto* entry = dynamic_cast<EditSignature*>(component)) {
    if (entry->IsEditing() && survey.nameEntry == nullptr) survey.nameEntry = entry;
  }
}

void Visit(GameComponent* skin, StageSurvey& survey) {
  GameComponent* component = skin;
  for (;;) {
    Note(component, survey);
    auto* decorator = dynamic_cast<GameDecorator*>(component);
    if (decorator == nullptr) break;
    component = decorator->PeekInner();
    if (IsNil(component)) return;
  }
  if (auto* group = dynamic_cast<GameGroup*>(component)) {
    for (GameComponent* child = group->Front(); !IsNil(child); child = group->After(*child)) Visit(child, survey);
  }
}

}  // namespace

StageSurvey Survey(GameGroup& stage) {
  StageSurvey survey;
  for (GameComponent* child = stage.Front(); !IsNil(child); child = stage.After(*child)) Visit(child, survey);
  return survey;
}

}  // namespace shell

/*
 * One pointer names the state in force; Install swaps it without copying, so an installed state
 * must outlive its use.
 */
#include "kernel/game_state.h"

namespace {

GameState defaultState;
GameState* currentState = &defaultState;

}  // namespace

GameState& GameState::Current() { return *currentState; }

GameState* GameState::Install(GameState* state) {
  // The default is answered as nullptr, so passing the answer back to Install restores it.
  GameState* previous = currentState == &defaultState ? nullptr : currentState;
  currentState = state != nullptr ? state : &defaultState;
  return previous;
}

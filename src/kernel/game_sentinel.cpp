/*
 * Gives a group's child list a head that can be compared with real children by location. Questions
 * that make sense just for a real component fail a postcondition and then return a neutral value.
 */
#include <climits>

#include "foundation/report.h"
#include "kernel/game_group.h"

REPORT_SOURCE("_GAMSNTL");

// The list head stands for no component: only its place in depth order and
// the plain coordinate answer are asked of it.

void GameSentinel::PeekLocation(int32_t& x, int32_t& y, int32_t& z) const {
  // No int32_t depth lies below INT_MIN, so in a comparison by z the head never ranks above a
  // child.
  x = INT_MAX;
  y = INT_MAX;
  z = INT_MIN;
}

void GameSentinel::MoveBy(Point) { POSTCONDITION(false); }
uint32_t GameSentinel::PeekMask() const {
  POSTCONDITION(false);
  return 0;
}
Point GameSentinel::PeekPosition() const {
  POSTCONDITION(false);
  return {};
}
Point GameSentinel::PeekSize() const {
  POSTCONDITION(false);
  return {};
}
bool GameSentinel::TestState(uint32_t) const {
  POSTCONDITION(false);
  return false;
}
bool GameSentinel::Detect(ContourDetector&) {
  POSTCONDITION(false);
  return false;
}
bool GameSentinel::NeedsCollide() const {
  POSTCONDITION(false);
  return false;
}
void GameSentinel::BeginUpdate() { POSTCONDITION(false); }
int32_t GameSentinel::PeekUpdateLevel() const {
  POSTCONDITION(false);
  return 0;
}
Point GameSentinel::PeekAbsolutePosition() const {
  POSTCONDITION(false);
  return {};
}
// The opposite direction, AbsoluteToLocal, is allowed on the head and returns its point unchanged.
Point GameSentinel::LocalToAbsolute(Point p) const {
  POSTCONDITION(false);
  return p;
}
void GameSentinel::MoveTo(Point) { POSTCONDITION(false); }
GameView* GameSentinel::PeekCore() const {
  POSTCONDITION(false);
  // A plain null pointer, unlike PeekOwner and PeekUtmostSkin, which answer the nil component.
  return nullptr;
}
GameComponent* GameSentinel::PeekOwner() const {
  POSTCONDITION(false);
  return NilComponent();
}
GameComponent* GameSentinel::PeekUtmostSkin() const {
  POSTCONDITION(false);
  return NilComponent();
}
void GameSentinel::SetState(uint32_t, bool) { POSTCONDITION(false); }
void GameSentinel::EndUpdate() { POSTCONDITION(false); }
void GameSentinel::Rebase(Point) { POSTCONDITION(false); }
void GameSentinel::SetOwner(GameComponent*) { POSTCONDITION(false); }
Object* GameSentinel::Clone() const {
  POSTCONDITION(false);
  return NILOBJECT;
}

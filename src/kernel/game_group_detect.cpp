#include "kernel/collision_detector.h"
#include "kernel/game_group.h"

// Later children lie on top: they are tested first.
bool GameGroup::Detect(ContourDetector& detector) {
  for (GameLink* link = children_.Previous(); link != &children_; link = link->Previous()) {
    if (detector.CheckChild(*static_cast<GameView*>(link)->PeekUtmostSkin())) {
      return true;
    }
  }
  return false;
}

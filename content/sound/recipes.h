#pragma once

#include "sound/wave.h"

// One recipe per effect, named for what the game uses it for. Each answers
// the raw wave; the build sets its level.
namespace sound::recipe {

// The table's hardware (table_sounds.cpp).
Wave Bumper();
Wave Slingshot();
Wave FlipperUp();
Wave FlipperDown();
Wave PlungerPull();
Wave Launch();
Wave Drain();
Wave Target();
Wave Rollover();
Wave Gate();
Wave Kicker();

// The ball's powers and rewards (power_sounds.cpp).
Wave Teleport();
Wave Charge();
Wave Discharge();
Wave Portal();
Wave ExtraBallLit();
Wave ExtraLife();
Wave Star();
Wave Laser();

// Enemies, bosses and their worlds (creature_sounds.cpp).
Wave EnemyHit();
Wave EnemyDown();
Wave EnemySpawn();
Wave BossHit();
Wave BossDown();
Wave BossRoar();
Wave Shield();
Wave FireBreath();
Wave GhostWail();
Wave Machine();
Wave Thunder();

// Menus, counters and the slot machine (screen_sounds.cpp).
Wave Coin();
Wave MenuMove();
Wave MenuSelect();
Wave Pause();
Wave Question();
Wave KeyClick();
Wave BonusTick();
Wave BonusDone();
Wave ReelSpin();
Wave ReelStop();
Wave Bingo();
Wave NoDice();
Wave Sting();

}  // namespace sound::recipe

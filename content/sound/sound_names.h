#pragma once

// The game's 43 sound effects by what the stages use them for, as the DOS
// file names the stages hold. The files are those the options screen's sound
// test plays, in its order.

namespace sound {

inline constexpr const char* kBumper = ".\\sound\\SE03.WAU";        // a reflector kicks the ball
inline constexpr const char* kSlingshot = ".\\sound\\SE04.WAU";     // a slingshot kicks the ball
inline constexpr const char* kFlipperUp = ".\\sound\\SE07.WAU";     // a flipper swings up
inline constexpr const char* kFlipperDown = ".\\sound\\SE09.WAU";   // a flipper falls back
inline constexpr const char* kPlungerPull = ".\\sound\\SE0A.WAU";   // the spring compresses one step
inline constexpr const char* kLaunch = ".\\sound\\SE0B.WAU";        // the plunger lets the ball go
inline constexpr const char* kDrain = ".\\sound\\SE0C.WAU";         // a ball is lost
inline constexpr const char* kTarget = ".\\sound\\SE0E.WAU";        // a one-shot target falls
inline constexpr const char* kRollover = ".\\sound\\SE12.WAU";      // a lane or rollover sensor
inline constexpr const char* kGate = ".\\sound\\SE15.WAU";          // a one-way gate swings
inline constexpr const char* kKicker = ".\\sound\\SE16.WAU";        // a kicker sends the ball off
inline constexpr const char* kTeleport = ".\\sound\\SE18.WAU";      // the teleporter carries the ball
inline constexpr const char* kCharge = ".\\sound\\SE1A.WAU";        // the ball's weapon is charged
inline constexpr const char* kDischarge = ".\\sound\\SE20.WAU";     // the charge runs out
inline constexpr const char* kPortal = ".\\sound\\SE21.WAU";        // a portal takes the ball
inline constexpr const char* kExtraBallLit = ".\\sound\\SE28.WAU";  // the extra ball lights
inline constexpr const char* kExtraLife = ".\\sound\\SE2B.WAU";     // a life is won
inline constexpr const char* kEnemyHit = ".\\sound\\SE30.WAU";      // an enemy takes a hit
inline constexpr const char* kEnemyDown = ".\\sound\\SE31.WAU";     // an enemy is destroyed
inline constexpr const char* kEnemySpawn = ".\\sound\\SE32.WAU";    // an enemy appears
inline constexpr const char* kStar = ".\\sound\\SE3B.WAU";          // a star lights: a wave fell
inline constexpr const char* kBossHit = ".\\sound\\SE40.WAU";       // a boss takes a hit
inline constexpr const char* kBossDown = ".\\sound\\SE41.WAU";      // a boss is destroyed
inline constexpr const char* kBossRoar = ".\\sound\\SE46.WAU";      // a boss attacks
inline constexpr const char* kShield = ".\\sound\\SE47.WAU";        // a hit rings off a shield
inline constexpr const char* kCoin = ".\\sound\\SOUND25.WAU";       // a coin drops (the chance screen)
inline constexpr const char* kMenuMove = ".\\sound\\TEST02.WAU";    // a menu cursor moves
inline constexpr const char* kMenuSelect = ".\\sound\\TEST0A.WAU";  // a menu entry is chosen
inline constexpr const char* kPause = ".\\sound\\TEST164.WAU";      // the pause panel
inline constexpr const char* kQuestion = ".\\sound\\TEST18.WAU";    // the quit question
inline constexpr const char* kKeyClick = ".\\sound\\TEST23.WAU";    // a letter of the name entry
inline constexpr const char* kBonusTick = ".\\sound\\TEST25.WAU";   // a hundred bonus points counted
inline constexpr const char* kBonusDone = ".\\sound\\TEST27.WAU";   // the bonus is paid
inline constexpr const char* kReelSpin = ".\\sound\\TEST28.WAU";    // the slot machine's lever
inline constexpr const char* kReelStop = ".\\sound\\TEST32.WAU";    // a reel stops
inline constexpr const char* kBingo = ".\\sound\\TEST47.WAU";       // three symbols agree
inline constexpr const char* kNoDice = ".\\sound\\TEST49.WAU";      // they do not
inline constexpr const char* kFireBreath = ".\\sound\\TEST53.WAU";  // the dragon breathes fire
inline constexpr const char* kGhostWail = ".\\sound\\TEST56.WAU";   // the ghost wails
inline constexpr const char* kLaser = ".\\sound\\TEST58.WAU";       // a charged ball strikes
inline constexpr const char* kMachine = ".\\sound\\TEST62.WAU";     // the fortress's gears grind
inline constexpr const char* kSting = ".\\sound\\TESTBC.WAU";       // the logo's sting
inline constexpr const char* kThunder = ".\\sound\\THUNDER.WAU";    // thunder over the manor

}  // namespace sound

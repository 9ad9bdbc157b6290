#pragma once

// Every code the game's packets carry, by name. The numbers are fixed by the
// stage files and the table elements that send and answer them.

#include <cstdint>

enum class MessageCode : int32_t {
  // CommandPkt commands.
  EndStage = 1,            // to the stage root; value = the next stage
  AnswerTracker = 7,       // a mover answers the tracker that moves it
  SetVelocity = 8,         // value points at the new velocity
  Damage = 9,              // value = damage points
  OfferVelocity = 10,      // a mover's tracker touched something; value points at its velocity
  SetTimeRatio = 12,       // a float64 time ratio in value and value2
  OpenScreen = 20,         // a screen switcher shows screen value
  RememberSelection = 21,  // to the stage root; value = the last selection
  ChargeWeapon = 1000,     // value = ticks of charge
  SpecialDamage = 1003,    // damage from a charged ball; value = weapon power
  BallDrained = 1004,      // value 1: show the end-of-ball bonus; other values: put it away

  // NotifyPkt codes.
  EndActor = 2,         // sent by an actor about itself
  PutAt = 3,            // move to the point carried
  EndYourLife = 18,     // sent by an actor about itself
  StageEnds = 19,       // every performer but the sender ends, spawners stop
  NameEntered = 19,     // the high-score name entry is finished (the same number)
  HalvesReturn = 1001,  // waiting spawners start their countdowns
  HalfEnded = 1002,     // a waiting spawner's performer ended
  ExtraLife = 1005,     // one more life

  // BroadcastPkt codes.
  ReelSymbols = 3,    // a run of one int32 symbol per reel
  Movement = 16,      // points at a movement (int32 dx, dy)
  ValueChanged = 17,  // points at a run of values, taken in order

  // PlayPkt events.
  PlayNamed = 13,   // play the named sequence or script; the answer is its length
  FinishLoop = 15,  // a looping animation ends after its current pass

  // Collision report codes, in the first field of a collision packet.
  Reflect = 11,      // an ordinary contact: the mover bounces
  KeepVelocity = 0,  // the touched element set the velocity itself
  Slide = 1,         // the mover slides on
  TakenOver = -1,    // the touched element holds the mover: its move stops
  Contact = 0,       // in a CollideToPkt: the mover touched an ordinary element
};

constexpr int32_t Code(MessageCode code) { return static_cast<int32_t>(code); }

// A code a packet carries compares with its name directly.
constexpr bool operator==(int32_t number, MessageCode code) { return number == Code(code); }

// What a packet or a script command takes as its code: a name, or a number a
// stage file carries.
struct PacketCode {
  constexpr PacketCode(MessageCode code) : value(Code(code)) {}
  constexpr PacketCode(int32_t number) : value(number) {}
  int32_t value;
};

// The stage sequencer's runners, as the value of an EndStage command.
enum class StageIndex : int32_t {
  Quit = -1,
  Logo = 0,
  Begin = 1,
  Title = 2,
  Snake = 3,
  Main = 4,
  Dragon = 5,
  Ghost = 6,
  Boss = 7,
  Bonus = 8,
  DragonExit = 9,
  GhostExit = 10,
  End = 11,
  Chance = 12,
  HighScores = 13,
};

constexpr int32_t Code(StageIndex stage) { return static_cast<int32_t>(stage); }

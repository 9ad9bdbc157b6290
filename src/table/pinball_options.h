#pragma once

#include <cstdint>

#include "kernel/game_decorator.h"

// The options screen: rows for the number of balls, a music test and a sound
// test, and an exit. Up and Down choose the row; the other keys go to it.
class PinballOptions : public GameDecorator {
 public:
  static constexpr int32_t kTunes = 13;
  static constexpr int32_t kSounds = 43;
  static constexpr int32_t kFewestLives = 3;
  static constexpr int32_t kMostLives = 7;

  explicit PinballOptions(StreamableInit init) : GameDecorator(init) {}
  explicit PinballOptions(GameComponent* inner);
  PinballOptions(const PinballOptions& other) = default;

  void OnKey(KeyEvent* event) override;
  void OnPlay(PlayEventType* event) override;
  Object* Clone() const override { return new PinballOptions(*this); }

  int32_t PeekLives() const { return values_.lives; }
  int32_t PeekMusic() const { return values_.music; }
  int32_t PeekSound() const { return values_.sound; }
  bool IsPreviewing() const { return previewing_ != 0; }

  static const char* TuneFile(int32_t index);
  static const char* SoundFile(int32_t index);

 private:
  using Row = void (PinballOptions::*)(int32_t code);
  void BallRow(int32_t code);
  void MusicRow(int32_t code);
  void SoundRow(int32_t code);
  void ExitRow(int32_t code);
  void Choose(Row next, const char* name);
  void Update();

  Row row_ = &PinballOptions::BallRow;
  // Broadcast to the displays as one run, in this order.
  struct {
    int32_t lives = 0;
    int32_t music = 0;
    int32_t sound = 0;
  } values_;
  int32_t previewing_ = 0;
};

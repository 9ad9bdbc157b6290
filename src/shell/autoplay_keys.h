#pragma once

#include <bitset>
#include <cstdint>

namespace shell {

// The keys the built-in player has down. Each change goes out once: a key
// held is not pressed again, a key up is not released again.
class PlayerKeys {
 public:
  static constexpr int32_t kKeyCount = 128;

  virtual ~PlayerKeys() = default;

  void Hold(int32_t code, bool down);
  // A press and its release.
  void Tap(int32_t code);
  void ReleaseAll();
  bool IsDown(int32_t code) const { return down_.test(static_cast<size_t>(code)); }

 protected:
  virtual void Send(int32_t code, bool pressed) = 0;

 private:
  std::bitset<kKeyCount> down_;
};

// Choices that differ from game to game yet repeat run for run: mixed from
// the game's own counts, never from a clock.
uint32_t Vary(uint32_t a, uint32_t b);

}  // namespace shell

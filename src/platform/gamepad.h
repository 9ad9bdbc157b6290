#pragma once
// SDL game controllers as keys of the game: opened when plugged in, closed
// when pulled out, their buttons and triggers mapped by the port's settings.

#include <SDL.h>

#include <map>
#include <vector>

#include "platform/key_holds.h"
#include "platform/port_settings.h"

namespace platform {

class Gamepads {
 public:
  explicit Gamepads(std::map<int, ScanCode> bindings) : bindings_(std::move(bindings)) {}
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Handles a controller event; the key bytes it causes go into `bytes`.
  // False for events that are not a controller's.
  bool Handle(const SDL_Event& event, KeyHolds& holds, std::vector<uint8_t>& bytes);

 private:
  void Input(SDL_JoystickID pad, int input, bool down, KeyHolds& holds, std::vector<uint8_t>& bytes);

  std::map<int, ScanCode> bindings_;
  std::map<SDL_JoystickID, SDL_GameController*> open_;
  std::map<std::pair<SDL_JoystickID, int>, bool> triggers_;  // pulled or not
};

}  // namespace platform

/*
 * Translates SDL controller events into holds on game keys. Handle opens and closes pads and
 * reduces each trigger to pulled or let go; Input then looks up the binding and passes the press
 * or release to KeyHolds, which appends the key bytes.
 */
#include "platform/gamepad.h"

namespace platform {

namespace {
// A trigger counts as pulled past half way and as let go below a quarter, so
// a trigger resting near the threshold does not chatter.
constexpr Sint16 kPulled = 16384;
constexpr Sint16 kLetGo = 8192;
}  // namespace

Gamepads::~Gamepads() {
  for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
}

void Gamepads::Input(SDL_JoystickID pad, int input, bool down, KeyHolds& holds, std::vector<uint8_t>& bytes) {
  auto binding = bindings_.find(input);
  if (binding == bindings_.end()) return;
  const KeyHolds::Holder holder = KeyHolds::GamepadInput(pad, input);
  if (down) {
    holds.Down(holder, binding->second, bytes);
  } else {
    holds.Up(holder, bytes);
  }
}

bool Gamepads::Handle(const SDL_Event& event, KeyHolds& holds, std::vector<uint8_t>& bytes) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // Here `which` is a device index, while in the other events it is the instance id, so the id
      // is asked for after opening.
      if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
        SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        if (open_.count(id) != 0) {
          // SDL counts opens of the same pad, so the extra one is given back and a single close
          // stays enough.
          SDL_GameControllerClose(controller);
        } else {
          open_[id] = controller;
        }
      }
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = open_.find(event.cdevice.which); it != open_.end()) {
        holds.ReleaseGamepad(it->first, bytes);
        SDL_GameControllerClose(it->second);
        open_.erase(it);
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      Input(event.cbutton.which, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN, holds, bytes);
      return true;
    case SDL_CONTROLLERAXISMOTION: {
      const int input = event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT    ? kLeftTrigger
                        : event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT ? kRightTrigger
                                                                               : -1;
      if (input < 0) return true;
      bool& pulled = triggers_[{event.caxis.which, input}];
      // A value of 16384 pulls the trigger; it then stays pulled down to 8192 and lets go at 8191.
      const bool now = pulled ? event.caxis.value >= kLetGo : event.caxis.value >= kPulled;
      // Only changes are passed on, since a second down from the same holder would repeat the make
      // code.
      if (now != pulled) {
        pulled = now;
        Input(event.caxis.which, input, now, holds, bytes);
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace platform

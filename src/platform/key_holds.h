#pragma once
// Game keys held by host keys and gamepad inputs. A game key goes down with
// its first holder and up with its last, so a flipper held on a shoulder
// button and a trigger stays up until both let go.

#include <cstdint>
#include <map>
#include <vector>

#include "platform/key_names.h"

namespace platform {

class KeyHolds {
 public:
  // A holder: a host key, or one input of one gamepad.
  using Holder = uint32_t;
  static Holder HostKey(uint32_t scancode) { return scancode; }
  static Holder GamepadInput(int32_t instance, int input) {
    return 0x80000000u | uint32_t(instance & 0x7FFFFF) << 8 | uint32_t(input & 0xFF);
  }

  // The keyboard bytes go into `bytes`. A holder that is down already
  // repeats the make code, as a keyboard's typematic does.
  void Down(Holder holder, ScanCode key, std::vector<uint8_t>& bytes);
  void Up(Holder holder, std::vector<uint8_t>& bytes);
  // Everything up: the window lost the keyboard and will not see the releases.
  void ReleaseAll(std::vector<uint8_t>& bytes);
  // Releases what one gamepad holds (it was unplugged).
  void ReleaseGamepad(int32_t instance, std::vector<uint8_t>& bytes);

 private:
  std::map<Holder, ScanCode> holders_;
  std::map<uint16_t, int> counts_;  // by KeyIndex
};

}  // namespace platform

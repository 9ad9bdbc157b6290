/*
 * Tracks which keys are down and sends only changes; codes outside 0 to 127 are ignored.
 */
#include "shell/autoplay_keys.h"

namespace shell {

void PlayerKeys::Hold(int32_t code, bool down) {
  if (code < 0 || code >= kKeyCount || IsDown(code) == down) return;
  // Recorded before sending, so IsDown() is already right inside Send.
  down_.set(static_cast<size_t>(code), down);
  Send(code, down);
}

void PlayerKeys::Tap(int32_t code) {
  // A held key is let up first, or the press would not go out.
  Hold(code, false);
  Hold(code, true);
  Hold(code, false);
}

void PlayerKeys::ReleaseAll() {
  for (int32_t code = 0; code < kKeyCount; ++code) Hold(code, false);
}

uint32_t Vary(uint32_t a, uint32_t b) {
  // splitmix32's finaliser: neighbouring ticks give unrelated answers.
  uint32_t z = a * 0x9E3779B9u + b * 0x85EBCA6Bu + 0x7F4A7C15u;
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  return z ^ (z >> 16);
}

}  // namespace shell

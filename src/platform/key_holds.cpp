/*
 * Counts the holders of each game key, so that its bytes go out when the count leaves zero or
 * returns to it, and on repeats.
 */
#include "platform/key_holds.h"

#include "platform/port_settings.h"

namespace platform {

void KeyHolds::Down(Holder holder, ScanCode key, std::vector<uint8_t>& bytes) {
  auto [it, added] = holders_.emplace(holder, key);
  // The repeat uses the key stored at the first press, whatever key is passed now.
  if (!added) {
    AppendScanBytes(it->second, true, bytes);
    return;
  }
  if (counts_[KeyIndex(key)]++ == 0) AppendScanBytes(key, true, bytes);
}

void KeyHolds::Up(Holder holder, std::vector<uint8_t>& bytes) {
  auto it = holders_.find(holder);
  if (it == holders_.end()) return;
  const ScanCode key = it->second;
  holders_.erase(it);
  if (--counts_[KeyIndex(key)] == 0) AppendScanBytes(key, false, bytes);
}

void KeyHolds::ReleaseAll(std::vector<uint8_t>& bytes) {
  while (!holders_.empty()) Up(holders_.begin()->first, bytes);
}

void KeyHolds::ReleaseGamepad(int32_t instance, std::vector<uint8_t>& bytes) {
  const Holder first = GamepadInput(instance, 0);
  // Inputs fill the low byte, so pad 1 covers 0x80000100 to 0x800001FF. The iterator steps on
  // before Up erases its entry.
  for (auto it = holders_.lower_bound(first); it != holders_.end() && it->first <= (first | 0xFF);)
    Up((it++)->first, bytes);
}

}  // namespace platform

/*
 * Chooses the sound player: the settings are checked, a virtual card is installed if the machine
 * has none, and only then is a player created on it. Missing or unfit settings, or a failed
 * creation, end in the silent player.
 */
#include "shell/sound_card.h"

#include "audio/no_sound_player.h"
#include "audio/sound_blaster_player.h"
#include "platform/machine.h"
#include "platform/sound_blaster_dsp.h"

namespace shell {

namespace {

constexpr int32_t kMixingRate = 22050;

}  // namespace

bool IsSoundBlasterSetting(const SoundCardSettings& card) {
  // Ports go in steps of 16: 220h passes, 225h does not.
  const bool port = card.port >= 0x210 && card.port <= 0x280 && (card.port & 0x0F) == 0;
  const bool irq = card.irq == 2 || card.irq == 3 || card.irq == 5 || card.irq == 7 || card.irq == 10;
  const bool dma = card.dmaChannel == 0 || card.dmaChannel == 1 || card.dmaChannel == 3;
  return port && irq && dma;
}

SoundPlayer* CreateSoundPlayer(const std::optional<SoundCardSettings>& card) {
  if (card && IsSoundBlasterSetting(*card)) {
    platform::Machine& machine = platform::Machine::Current();
    // A second call finds the card and does not install another.
    if (machine.FindDevice<platform::SoundBlasterDsp>() == nullptr) {
      platform::InstallSoundBlaster(machine, card->port, card->irq, card->dmaChannel);
    }
    if (SoundPlayer* player = SoundBlasterPlayer::Create(card->port, card->irq, card->dmaChannel, kMixingRate, 0)) {
      return player;
    }
  }
  return new NoSoundPlayer;
}

}  // namespace shell

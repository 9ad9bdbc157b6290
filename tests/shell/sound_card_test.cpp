/*
 * Checks which player CreateSoundPlayer makes: a Sound Blaster player for values a card can have,
 * a silent one for missing or impossible values or when DOS memory has run out. The emulated
 * machine logs the port writes and holds the vectors and devices, so the hardware side of the
 * choice can be seen. The machine is declared before the player and so outlives it.
 */
#include "shell/sound_card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "audio/no_sound_player.h"
#include "audio/sound_blaster_player.h"
#include "platform/dpmi.h"
#include "platform/machine.h"
#include "platform/sound_blaster_dsp.h"

namespace {

using platform::PortAccess;
using shell::CreateSoundPlayer;
using shell::SoundCardSettings;

// The true marks a write, so a read of the same value from the port does not count.
bool Wrote(const std::vector<PortAccess>& log, uint16_t port, uint8_t value) {
  return std::find(log.begin(), log.end(), PortAccess{port, value, true}) != log.end();
}

// The first interrupt controller starts at vector 0x08 and the second at 0x70: IRQ 7 gives 0x0F
// and IRQ 10 gives 0x72.
uint8_t VectorOf(int irq) { return static_cast<uint8_t>(irq < 8 ? 0x08 + irq : 0x70 + irq - 8); }

TEST(SoundCardTest, TheCardTheSettingsNameIsProgrammedAtItsPortIrqAndDmaChannel) {
  const SoundCardSettings cards[] = {{0x220, 5, 1}, {0x240, 7, 3}, {0x260, 10, 0}, {0x210, 2, 1}};
  // The page register of each DMA channel, indexed by channel; the ports do not follow the channel
  // order.
  constexpr uint8_t kPagePorts[4] = {0x87, 0x83, 0x81, 0x82};
  for (const SoundCardSettings& card : cards) {
    SCOPED_TRACE(card.port);
    platform::Machine machine;
    const platform::InterruptVector before = machine.GetVector(VectorOf(card.irq));
    std::vector<PortAccess> log;
    machine.TracePorts(&log);
    std::unique_ptr<SoundPlayer> player(CreateSoundPlayer(card));
    machine.TracePorts(nullptr);
    ASSERT_NE(dynamic_cast<SoundBlasterPlayer*>(player.get()), nullptr);

    EXPECT_TRUE(Wrote(log, card.port + 0x0C, 0xD1));  // speaker on
    // The DMA mode register takes the channel in its low two bits: channel 3 gives 0x5B.
    EXPECT_TRUE(Wrote(log, 0x0B, static_cast<uint8_t>(card.dmaChannel | 0x58)));
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [&](const PortAccess& a) { return a.write && a.port == kPagePorts[card.dmaChannel]; }));
    EXPECT_NE(machine.GetVector(VectorOf(card.irq)), before);

    const auto* dsp = machine.FindDevice<platform::SoundBlasterDsp>();
    ASSERT_NE(dsp, nullptr);
    EXPECT_EQ(dsp->BasePort(), card.port);
    // 256 - 1000000 / 22050 is about 210.6, and the fraction is dropped.
    EXPECT_EQ(dsp->TimeConstant(), 210);  // 22050 samples a second
    // Only a handler on the card's own IRQ starts the blocks after the first.
    for (int tick = 0; tick < 10; ++tick) machine.RunToNextTick();
    EXPECT_GT(dsp->BlocksPlayed(), 5u);
  }
}

TEST(SoundCardTest, ValuesNoSoundBlasterTakesGiveSilence) {
  // Each row after the first spoils one value of a good card: the port in three, the interrupt in
  // three and the DMA channel in two.
  const std::optional<SoundCardSettings> settings[] = {
      std::nullopt,
      SoundCardSettings{0x020, 5, 1},
      SoundCardSettings{0x225, 5, 1},
      SoundCardSettings{0x290, 5, 1},
      SoundCardSettings{0x220, 0, 1},
      SoundCardSettings{0x220, 1, 1},
      SoundCardSettings{0x220, 4, 1},
      SoundCardSettings{0x220, 5, 2},
      SoundCardSettings{0x220, 5, 5},
  };
  for (const auto& card : settings) {
    // Packs the values into one number for the trace: port 0x220, IRQ 5, channel 2 gives 544052.
    SCOPED_TRACE(card ? card->port * 1000 + card->irq * 10 + card->dmaChannel : -1);
    platform::Machine machine;
    const platform::InterruptVector timer = machine.GetVector(0x08);
    const platform::InterruptVector keyboard = machine.GetVector(0x09);
    std::unique_ptr<SoundPlayer> player(CreateSoundPlayer(card));
    EXPECT_NE(dynamic_cast<NoSoundPlayer*>(player.get()), nullptr);
    EXPECT_EQ(machine.FindDevice<platform::SoundBlasterDsp>(), nullptr);
    // These are the vectors of IRQ 0 and 1, which the rows with those interrupts would otherwise
    // take over.
    EXPECT_EQ(machine.GetVector(0x08), timer);
    EXPECT_EQ(machine.GetVector(0x09), keyboard);
  }
}

TEST(SoundCardTest, WithoutDosMemoryForTheDmaBlockTheGameIsSilent) {
  platform::Machine machine;
  uint16_t segment = 0;
  uint16_t selector = 0;
  // Uses up the DOS memory piece by piece until a request fails, so that the player's own request
  // finds too little.
  while (platform::DpmiAllocateDosMemory(256, segment, selector)) {
  }
  std::unique_ptr<SoundPlayer> player(CreateSoundPlayer(SoundCardSettings{0x220, 5, 1}));
  EXPECT_NE(dynamic_cast<NoSoundPlayer*>(player.get()), nullptr);
}

}  // namespace

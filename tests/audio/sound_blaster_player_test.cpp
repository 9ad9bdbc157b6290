/*
 * Runs the Sound Blaster player against a simulated machine with a DSP, a DMA controller and
 * interrupt controllers. Each test installs a card and creates a player for it, then reads the
 * device registers or the sound that reaches the front end. Playback needs virtual time to advance
 * and the machine to be polled before each player update, because the card's progress decides what
 * is mixed next. Several tests also destroy the player and check that the machine is left as it
 * was found.
 */
#include "audio/sound_blaster_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "audio/audio_test_support.h"
#include "platform/dma8237.h"
#include "platform/dpmi.h"
#include "platform/far_memory.h"
#include "platform/front_end.h"
#include "platform/memory.h"
#include "platform/pic.h"
#include "platform/sound_blaster_dsp.h"

namespace {

// Keeps what the card plays.
class CaptureFrontEnd : public platform::FrontEnd {
 public:
  explicit CaptureFrontEnd(platform::Machine& machine) : FrontEnd(machine, {}, {}) {}
  std::vector<uint8_t> played;
  uint32_t rate = 0;

 protected:
  void WaitForHost() override {}
  void Output(const uint8_t* samples, size_t count, uint32_t r) override {
    played.insert(played.end(), samples, samples + count);
    rate = r;
  }
};

struct Card {
  uint16_t port;
  uint16_t irq;
  uint16_t dma;
};

class SoundBlasterTest : public ::testing::Test {
 protected:
  // Installs a card and creates a player with the same settings. The caller owns the player and
  // must check it, since Create gives null when it gets no DOS memory.
  std::unique_ptr<SoundBlasterPlayer> Start(const Card& card, int32_t rate = 22050) {
    dsp_ = &platform::InstallSoundBlaster(machine_, card.port, card.irq, card.dma);
    return std::unique_ptr<SoundBlasterPlayer>(SoundBlasterPlayer::Create(card.port, card.irq, card.dma, rate, 0));
  }
  // Lets time pass tick by tick, the tick service mixing after each.
  void RunTicks(SoundPlayer& player, int ticks) {
    for (int i = 0; i < ticks; ++i) {
      machine_.SetVirtualTime(machine_.Now() + 20000);
      machine_.Poll();
      player.Update();
    }
  }

  // The front end is built from the machine, so the machine must be declared first; it is then
  // also destroyed last.
  platform::Machine machine_;
  CaptureFrontEnd frontEnd_{machine_};
  platform::SoundBlasterDsp* dsp_ = nullptr;
};

TEST_F(SoundBlasterTest, TimeConstantFollowsTheClampedRate) {
  // The card plays at 1000000 / (256 - constant), so only some rates can be met exactly: 22050
  // gives 210, and 1000000 / 46 is 21739. Requests outside 4000 to 44100 are clamped before the
  // constant is worked out.
  struct Case {
    int32_t rate;
    uint8_t constant;
    uint32_t cardRate;
  } cases[] = {{22050, 210, 21739}, {4000, 6, 4000}, {3000, 6, 4000}, {44100, 233, 43478}, {48000, 233, 43478}};
  uint16_t port = 0x220;
  for (const Case& c : cases) {
    EXPECT_EQ(SoundBlasterPlayer::TimeConstant(std::clamp(c.rate, 4000, 44100)), c.constant);
    auto player = Start({port, 5, 1}, c.rate);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(dsp_->TimeConstant(), c.constant) << c.rate;
    EXPECT_EQ(dsp_->Rate(), c.cardRate) << c.rate;
    port += 0x20;  // each case gets a card of its own
  }
}

TEST_F(SoundBlasterTest, BlockStaysWithinOne64KPage) {
  struct Case {
    // Segment 0x1F7F starts at 0x1F7F0 and its 2048 bytes end below 0x20000, so it needs no
    // offset. From 0x1F80 on the end reaches that boundary, and the block is moved up by its own
    // length.
    uint16_t segment, offset;
  } cases[] = {{0x1000, 0}, {0x1F7F, 0}, {0x1F80, 2048}, {0x1FFF, 2048}, {0x2000, 0}};
  for (const Case& c : cases) EXPECT_EQ(SoundBlasterPlayer::BlockOffset(c.segment), c.offset);
}

TEST_F(SoundBlasterTest, ProgramsCardControllerAndInterrupts) {
  struct Setup {
    Card card;
    uint8_t vector;
  } setups[] = {{{0x220, 5, 1}, 0x0D}, {{0x240, 10, 3}, 0x72}};
  // The two cards cover both interrupt controllers: IRQ 5 is vector 0x08 + 5, and IRQ 10 is the
  // third line of the second chip, 0x70 + 2.
  for (const Setup& s : setups) {
    // The BIOS handler; the player must put it back.
    const platform::InterruptVector before = machine_.GetVector(s.vector);
    auto player = Start(s.card);
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(dsp_->SpeakerOn());
    EXPECT_EQ(dsp_->BlockLength(), 1024u);
    auto& dma = *machine_.FindDevice<platform::Dma8237>();
    const auto& channel = dma.PeekChannel(s.card.dma);
    EXPECT_FALSE(channel.masked);
    // The controller counts one less than the bytes to move, so 2047 stands for the whole block of
    // two halves. The DSP is given 1024, one half.
    EXPECT_EQ(channel.baseCount, 2047);
    EXPECT_EQ(channel.mode, s.card.dma | 0x58);
    EXPECT_NE(machine_.GetVector(s.vector), before);
    const int chip = s.card.irq < 8 ? 0 : 1;
    // A clear mask bit lets the interrupt through. Each chip has eight lines, so IRQ 10 is bit 2
    // of chip 1.
    EXPECT_EQ(machine_.Pic().Mask(chip) & (1 << (s.card.irq & 7)), 0);
    std::ostringstream text;
    player->PrintOn(text);
    EXPECT_NE(text.str().find("The DSP I/O port is " + (std::ostringstream() << std::hex << s.card.port).str() + "\n"),
              std::string::npos);
    // The DMA address is the block in DOS memory, silence at first.
    const uint32_t linear = dma.LinearAddress(s.card.dma);
    const uint8_t* block = machine_.Memory().Linear(linear, 2048);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(std::count(block, block + 2048, 127), 2048);
    // The first and last byte must share their upper address bits, because the controller does not
    // carry into the page register during a transfer.
    EXPECT_EQ(linear >> 16, (linear + 2047) >> 16);

    // Destroying the player must undo the setup: channel and interrupt masked, vector restored,
    // speaker off. The channel reference stays usable because the device belongs to the machine.
    player.reset();
    EXPECT_TRUE(channel.masked);
    EXPECT_EQ(machine_.GetVector(s.vector), before);
    EXPECT_NE(machine_.Pic().Mask(chip) & (1 << (s.card.irq & 7)), 0);
    EXPECT_FALSE(dsp_->SpeakerOn());
    EXPECT_EQ(SoundBlasterPlayer::InstanceCount(), 0);
  }
}

TEST_F(SoundBlasterTest, PlaysEverySampleOnceAfterOneBlockOfSilence) {
  for (const Card& card : {Card{0x220, 5, 1}, Card{0x260, 11, 0}}) {
    // Both cards play into the same front end, so the sound of the first is dropped before the
    // second starts.
    frontEnd_.played.clear();
    auto player = Start(card);
    ProbeLog log;
    player->Play(ProbeTrack(log, 50, 5000));
    RunTicks(*player, 120);
    EXPECT_EQ(frontEnd_.rate, 21739u);
    const auto& out = frontEnd_.played;
    ASSERT_GT(out.size(), 8000u);
    // The card starts on a half that is still silent, so one block of 1024 passes before the track
    // is heard.
    EXPECT_EQ(std::count(out.begin(), out.begin() + 1024, 127), 1024);
    const uint8_t loud = SoftwarePlayer::OutputSample(50);
    const auto first = std::find(out.begin(), out.end(), loud);
    // Together these counts rule out lost, repeated and split blocks: there are 5000 loud samples,
    // they form one run, and all else is silence.
    EXPECT_EQ(std::count(out.begin(), out.end(), loud), 5000);
    EXPECT_EQ(std::count(first, first + 5000, loud), 5000);
    EXPECT_EQ(std::count(out.begin(), out.end(), 127), static_cast<long>(out.size()) - 5000);
    EXPECT_GT(dsp_->BlocksPlayed(), 30u);
  }
}

TEST_F(SoundBlasterTest, NoDosMemoryGivesNoPlayer) {
  // The loop takes DOS memory in pieces of 256 paragraphs, or 4096 bytes, until no such piece is
  // left. Once they are given back, a player can be created again.
  std::vector<uint16_t> taken;
  uint16_t segment = 0, selector = 0;
  while (platform::DpmiAllocateDosMemory(256, segment, selector)) taken.push_back(selector);
  EXPECT_EQ(Start({0x220, 5, 1}), nullptr);
  for (uint16_t s : taken) platform::DpmiFreeDosMemory(s);
  EXPECT_NE(Start({0x240, 5, 1}), nullptr);
}

TEST_F(SoundBlasterTest, VirtualDmaTranslationIsOffWhileThePlayerLives) {
  uint16_t bios = 0;
  platform::DpmiSegmentToDescriptor(0x40, bios);
  // Bit 0x20 of this byte in the BIOS data area announces virtual DMA services. It must be set
  // before the player is created, or there would be no translation to turn off.
  platform::PokeByte(bios, 0x7B, platform::PeekByte(bios, 0x7B) | 0x20);
  auto player = Start({0x220, 7, 3});
  const auto& channel = machine_.FindDevice<platform::Dma8237>()->PeekChannel(3);
  EXPECT_TRUE(channel.translationDisabled);
  player.reset();
  EXPECT_FALSE(channel.translationDisabled);
}

// The card sits at 0x220 while the player talks to 0x280, where nothing answers. The player is
// still created and can be updated, but no sound comes out and the playing half stays at 0.
TEST_F(SoundBlasterTest, WrongPortNeitherHangsNorPlays) {
  platform::InstallSoundBlaster(machine_, 0x220, 5, 1);
  std::unique_ptr<SoundBlasterPlayer> player(SoundBlasterPlayer::Create(0x280, 5, 1, 22050, 0));
  ASSERT_NE(player, nullptr);
  ProbeLog log;
  player->Play(ProbeTrack(log, 50, 100000));
  RunTicks(*player, 20);
  EXPECT_TRUE(frontEnd_.played.empty());
  EXPECT_EQ(SoundBlasterPlayer::PlayingHalf(), 0);
}

}  // namespace

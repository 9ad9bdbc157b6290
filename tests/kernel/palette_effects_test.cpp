/*
 * Checks two effects that change the palette over time: a colour cycle tied to a component and a
 * fade started by a script command. TickPalettes advances both, and the tests read the red values
 * from the palette in memory and from the machine's DAC.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "animation_builder.h"
#include "graphics/palette_control.h"
#include "kernel/cycle_256_color.h"
#include "kernel/game_view.h"
#include "kernel/on_tracker.h"
#include "kernel/palette_fade_type.h"
#include "platform/machine.h"
#include "platform/vga.h"

namespace {

using animation_builder::AddScript;
using animation_builder::NewDictionary;
using animation_builder::Play;
using animation_builder::Tick;

class PaletteEffects : public ::testing::Test {
 protected:
  PaletteEffects() {
    std::array<uint8_t, kPaletteBytes> palette{};
    // Red equals the index for the first 64 entries, so a value read back names the entry it came
    // from.
    for (int i = 0; i < 256; ++i) palette[3 * i] = static_cast<uint8_t>(i % 64);
    SetPalette(palette.data());
  }

  std::vector<int> Reds(int first, int count) const {
    std::vector<int> reds;
    for (int i = first; i < first + count; ++i) reds.push_back(ThePalette()[3 * i]);
    return reds;
  }
  std::vector<int> DacReds(int first, int count) {
    std::vector<int> reds;
    for (int i = first; i < first + count; ++i) reds.push_back(machine_.Vga().Dac()[3 * i]);
    return reds;
  }

  platform::Machine machine_;
};

TEST_F(PaletteEffects, CycleRunsForTheLifeOfItsComponentOnly) {
  // Entries 10 to 13 turn by one place on every second tick, the last value moving to the front.
  auto* cycling = new Cycle256Color(new GameView(Rect{0, 0, 1, 1}), 2, 10, -4);
  EXPECT_TRUE(cycling->PeekCycle().IsActive());
  std::unique_ptr<Object> copy(cycling->Clone());
  EXPECT_FALSE(static_cast<Cycle256Color&>(*copy).PeekCycle().IsActive());

  TickPalettes(1);
  EXPECT_EQ(Reds(10, 4), (std::vector<int>{10, 11, 12, 13}));
  TickPalettes(1);
  EXPECT_EQ(Reds(10, 4), (std::vector<int>{13, 10, 11, 12}));
  EXPECT_EQ(DacReds(10, 4), Reds(10, 4));

  delete cycling;
  // Four more ticks would be two more turns if the cycle had outlived its component.
  TickPalettes(4);
  EXPECT_EQ(Reds(10, 4), (std::vector<int>{13, 10, 11, 12}));
}

TEST_F(PaletteEffects, FadeCommandRunsOneSharedFadeAndWaitsForIt) {
  std::array<uint8_t, kPaletteBytes> black{};
  std::array<uint8_t, kPaletteBytes> white;
  white.fill(63);
  SetPalette(black.data());
  auto scripts = NewDictionary();
  auto* fading = new PaletteFadeType(2, 4, white.data());
  AddScript(*scripts, "Fade", {fading, new MoveType(100, {1, 0})});
  OnTracker first(new GameView(Rect{0, 0, 1, 1}), scripts);
  OnTracker second(new GameView(Rect{0, 0, 1, 1}), scripts);

  std::vector<int> reds;
  std::vector<int> firstMoved;
  std::vector<int> secondMoved;
  Play(first, MessageCode::PlayNamed, "Fade");
  for (int tick = 1; tick <= 12; ++tick) {
    TickPalettes(1);  // as the loop does, before the timer packet
    Tick(first, 1);
    if (tick == 4) {
      // A second start while the fade runs changes nothing, but waits the whole fade.
      Play(second, MessageCode::PlayNamed, "Fade");
      std::unique_ptr<Object> copy(fading->Clone());
      EXPECT_FALSE(static_cast<PaletteFadeType&>(*copy).PeekFade().IsActive());
      EXPECT_TRUE(fading->PeekFade().IsActive());
    }
    if (tick >= 4) Tick(second, 1);
    reds.push_back(ThePalette()[0]);
    firstMoved.push_back(first.PeekPosition().x);
    secondMoved.push_back(second.PeekPosition().x);
  }
  // The fade starts on tick 1 after the palettes have been ticked, so its four steps fall on ticks
  // 3, 5, 7 and 9. Each adds 63 / 4 rounded down to 15, except that the last lands on the target,
  // 63.
  EXPECT_EQ(reds, (std::vector<int>{0, 0, 15, 15, 30, 30, 45, 45, 63, 63, 63, 63}));
  EXPECT_EQ(firstMoved, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}));
  // Both scripts wait 2 * 4 = 8 ticks from their own start: the first moves on tick 9, and the
  // second, started on tick 4, on tick 12, although the shared fade reached its target on tick 9.
  EXPECT_EQ(secondMoved, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_FALSE(fading->PeekFade().IsActive());
  EXPECT_EQ(DacReds(255, 1), (std::vector<int>{63}));
  scripts = RefCount<MapStringToObj>();  // the trackers are the last holders
}

}  // namespace

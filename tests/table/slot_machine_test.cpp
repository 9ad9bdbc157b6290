#include "table/slot_machine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kernel/game_group.h"
#include "kernel/stage_fixture.h"
#include "platform/scan_codes.h"
#include "table/scene_probe.h"

namespace {

using t4::ScriptProbe;

struct Spin {
  std::vector<Point> moves;  // one per timer packet that moved the reel
  int32_t ticks = 0;
  int32_t runLength = 0;
  std::vector<std::string> played;
};

// Sends one symbol to a reel and lets it run, one tick at a time, until it stands.
Spin RunReel(int32_t symbol, int32_t base) {
  auto* probe = new ScriptProbe;
  SlotWindow reel(probe, base, {0, 0});
  int32_t run = symbol;
  BroadcastPkt send(MessageCode::ReelSymbols, &run, sizeof run);
  Deliver(reel, send);
  Spin spin;
  spin.runLength = reel.PeekRunLength();
  while (reel.PeekStepPeriod() > 0 && spin.ticks < 100000) {
    t4::Tick(reel, 1);
    ++spin.ticks;
  }
  spin.moves = probe->moved;
  spin.played = probe->played;
  return spin;
}

int32_t TotalDy(const std::vector<Point>& moves) {
  int32_t total = 0;
  for (const Point& m : moves) total += m.y;
  return total;
}

TEST(SlotWindow, AReelMovesExactly58PixelsPerSymbolAndStandsWithDone) {
  const struct {
    int32_t symbol, base;
    int32_t firstStep, runLength, pixels;
  } cases[] = {
      {5, 0, 4, 179, 2146},
      {0, 0, 2, 147, 1856},
      {7, 3, 0, 173, 2088},
      {0, 22, 4, 5, 580},  // the shortest way the reels are meant for
  };
  for (const auto& c : cases) {
    const Spin spin = RunReel(c.symbol, c.base);
    ASSERT_FALSE(spin.moves.empty());
    EXPECT_EQ(spin.moves.front().y, -c.firstStep) << c.symbol << "/" << c.base;
    EXPECT_EQ(spin.runLength, c.runLength) << c.symbol << "/" << c.base;
    EXPECT_EQ(TotalDy(spin.moves), -c.pixels) << c.symbol << "/" << c.base;
    EXPECT_TRUE(std::all_of(spin.moves.begin(), spin.moves.end(), [](Point m) { return m.x == 0; }));
    EXPECT_EQ(spin.played, std::vector<std::string>{"Done"}) << c.symbol << "/" << c.base;
  }
}

TEST(SlotWindow, TooShortAWayStillRunsOneStepAndStands) {
  // Symbol 0 on a reel of base 30: 116 pixels would need a run of -47 steps.
  const Spin spin = RunReel(0, 30);
  EXPECT_EQ(spin.runLength, 1);
  EXPECT_EQ(TotalDy(spin.moves), -(116 % 9 + 9 * 60));
  EXPECT_EQ(spin.played, std::vector<std::string>{"Done"});
}

TEST(SlotWindow, ThreeTicksWhileRunningMoveThreeSteps) {
  auto* probe = new ScriptProbe;
  SlotWindow reel(probe, 0, {0, 0});
  int32_t symbol = 5;
  BroadcastPkt send(MessageCode::ReelSymbols, &symbol, sizeof symbol);
  Deliver(reel, send);
  int32_t guard = 0;
  // The last speed-up step leaves a period of 1: the reel is running.
  while (reel.PeekStepPeriod() != 1 && ++guard < 1000) t4::Tick(reel, 1);
  const size_t before = probe->moved.size();
  t4::Tick(reel, 3);
  ASSERT_EQ(probe->moved.size(), before + 1);
  EXPECT_EQ(probe->moved.back().y, -27);
}

TEST(SlotWindow, IgnoresOtherCodesAndStandsUntilSent) {
  auto* probe = new ScriptProbe;
  SlotWindow reel(probe, 0, {0, 0});
  int32_t value = 5;
  BroadcastPkt other(MessageCode::ValueChanged, &value, sizeof value);
  Deliver(reel, other);
  t4::Tick(reel, 5);
  EXPECT_EQ(reel.PeekStepPeriod(), 0);
  EXPECT_TRUE(probe->moved.empty());
  EXPECT_EQ(value, 5);
}

// The symbol a base-0 reel was sent, from the run length it took.
int32_t SymbolOf(const SlotWindow& reel) {
  for (int32_t s = 0; s < SlotMachine::kSymbols; ++s) {
    if ((58 * (s + 32)) / 9 - 59 == reel.PeekRunLength()) return s;
  }
  return -1;
}

struct Machine {
  Machine() {
    auto* group = new GameGroup(Rect{0, 0, 100, 100});
    own = new ScriptProbe;
    group->Add(own);
    for (auto*& reel : reels) {
      reel = new SlotWindow(new ScriptProbe, 0, {0, 0});
      group->Add(reel);
    }
    machine = std::make_unique<SlotMachine>(group);
  }
  std::vector<int32_t> Symbols() const {
    std::vector<int32_t> symbols;
    for (const SlotWindow* reel : reels) symbols.push_back(SymbolOf(*reel));
    return symbols;
  }
  ScriptProbe* own;
  SlotWindow* reels[3];
  std::unique_ptr<SlotMachine> machine;
};

TEST(SlotMachine, EnterSpinsEachReelOnceAndAnnouncesTheResult) {
  stage::ScriptedHost host;
  host.ticks = 1234;
  Machine m;
  t4::Press(*m.machine, scan::kSpace);  // not Enter
  EXPECT_TRUE(m.own->played.empty());
  t4::Press(*m.machine, scan::kEnter);
  const std::vector<int32_t> symbols = m.Symbols();
  ASSERT_EQ(symbols.size(), 3u);
  for (int32_t s : symbols) EXPECT_GE(s, 0);
  const bool win = symbols[0] == symbols[1] && symbols[1] == symbols[2];
  EXPECT_EQ(m.own->played, (std::vector<std::string>{"LaBar", win ? "Bingo" : "NoDice"}));
  // A second Enter does nothing: one spin per screen.
  t4::Press(*m.machine, scan::kEnter);
  EXPECT_EQ(m.own->played.size(), 2u);
}

TEST(SlotMachine, TheSameClockDrawsTheSameAndAboutOneSpinInFiveWins) {
  stage::ScriptedHost host;
  int32_t wins = 0;
  constexpr int32_t kSpins = 500;
  for (int32_t t = 0; t < kSpins; ++t) {
    host.ticks = static_cast<uint32_t>(t * 7919);
    Machine first, second;
    t4::Press(*first.machine, scan::kEnter);
    t4::Press(*second.machine, scan::kEnter);
    ASSERT_EQ(first.Symbols(), second.Symbols()) << t;
    if (first.own->played.back() == "Bingo") ++wins;
  }
  // One in five forced, plus one in 64 of the rest by chance.
  EXPECT_GT(wins, kSpins * 15 / 100);
  EXPECT_LT(wins, kSpins * 30 / 100);
}

}  // namespace

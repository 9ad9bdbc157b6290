/*
 * Drives the root of the view tree with a scripted host that supplies keys and ticks, and checks
 * the order of its packets, how it pauses and limits a Playground, and what it paints and scrolls.
 * Probes append what reaches them to the shared Log, which the tests compare with an expected
 * list. Four tests empty the queue through Pump, and two call Run to see how the loop ends.
 * Painting is read back from the screen or the dirty region.
 */
#include "kernel/looking_glass.h"

#include <gtest/gtest.h>

#include <memory>

#include "graphics/draw_target.h"
#include "kernel/game_state.h"
#include "kernel/playground.h"
#include "kernel/stage_fixture.h"
#include "kernel/views.h"
#include "platform/scan_codes.h"

namespace {

using stage::Log;
using stage::Probe;

// The rectangles a drawing pass would repaint now.
std::vector<Rect> DirtyRects(const LookingGlass& glass) {
  std::vector<Rect> rects;
  DrawTarget target(const_cast<Region&>(glass.PeekDirty()));
  for (const DrawTarget::RectNode* n = target.First(); n; n = n->next) {
    rects.push_back(n->rect);
  }
  return rects;
}

// Commands no component answers; their numbers show in the log the order they came in.
constexpr int32_t kFirstCommand = 50;
constexpr int32_t kSecondCommand = 60;
constexpr int32_t kThirdCommand = 61;

// Log and GameState::Current() outlive a single test, so the constructor empties the one and the
// destructor resets the pause count of the other. The screen and host are declared before glass_,
// so they exist before it is built and until after it is destroyed.
class Stage : public ::testing::Test {
 protected:
  Stage() {
    Log().clear();
    glass_.SetState(GameComponent::Displayed, true);
  }
  ~Stage() override { GameState::Current().pauseCount = 0; }

  // Handles whatever is waiting, as the loop does, without waiting for more.
  void Pump() {
    // A null packet means nothing is waiting. Packets posted while one is handled are picked up by
    // the same loop.
    while (const std::unique_ptr<MsgPkt> p = glass_.NextPacket()) {
      glass_.Handle(*p);
    }
  }

  Playground* AddField(const Rect& rect) {
    auto* field = new Playground(rect);
    glass_.Add(field);
    return field;
  }

  stage::Screen screen_;
  stage::ScriptedHost host_;
  LookingGlass glass_{Rect{0, 0, 320, 240}};
};

TEST_F(Stage, PostedPacketsComeFirstInPostingOrderThenKeysThenTicks) {
  auto* probe = new Probe("p", {0, 0, 5, 5}, kKeyPressKind | kCommandKind | kTimerKind);
  glass_.Add(probe);
  // Handling command 50 makes the probe post both of these, and they still come ahead of the two
  // keys that were waiting already.
  probe->postNext = {std::make_shared<CommandPkt>(kSecondCommand, 0), std::make_shared<CommandPkt>(kThirdCommand, 0)};
  host_.keys = {{scan::kA, 1}, {scan::kS, 1}};
  LookingGlass::SyncTicks();
  host_.ticks += 2;
  CommandPkt first(kFirstCommand, 0);
  glass_.Post(first);
  Pump();
  EXPECT_EQ(Log(),
            (std::vector<std::string>{"p:command50", "p:command60", "p:command61", "p:key30", "p:key31", "p:timer2"}));
}

TEST_F(Stage, TwoPacketsPostedWhileAKeyIsHandledComeBeforeTheNextKey) {
  auto* probe = new Probe("p", {0, 0, 5, 5}, kKeyPressKind | kKeyReleaseKind | kCommandKind);
  glass_.Add(probe);
  probe->postNext = {std::make_shared<CommandPkt>(kFirstCommand, 0), std::make_shared<CommandPkt>(kSecondCommand, 0)};
  host_.keys = {{scan::kLeft, 1}, {scan::kLeft, 0}};
  LookingGlass::SyncTicks();
  Pump();
  EXPECT_EQ(Log(), (std::vector<std::string>{"p:key75", "p:command50", "p:command60", "p:key75"}));
}

TEST_F(Stage, ThePlayFieldMovesAtMostSixTicksAtOnce) {
  struct Case {
    uint32_t elapsed;
    const char* fixed;
    const char* field;
  };
  const Case cases[] = {{20, "fixed:timer20", "ball:timer6"},
                        {7, "fixed:timer7", "ball:timer6"},
                        {6, "fixed:timer6", "ball:timer6"},
                        {1, "fixed:timer1", "ball:timer1"}};
  Playground* field = AddField({0, 0, 320, 240});
  field->Add(new Probe("ball", {10, 10, 15, 15}, kTimerKind));
  auto* fixed = new Probe("fixed", {0, 0, 5, 5}, kTimerKind);
  fixed->SetZ(5);
  glass_.Add(fixed);
  LookingGlass::SyncTicks();
  for (const Case& c : cases) {
    Log().clear();
    host_.ticks += c.elapsed;
    Pump();
    // Field ticks above six are dropped, not saved: if the 14 left over from the first case were
    // carried on, the last case would give the ball more than one tick.
    EXPECT_EQ(Log(), (std::vector<std::string>{c.field, c.fixed})) << c.elapsed;
  }
}

TEST_F(Stage, PauseStopsTheFieldButNotTheRoot) {
  Playground* field = AddField({0, 0, 320, 240});
  field->Add(new Probe("flipper", {10, 10, 15, 15}, kTimerKind | kKeyPressKind | kCommandKind));
  auto* menu = new Probe("menu", {0, 0, 5, 5}, kTimerKind | kKeyPressKind);
  menu->SetZ(5);
  glass_.Add(menu);
  LookingGlass::SyncTicks();
  GameState::Current().pauseCount = 1;
  host_.keys = {{scan::kRight, 1}};
  host_.ticks += 3;
  CommandPkt command(kFirstCommand, 0);
  glass_.Post(command);
  Pump();
  // While paused, the command still reaches the flipper inside the field, but the key and the
  // timer do not. The menu did not ask for commands, so it logs none.
  EXPECT_EQ(Log(), (std::vector<std::string>{"flipper:command50", "menu:key77", "menu:timer3"}));

  Log().clear();
  GameState::Current().pauseCount = 0;
  host_.keys = {{scan::kRight, 1}};
  host_.ticks += 2;
  Pump();
  EXPECT_EQ(Log(), (std::vector<std::string>{"flipper:key77", "menu:key77", "flipper:timer2", "menu:timer2"}));
}

TEST_F(Stage, RunEndsOnlyOnANonzeroExitAndFadesTheMusic) {
  glass_.SetModule("missing.mod", 2);
  CommandPkt zero(MessageCode::EndStage, 0);
  CommandPkt select(MessageCode::RememberSelection, 4);
  CommandPkt leave(MessageCode::EndStage, Code(StageIndex::Quit));
  glass_.Post(zero);
  glass_.Post(select);
  glass_.Post(leave);
  // An exit code of zero is passed over. Had it ended the loop, the selection would not be stored
  // and two packets would still be queued.
  EXPECT_EQ(glass_.Run(), Code(StageIndex::Quit));
  EXPECT_EQ(GameState::Current().lastSelection, 4);
  EXPECT_EQ(host_.modulePlays, (std::vector<std::pair<bool, int32_t>>{{false, 2}}));
  EXPECT_EQ(host_.fades, (std::vector<int32_t>{16}));
  EXPECT_EQ(glass_.QueuedPackets(), 0);
}

TEST_F(Stage, TimerPacketCountsTicksAcrossTheCounterWrap) {
  auto* probe = new Probe("p", {0, 0, 5, 5}, kTimerKind);
  glass_.Add(probe);
  probe->postNext = {std::make_shared<CommandPkt>(MessageCode::EndStage, Code(StageIndex::Title))};
  // The count starts at its largest value and wraps to 2 after a wait of 3, and the elapsed time
  // must still come out as 3.
  host_.ticks = 4294967295u;
  host_.ticksPerWait = 3;
  EXPECT_EQ(glass_.Run(), Code(StageIndex::Title));
  EXPECT_EQ(Log(), (std::vector<std::string>{"p:timer3"}));
  EXPECT_EQ(host_.waits, 1);
}

TEST_F(Stage, RenderPaintsFixedViewsAtTheWindowAndTheFieldAtItsScroll) {
  Playground* field = AddField({0, 0, 320, 600});
  field->Add(new FillRectView({0, 300, 10, 310}, 9));
  glass_.Add(new FillRectView({0, 0, 5, 5}, 0x104));
  glass_.Render();
  // The low byte of 0x104 is what shows. The field's rectangle at y 300 lies outside the window's
  // rows 0 to 239.
  EXPECT_EQ(screen_.At(2, 2), 4);
  EXPECT_EQ(screen_.At(2, 302), 0);
  EXPECT_TRUE(glass_.PeekDirty().IsEmpty());

  EXPECT_EQ(field->ScrollBy({0, 250}), (Point{0, 250}));
  glass_.Render();
  // The new window is still pending after Render and has to be applied before it is read.
  VideoMedium::ApplyPendingWindow();
  EXPECT_EQ(VideoMedium::Window(), (Rect{0, 250, 320, 490}));
  // The field keeps its place on the virtual screen; the fixed view follows the window.
  EXPECT_EQ(screen_.At(5, 305), 9);
  EXPECT_EQ(screen_.At(2, 252), 4);
}

TEST_F(Stage, ScrollByClampsToTheField) {
  struct Case {
    const char* name;
    Rect field;
    Point start;
    Point request;
    Point applied;
  };
  // The scroll range is the field's size less the window's: 600 - 240 leaves 360, so from 300 a
  // request of 100 gets 60. A field 320 wide has no room sideways, while one 400 wide has 80.
  const Case cases[] = {
      {"inside", {0, 0, 320, 600}, {0, 0}, {0, 50}, {0, 50}},
      {"past the top", {0, 0, 320, 600}, {0, 300}, {0, 100}, {0, 60}},
      {"below the bottom", {0, 0, 320, 600}, {0, 20}, {0, -50}, {0, -20}},
      {"field as wide as the window", {0, 0, 320, 600}, {0, 0}, {8, 30}, {0, 30}},
      {"diagonal", {0, 0, 400, 600}, {0, 0}, {8, 30}, {8, 30}},
      {"nothing", {0, 0, 320, 240}, {0, 0}, {0, 10}, {0, 0}},
  };
  for (const Case& c : cases) {
    auto* field = new Playground(c.field);
    glass_.Add(field);
    field->ScrollBy(c.start);
    const Point before = field->PeekScroll();
    const Point window = glass_.WindowOrigin();
    EXPECT_EQ(field->ScrollBy(c.request), c.applied) << c.name;
    EXPECT_EQ(field->PeekScroll(), (Point{before.x + c.applied.x, before.y + c.applied.y})) << c.name;
    EXPECT_EQ(glass_.WindowOrigin(), (Point{window.x + c.applied.x, window.y + c.applied.y})) << c.name;
    glass_.Destroy(field);
  }
}

TEST_F(Stage, ScrollRepaintsTheExposedStripAndTheFixedViews) {
  AddField({0, 0, 320, 600});
  glass_.Add(new GameView(Rect{0, 0, 320, 20}));
  glass_.Render();
  Playground::Current()->ScrollBy({0, 30});
  // The window now covers y 30 to 270. Rows 240 to 270 are newly exposed, and the fixed view has
  // moved with the window, so it is painted again at 30 to 50.
  EXPECT_EQ(DirtyRects(glass_), (std::vector<Rect>{{0, 30, 320, 50}, {0, 240, 320, 270}}));
}

}  // namespace

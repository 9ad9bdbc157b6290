/*
 * Presses keys on the menus, the quit question, the screen switcher and the pause panel, and
 * checks their selection, position and visibility after each step. Scripts they play are recorded
 * by a ScriptProbe, and commands they post are taken from the LookingGlass queue. Pause count and
 * last selection live in the one GameState shared by all tests, so each test that depends on them
 * sets them first.
 */
#include "table/menus.h"

#include <gtest/gtest.h>

#include "counting_host.h"
#include "foundation/report_capture.h"
#include "kernel/game_object_factory.h"
#include "kernel/game_state.h"
#include "kernel/looking_glass.h"
#include "kernel/playground.h"
#include "platform/scan_codes.h"
#include "table/pause.h"
#include "table/scene_probe.h"
#include "table/silent_track.h"

namespace {

using t4::Press;
using t4::ScriptProbe;
using table_test::NamedTrack;

TEST(SelectStart, TheCursorWrapsAroundTheFourEntriesAndEnterPlaysTheChosenOne) {
  CountingHost player;
  auto* probe = new ScriptProbe;
  SelectStart menu(probe, NamedTrack("SE03.WAU"));
  // The steps run on from one another. Each entry lies 20 pixels below the one before, so the
  // height is 111 - 20 * selection: 111, 91, 71, 51. Up and Left go back; Down, Right, Tab and
  // Space go forward.
  const struct {
    int32_t key;
    int32_t selection;
    int32_t y;  // the cursor's height
  } steps[] = {
      {scan::kUp, 3, 51},      // Up from NewGame selects Exit
      {scan::kSpace, 0, 111},  // Space from Exit selects NewGame
      {scan::kDown, 1, 91},   {scan::kRight, 2, 71}, {scan::kTab, 3, 51}, {scan::kLeft, 2, 71},
  };
  int sounds = 0;
  for (const auto& s : steps) {
    Press(menu, s.key);
    EXPECT_EQ(menu.PeekSelection(), s.selection) << s.key;
    EXPECT_EQ(menu.PeekPosition().x, 105) << s.key;
    EXPECT_EQ(menu.PeekPosition().y, s.y) << s.key;
    EXPECT_EQ(player.plays, ++sounds) << s.key;
  }
  // The steps ended on entry 2, which plays "Credits". Neither of these two keys makes the sound
  // that a cursor move makes.
  Press(menu, scan::kEnter);
  Press(menu, scan::kA);  // other keys do nothing
  EXPECT_EQ(probe->played, std::vector<std::string>{"Credits"});
  EXPECT_EQ(player.plays, sounds);
}

TEST(QuitSelect, TheFirstKeyPlaysQuitAndLaterKeysAreNotTaken) {
  auto* probe = new ScriptProbe;
  QuitSelect quit(probe);
  Press(quit, scan::kA);
  Press(quit, scan::kEnter);
  EXPECT_EQ(probe->played, std::vector<std::string>{"Quit"});
}

TEST(QuitYesNo, EscAsksYLeavesForTheTitleNGoesBack) {
  LookingGlass glass(Rect{0, 0, 320, 240});
  GameState::Current().pauseCount = 0;
  auto* question = new QuitYesNo(Rect{10, 10, 50, 30}, Bitmap());
  glass.Add(question);
  // A second Esc while the question is shown must not add another pause, or a single N could not
  // bring the count back to 0. Y also ends the pause, and is the only key here that posts a
  // packet.
  const struct {
    int32_t key;
    bool shown;
    int32_t pauses;
    int32_t posted;
  } steps[] = {
      {scan::kY, false, 0, 0},  // Y while hidden does nothing
      {scan::kEsc, true, 1, 0}, {scan::kEsc, true, 1, 0},
      {scan::kA, true, 1, 0},   {scan::kN, false, 0, 0},  // N: back to the game
      {scan::kEsc, true, 1, 0}, {scan::kY, false, 0, 1},
  };
  for (const auto& s : steps) {
    Press(*question, s.key);
    EXPECT_EQ(question->TestState(GameComponent::Shown), s.shown) << s.key;
    EXPECT_EQ(GameState::Current().pauseCount, s.pauses) << s.key;
    EXPECT_EQ(glass.QueuedPackets(), s.posted) << s.key;
  }
  const std::unique_ptr<MsgPkt> posted = glass.NextPacket();
  // The cast gives null for another kind of packet, so the assertion has to come before the event
  // is read.
  auto* command = dynamic_cast<CommandPkt*>(posted.get());
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->event.command, Code(MessageCode::EndStage));
  EXPECT_EQ(command->event.value, 2);
}

struct Switcher {
  Switcher() : glass(Rect{0, 0, 320, 240}) {
    field = new Playground(Rect{0, 0, 320, 240});
    glass.Add(field);
    OrderedCollection factories;
    // Each factory has an offset of its own, which tells the opened screen apart: factory 1 adds
    // {1, 10} to the switcher's corner {100, 50}, giving {101, 60}.
    for (int32_t i = 0; i < 3; ++i) {
      factories.Add(new GameObjectFactory({i, 10 * i}, new ScriptProbe(Rect{0, 0, 8, 8})));
    }
    switcher = new OpenSelect(new ScriptProbe(Rect{100, 50, 108, 58}), factories);
  }
  LookingGlass glass;
  Playground* field;
  OpenSelect* switcher;
};

TEST(OpenSelect, OpensTheLastSelectedScreenAndSwitchesOnCommand20) {
  // Must be set before the switcher is added to the glass, because that is when it opens the last
  // screen.
  GameState::Current().lastSelection = 1;
  Switcher s;
  s.glass.Add(s.switcher);
  ASSERT_EQ(s.field->CountChildren(), 1);
  EXPECT_EQ(s.field->Front()->PeekPosition().x, 101);
  EXPECT_EQ(s.field->Front()->PeekPosition().y, 60);
  CommandPkt open(MessageCode::OpenScreen, 2);
  Deliver(*s.switcher, open);
  ASSERT_EQ(s.field->CountChildren(), 1);
  EXPECT_EQ(s.field->Front()->PeekPosition().x, 102);
  EXPECT_EQ(s.field->Front()->PeekPosition().y, 70);
  // There are only three factories, so 7 closes the open screen and puts nothing in its place.
  CommandPkt missing(MessageCode::OpenScreen, 7);
  Deliver(*s.switcher, missing);
  EXPECT_EQ(s.field->CountChildren(), 0);
  // Puts the shared selection back to none for whatever runs next.
  GameState::Current().lastSelection = -1;
}

TEST(OpenSelect, WithoutASelectionOpensNothingAndCannotBeCopied) {
  GameState::Current().lastSelection = -1;
  Switcher s;
  s.glass.Add(s.switcher);
  EXPECT_EQ(s.field->CountChildren(), 0);
  ReportCapture capture;
  EXPECT_EQ(s.switcher->Clone(), NILOBJECT);
  ASSERT_EQ(ReportCapture::Reports().size(), 1u);
  // rfind from position 0 can match only at the start, so this checks the beginning of the report
  // and leaves the rest open.
  EXPECT_EQ(ReportCapture::Reports()[0].rfind("Postcondition violated: false", 0), 0u);
}

TEST(FloatingPause, PSlidesThePanelDownToRestAndBackUpOutOfView) {
  GameState::Current().pauseCount = 0;
  auto* panel = new ScriptProbe(Rect{0, 240, 40, 260});  // 20 pixels high, above the screen
  FloatingPause pause(panel);
  EXPECT_FALSE(pause.TestState(GameComponent::Shown));
  Press(pause, scan::kP);
  EXPECT_EQ(GameState::Current().pauseCount, 1);
  EXPECT_TRUE(pause.TestState(GameComponent::Shown));
  const struct {
    uint32_t ticks;
    int32_t y;
    bool shown;
  } slide[] = {{5, 235, true}, {10, 225, true}, {6, 223, true}, {4, 223, true}};
  for (const auto& s : slide) {
    t4::Tick(pause, s.ticks);
    EXPECT_EQ(pause.PeekPosition().y, s.y) << s.ticks;
  }
  EXPECT_EQ(pause.PeekDirection(), 0);
  Press(pause, scan::kP);
  // The game resumes with the key press, while the panel is still sliding away.
  EXPECT_EQ(GameState::Current().pauseCount, 0);
  const struct {
    uint32_t ticks;
    int32_t y;
    bool shown;
  } back[] = {{6, 229, true}, {20, 240, false}, {3, 240, false}};
  for (const auto& s : back) {
    t4::Tick(pause, s.ticks);
    EXPECT_EQ(pause.PeekPosition().y, s.y) << s.ticks;
    EXPECT_EQ(pause.TestState(GameComponent::Shown), s.shown) << s.ticks;
  }
  EXPECT_EQ(pause.PeekOffset(), 0);
}

TEST(FloatingPause, DismissEndsAPauseAndPutsThePanelBackAtOnce) {
  GameState::Current().pauseCount = 0;
  FloatingPause pause(new ScriptProbe(Rect{0, 240, 40, 260}));
  pause.Dismiss();  // not paused: nothing happens
  EXPECT_EQ(GameState::Current().pauseCount, 0);
  Press(pause, scan::kP);
  // Leaves the panel in the middle of its slide, so Dismiss has to undo a partial offset as well
  // as the pause.
  t4::Tick(pause, 7);
  pause.Dismiss();
  EXPECT_EQ(GameState::Current().pauseCount, 0);
  EXPECT_FALSE(pause.IsPaused());
  EXPECT_FALSE(pause.TestState(GameComponent::Shown));
  EXPECT_EQ(pause.PeekPosition().y, 240);
  EXPECT_EQ(pause.PeekOffset(), 0);
  // Further ticks must not carry on the slide that was cut short.
  t4::Tick(pause, 30);
  EXPECT_EQ(pause.PeekPosition().y, 240);
  // A second Dismiss finds no pause to end and must not take the count below 0.
  pause.Dismiss();
  EXPECT_EQ(GameState::Current().pauseCount, 0);
}

}  // namespace

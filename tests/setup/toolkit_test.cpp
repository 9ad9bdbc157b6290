/*
 * Drives the window toolkit on a virtual PC, from hardware bytes to the messages that windows
 * receive. Bytes fed to the keyboard and events from the mouse driver turn into TMessageData. A
 * window either takes a message, returning nothing from HandleMessage, or passes it on by
 * returning it. Widgets answer with posted messages, which the tests collect with Drain. The
 * Machine has to exist before a keyboard, mouse, graphics mode or application is created, since
 * these work on its devices.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/bios.h"
#include "platform/keyboard_controller.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/pic.h"
#include "setup/toolkit/application.h"
#include "setup/toolkit/button.h"
#include "setup/toolkit/list_box.h"
#include "setup/toolkit/radio_button.h"
#include "setup/toolkit/screen.h"
#include "setup/toolkit/static.h"

namespace {

// Takes messages out until the source is empty, so a second call returns just what arrived in
// between.
std::vector<TMessageData> Drain(TMessageSource& source) {
  std::vector<TMessageData> out;
  while (std::optional<TMessageData> m = source.Get()) out.push_back(*m);
  return out;
}

bool BiosBufferEmpty() {
  platform::Registers peek;
  // Function 1 of the BIOS keyboard interrupt looks at the next key without removing it and sets
  // the zero flag when there is none.
  peek.ah() = 0x01;
  platform::Int16h(peek);
  return peek.zero;
}

class KeyboardTest : public ::testing::Test {
 protected:
  void Feed(std::initializer_list<std::uint8_t> bytes) {
    for (std::uint8_t b : bytes) machine_.Keyboard().Feed(b);
    machine_.Poll();
  }

  platform::Machine machine_;
};

TEST_F(KeyboardTest, ScanCodesBecomePressAndReleaseMessagesWithoutThePrefix) {
  TKeyboard keyboard;
  // Enter, then the grey Up arrow, then Esc.
  Feed({scan::kEnter, scan::Break(scan::kEnter), scan::kExtendedPrefix, scan::kUp, scan::kExtendedPrefix,
        scan::Break(scan::kUp), scan::kEsc, scan::Break(scan::kEsc)});
  const std::vector<TMessageData> expected = {{kKeyPressed, scan::kEnter}, {kKeyReleased, scan::kEnter},
                                              {kKeyPressed, scan::kUp},    {kKeyReleased, scan::kUp},
                                              {kKeyPressed, scan::kEsc},   {kKeyReleased, scan::kEsc}};
  EXPECT_EQ(Drain(keyboard), expected);
  // Every byte is acknowledged to the keyboard and ended at the interrupt controller.
  EXPECT_EQ(machine_.Keyboard().Acknowledgements(), 8u);
  // An interrupt left in service would make the controller hold back later key interrupts.
  EXPECT_EQ(machine_.Pic().InService(0), 0);
}

TEST_F(KeyboardTest, AHeldKeyCannotFloodTheQueue) {
  TKeyboard keyboard;
  for (int i = 0; i < 15; ++i) Feed({scan::kDown});
  EXPECT_EQ(Drain(keyboard).size(), static_cast<std::size_t>(TKeyboard::kMaxWaiting));
  Feed({scan::Break(scan::kDown)});
  // Presses beyond the limit are lost, not delayed, and the release still arrives once there is
  // room.
  EXPECT_EQ(Drain(keyboard), std::vector<TMessageData>({{kKeyReleased, scan::kDown}}));
}

TEST_F(KeyboardTest, KeysReachTheBiosOnlyBeforeAndAfterTheProgram) {
  {
    // The inner block matters: the keyboard goes back to the BIOS when this object is destroyed at
    // its end.
    TKeyboard keyboard;
    Feed({scan::kA, scan::Break(scan::kA)});
    EXPECT_TRUE(BiosBufferEmpty());
  }
  Feed({scan::kA, scan::Break(scan::kA)});
  EXPECT_FALSE(BiosBufferEmpty());
}

TEST_F(KeyboardTest, WaitsForTheBiosBufferToEmptyBeforeTakingOver) {
  Feed({scan::kA, scan::Break(scan::kA)});  // 'A' typed before the program started: the BIOS buffers it
  ASSERT_FALSE(BiosBufferEmpty());
  const std::uint64_t before = machine_.Now();
  TKeyboard keyboard;
  EXPECT_TRUE(BiosBufferEmpty());
  // At least 120 ms, counted in timer clocks, must go by; the constructor itself lets virtual time
  // pass while it waits.
  EXPECT_GE(machine_.Now() - before, platform::kPitHz * 120 / 1000);
  // The typed key is not replayed as a message.
  EXPECT_TRUE(Drain(keyboard).empty());
}

TEST(MessageRingTest, HoldsTenAndKeepsOrder) {
  MessageRing ring;
  // A ring of n slots takes n - 1 messages, so the last post is refused and the earlier ones stay
  // untouched.
  for (int i = 0; i < MessageRing::kSlots; ++i) EXPECT_EQ(ring.Post({kCommand, i}), i < MessageRing::kSlots - 1);
  for (int i = 0; i < MessageRing::kSlots - 1; ++i) EXPECT_EQ(ring.Get(), (TMessageData{kCommand, i}));
  EXPECT_FALSE(ring.Get());
}

// Windows paint, so these tests run with graphics on the virtual PC.
class ToolkitTest : public ::testing::Test {
 protected:
  // The members depend on this order: graphics mode is set up on an existing machine and is
  // destroyed before it.
  platform::Machine machine_;
  GraphicsMode graphics_;
  TSystemMessage posted_;
};

class Root : public TWindow {
 public:
  Root() : TWindow("root") {}
  template <class T, class... Args>
  T& Make(Args&&... args) {
    return Add<T>(std::forward<Args>(args)...);
  }
};

TEST_F(ToolkitTest, EnterOnAFocusedButtonIssuesOneCommandAfterTheRelease) {
  Root root;
  TButton& other = root.Make<TButton>(std::int16_t{6}, " Other ", 10, 60, 150, 30);
  TButton& button = root.Make<TButton>(std::int16_t{5}, " Cancel ", 10, 10, 150, 30);
  button.TakeFocus();
  root.Show();

  EXPECT_FALSE(root.HandleMessage({kKeyPressed, scan::kEnter}));
  EXPECT_TRUE(button.Pressed());
  // The press only shows the button as down; the command waits for the release.
  EXPECT_TRUE(Drain(posted_).empty());
  EXPECT_FALSE(root.HandleMessage({kKeyReleased, scan::kEnter}));
  EXPECT_FALSE(button.Pressed());
  EXPECT_EQ(Drain(posted_), std::vector<TMessageData>({{kCommand, 5}}));
  // Other keys pass, and a button without the focus takes nothing.
  EXPECT_TRUE(root.HandleMessage({kKeyReleased, scan::kUp}));
  other.TakeFocus();
  // The release alone is enough, even though this button saw no press.
  EXPECT_FALSE(root.HandleMessage({kKeyReleased, scan::kEnter}));
  EXPECT_EQ(Drain(posted_), std::vector<TMessageData>({{kCommand, 6}}));
}

TEST_F(ToolkitTest, ListBoxMovesWithinItsEntriesAndTakesBothKeys) {
  struct Case {
    int start;
    std::int32_t key;
    int expected;
  };
  // The selection stops at both ends and does not wrap: Up on entry 0 stays at 0, and Down on
  // entry 2, the last, stays at 2.
  const Case cases[] = {
      {0, scan::kUp, 0}, {0, scan::kDown, 1}, {1, scan::kUp, 0}, {1, scan::kDown, 2}, {2, scan::kDown, 2}};
  Root root;
  TListBox& list =
      root.Make<TListBox>(std::int16_t{0}, "list", 220, 80, 180, 310, std::vector<std::string>{" a ", " b ", " c "});
  list.TakeFocus();
  root.Show();
  for (const Case& c : cases) {
    list.Select(c.start);
    EXPECT_FALSE(root.HandleMessage({kKeyReleased, c.key}));
    EXPECT_EQ(list.Selected(), c.expected) << c.start << " key " << c.key;
  }
  // Presses are not acted on; Enter is taken for the dialog; other keys pass.
  EXPECT_TRUE(root.HandleMessage({kKeyPressed, scan::kDown}));
  EXPECT_EQ(list.Selected(), 2);
  EXPECT_FALSE(root.HandleMessage({kKeyReleased, scan::kEnter}));
  EXPECT_TRUE(root.HandleMessage({kKeyReleased, scan::kEsc}));
  // Without the focus it swallows everything.
  list.DropFocus();
  EXPECT_FALSE(root.HandleMessage({kKeyReleased, scan::kEsc}));
  EXPECT_FALSE(root.HandleMessage({kQuit, 0}));
}

bgi::ImageBlock Plain(int width, int height, std::uint8_t colour) {
  return bgi::ImageBlock(width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height, colour));
}

TEST_F(ToolkitTest, PicturesRepaintOnlyAfterTheirParentPaintedOverThem) {
  Root root;
  TImageStatic& picture = root.Make<TImageStatic>(std::int16_t{1}, "prompt", 100, 100, 30, 10, Plain(30, 10, 14));
  root.Show();
  bgi::Graphics& g = Screen();
  EXPECT_EQ(g.GetPixel(101, 101), 14);  // drawn one pixel inside its position
  // A foreign pixel shows whether Paint draws: it survives the first Paint, as the picture is
  // already on the screen, and vanishes after the root's Redraw.
  g.PutPixel(101, 101, 3);
  picture.Paint();
  EXPECT_EQ(g.GetPixel(101, 101), 3);
  root.Redraw();
  EXPECT_EQ(g.GetPixel(101, 101), 14);
}

TEST_F(ToolkitTest, RadioEntriesShowTheirMark) {
  Root root;
  TRadioButton& text = root.Make<TRadioButton>(std::int16_t{0}, " IRQ  5 ", 50, 50, 150, 20);
  TImageRadioButton& image = root.Make<TImageRadioButton>(std::int16_t{1}, "y", 50, 100, 150, 20, Plain(8, 8, 14));
  image.SetMarked(true);
  root.Show();
  bgi::Graphics& g = Screen();
  // The mark's centre: white while unmarked, red when marked; the picture right of the mark.
  EXPECT_EQ(g.GetPixel(60, 62), bgi::kWhite);
  // Both marks are sampled 10 right of and 12 below their entry's corner, (50, 50) and (50, 100).
  EXPECT_EQ(g.GetPixel(60, 112), bgi::kRed);
  EXPECT_EQ(g.GetPixel(70, 100), 14);
  text.SetMarked(true);
  text.Paint();
  EXPECT_EQ(g.GetPixel(60, 62), bgi::kRed);
}

// Records what reaches it and takes nothing.
class Recorder : public TWindow {
 public:
  explicit Recorder(std::vector<TMessageData>& seen) : TWindow("recorder"), seen_(seen) {}
  std::optional<TMessageData> HandleMessage(const TMessageData& message) override {
    seen_.push_back(message);
    return message;
  }

 private:
  // Owned by RecordingApp, whose members are destroyed before the base class lets go of
  // mainWindow_, so nothing may be recorded while the window is torn down.
  std::vector<TMessageData>& seen_;
};

class RecordingApp : public TApplication {
 public:
  void InitMainWindow() override { mainWindow_ = std::make_unique<Recorder>(seen); }
  std::vector<TMessageData> seen;
};

TEST(MouseTest, PressesOfTheLeftButtonBecomeClicksWhereTheyWere) {
  platform::Machine machine;
  TMouse mouse;
  EXPECT_EQ(mouse.Get(), std::nullopt);
  platform::MouseDriver& driver = machine.Mouse();
  driver.Move(300, 195);
  driver.Button(1, true);  // the right button is not a click
  driver.Button(1, false);
  EXPECT_EQ(mouse.Get(), std::nullopt);
  driver.Button(0, true);
  driver.Move(10, 20);  // dragged away before the release
  driver.Button(0, false);
  // The place is fixed at the press: (300, 195), not the (10, 20) of the release.
  EXPECT_EQ(mouse.Get(), ClickMessage(300, 195));
  EXPECT_EQ(mouse.Get(), std::nullopt);
}

TEST(ApplicationTest, ClosingTheWindowEndsTheLoopAtOnce) {
  platform::Machine machine;
  RecordingApp app;
  PostMessage({kCommand, 0x1000});
  PostMessage({kCloseWindow, 0});
  PostMessage({kCommand, 0x2000});
  app.Run();
  // The close message itself does not reach the window, and what was posted after it stays
  // undelivered.
  EXPECT_EQ(app.seen, std::vector<TMessageData>({{kCommand, 0x1000}}));
}

TEST(ApplicationTest, UntakenMessagesAreDroppedAndOnlyQuitEndsTheLoop) {
  platform::Machine machine;
  // Built before the keys are fed, because keys that come in before the toolkit has taken over the
  // keyboard go to the BIOS and are not replayed.
  RecordingApp app;
  PostMessage({kCommand, 0x1000});
  PostMessage({kAnswerNo, 0});
  // Unlike kCloseWindow, this one is delivered to the window before the loop ends.
  PostMessage({kQuit, 0});
  PostMessage({kCommand, 0x2000});  // after the quit: never delivered
  machine.Keyboard().Feed(scan::kUp);
  machine.Keyboard().Feed(scan::Break(scan::kUp));
  machine.Poll();
  app.Run();
  // Keyboard messages come before posted ones, each exactly once.
  const std::vector<TMessageData> expected = {
      {kKeyPressed, scan::kUp}, {kKeyReleased, scan::kUp}, {kCommand, 0x1000}, {kAnswerNo, 0}, {kQuit, 0}};
  EXPECT_EQ(app.seen, expected);
}

}  // namespace

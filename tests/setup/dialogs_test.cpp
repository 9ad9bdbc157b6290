/*
 * Plays the setup program's dialogs by keyboard and mouse, and checks which window has the focus
 * and which chunks end up in the store. The helpers hand each input to the main dialog and then
 * work off the messages it posted, returning those that no window took. Most checks go through
 * TWindow::Focus(), so a test has to keep track of where the previous key left it. Values reach
 * the store when a list or field is confirmed, not when a dialog closes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/machine.h"
#include "setup/main_dialog.h"
#include "setup/number_window.h"
#include "setup/radio_list_window.h"
#include "setup/settings_chunks.h"
#include "setup/sound_dialog.h"
#include "setup/toolkit/application.h"
#include "setup/toolkit/button.h"
#include "support/temp_dir.h"

namespace {

class DialogsTest : public ::testing::Test {
 protected:
  DialogsTest() { main_.Show(); }

  // A key pressed and released, then the messages it posted, as the application loop would.
  std::vector<TMessageData> Key(std::int32_t key, int times = 1) {
    std::vector<TMessageData> untaken;
    for (int i = 0; i < times; ++i) {
      for (const TMessageData& m : {TMessageData{kKeyPressed, key}, TMessageData{kKeyReleased, key}}) {
        if (auto left = main_.HandleMessage(m)) untaken.push_back(*left);
        // Handling a posted message may post another, so the queue is emptied before the next key
        // goes in.
        while (std::optional<TMessageData> posted = posted_.Get()) {
          if (auto left = main_.HandleMessage(*posted)) untaken.push_back(*left);
        }
      }
    }
    return untaken;
  }

  // A click, then the messages it posted, as the application loop would.
  std::vector<TMessageData> Click(int x, int y) {
    std::vector<TMessageData> untaken = ClickOn(main_, x, y);
    while (std::optional<TMessageData> posted = posted_.Get()) {
      if (auto left = main_.HandleMessage(*posted)) untaken.push_back(*left);
    }
    return untaken;
  }

  // Needs the focus on the Video button. If a card chunk is stored, the sound list already opens
  // on the card and the second Down leaves it there. A failed ASSERT here ends only this helper;
  // the calling test runs on.
  void OpenCardDialog() {
    Key(scan::kDown);
    Key(scan::kEnter);  // the sound list
    Key(scan::kDown);
    Key(scan::kEnter);  // " Sound Blaster "
    ASSERT_NE(dynamic_cast<TOutPortWindow*>(TWindow::Focus()), nullptr);
  }

  static std::string FocusCaption() { return TWindow::Focus() != nullptr ? TWindow::Focus()->Caption() : "(none)"; }

  platform::Machine machine_;
  GraphicsMode graphics_;
  TSystemMessage posted_;
  TempDir dir_;
  FileClass store_;
  // Declared after store_ because it is built with it, and so destroyed before it.
  MainDialog main_{store_};
};

TEST_F(DialogsTest, MainButtonsMoveWithinTheirRowAndEscQuits) {
  EXPECT_EQ(FocusCaption(), "Video");
  Key(scan::kUp);
  EXPECT_EQ(FocusCaption(), "Video");
  // Two steps reach Exit; the third must not wrap round to Video.
  Key(scan::kDown, 3);
  EXPECT_EQ(FocusCaption(), "Exit");
  // The press is nobody's; the release asks to quit.
  EXPECT_EQ(Key(scan::kEsc), std::vector<TMessageData>({{kKeyPressed, scan::kEsc}, {kQuit, 0}}));
  EXPECT_EQ(Key(scan::kEnter), std::vector<TMessageData>({{kQuit, 0}}));
}

TEST_F(DialogsTest, VideoDialogStoresTheAdapterAndGivesTheFocusBack) {
  Key(scan::kEnter);
  // The three buttons and the open dialog.
  ASSERT_EQ(main_.ChildCount(), 4);
  Key(scan::kEnter);
  EXPECT_EQ(main_.ChildCount(), 3);
  EXPECT_EQ(FocusCaption(), "Video");
  ASSERT_NE(store_.Find(kVideoTag), nullptr);
  EXPECT_EQ(store_.Find(kVideoTag)->payload, std::vector<std::uint8_t>({'V', 'G', 'A', ' '}));
}

TEST_F(DialogsTest, SoundListOpensOnTheCardOnceACardChunkExists) {
  for (bool withCard : {false, true}) {
    if (withCard) StoreField(store_, {kSoundBlasterTag, 0, 2}, 0x210);
    Key(scan::kDown);
    Key(scan::kEnter);
    auto* sound = dynamic_cast<TSoundDialog*>(TWindow::Focus());
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->Selected(), withCard ? TSoundDialog::kSoundBlaster : TSoundDialog::kNoSound);
    Key(scan::kEsc);
    EXPECT_EQ(FocusCaption(), "Sound");
    // Back to Video, where the second pass expects to start.
    Key(scan::kUp);
  }
}

TEST_F(DialogsTest, EnterConfirmsAndMovesOnFromTheChannelFieldBackToThePorts) {
  OpenCardDialog();
  const char* expected[] = {"IRQ", "DMA", "Please Keyin Rate : ", "Please KeyIn Channel : ", "OutPort"};
  for (const char* caption : expected) {
    Key(scan::kEnter);
    EXPECT_EQ(FocusCaption(), caption);
  }
  ASSERT_NE(store_.Find(kSoundBlasterTag), nullptr);
  // Two bytes a field, low byte first: port 0x220, IRQ 7, DMA 1. These are the defaults, confirmed
  // unchanged.
  EXPECT_EQ(store_.Find(kSoundBlasterTag)->payload, std::vector<std::uint8_t>({0x20, 0x02, 0x07, 0x00, 0x01, 0x00}));
  ASSERT_NE(store_.Find(kMixTag), nullptr);
  // One byte for the channels, 4, then two for the rate, 0x000B = 11.
  EXPECT_EQ(store_.Find(kMixTag)->payload, std::vector<std::uint8_t>({0x04, 0x0B, 0x00}));
}

TEST_F(DialogsTest, TheButtonsAreReachedWithTabAndWorkWithTheKeyboard) {
  OpenCardDialog();
  // The tab order is ports, IRQ, DMA, rate, channels, Cancel, OK, so five steps from the ports
  // reach Cancel and six reach OK.
  Key(scan::kTab, 5);
  EXPECT_EQ(FocusCaption(), " Cancel ");
  Key(scan::kDown);
  EXPECT_EQ(FocusCaption(), "   OK   ");
  Key(scan::kDown);
  EXPECT_EQ(FocusCaption(), "   OK   ");
  Key(scan::kUp);
  EXPECT_EQ(FocusCaption(), " Cancel ");
  Key(scan::kEnter);  // Cancel: back to the port list, dialog still open
  EXPECT_EQ(FocusCaption(), "OutPort");
  Key(scan::kTab, 6);
  EXPECT_EQ(FocusCaption(), "   OK   ");
  Key(scan::kEnter);
  EXPECT_EQ(main_.ChildCount(), 3);
  EXPECT_EQ(FocusCaption(), "Sound");
  // Nothing was confirmed on the way.
  EXPECT_FALSE(store_.Changed());
}

TEST_F(DialogsTest, ClicksFocusAndPressButtonsAndListEntriesAsTheKeysDo) {
  // Off every control: nothing happens.
  EXPECT_TRUE(Click(10, 10).empty());
  EXPECT_EQ(FocusCaption(), "Video");
  Click(300, 195);  // the sound button
  auto* sound = dynamic_cast<TSoundDialog*>(TWindow::Focus());
  ASSERT_NE(sound, nullptr);
  // The exit button lies under the open list: the click is the list's, below its entries.
  EXPECT_TRUE(Click(300, 275).empty());
  EXPECT_EQ(TWindow::Focus(), sound);
  Click(320, 110);  // " Sound Blaster ", the second entry
  ASSERT_NE(dynamic_cast<TOutPortWindow*>(TWindow::Focus()), nullptr);
  Click(100, 322);  // " IRQ  5 ": marked and confirmed, the focus moves on to DMA
  EXPECT_EQ(FocusCaption(), "DMA");
  Click(400, 160);  // the rate field only takes the focus
  EXPECT_EQ(FocusCaption(), "Please Keyin Rate : ");
  // Changes the number shown, but without Enter it stays out of the store.
  Key(scan::kUp);
  Click(390, 385);  // OK
  EXPECT_EQ(main_.ChildCount(), 3);
  ASSERT_NE(store_.Find(kSoundBlasterTag), nullptr);
  // Only the IRQ was confirmed, yet the chunk is complete: port and DMA hold their defaults, 0x220
  // and 1.
  EXPECT_EQ(store_.Find(kSoundBlasterTag)->payload, std::vector<std::uint8_t>({0x20, 0x02, 0x05, 0x00, 0x01, 0x00}));
  EXPECT_EQ(store_.Find(kMixTag), nullptr) << "the rate was never confirmed";
  // The exit button quits, as Enter on it does.
  EXPECT_EQ(Click(300, 275), std::vector<TMessageData>({{kQuit, 0}}));
}

TEST_F(DialogsTest, NumberFieldsStayWithinTheirRange) {
  struct Case {
    int tabs;  // 3: rate, 4: channels
    int stored;
    std::int32_t key;
    int expected;
  };
  // Rates run from 1 to 44 and channels from 1 to 8. A stored 99 is first brought down to 44, so
  // one Down gives 43.
  const Case cases[] = {{3, 44, scan::kUp, 44},   {3, 1, scan::kDown, 1}, {3, 11, scan::kUp, 12},
                        {3, 99, scan::kDown, 43}, {4, 8, scan::kUp, 8},   {4, 1, scan::kDown, 1},
                        {4, 4, scan::kDown, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "field " << c.tabs << " stored " << c.stored << " key " << c.key);
    const ChunkField field = c.tabs == 3 ? ChunkField{kMixTag, 1, 2} : ChunkField{kMixTag, 0, 1};
    // Stored before the dialog opens, since the field takes its starting number from the store.
    StoreField(store_, field, c.stored);
    OpenCardDialog();
    Key(scan::kTab, c.tabs);
    Key(c.key);
    Key(scan::kEnter);
    int value = 0;
    ASSERT_TRUE(ReadField(store_, field, value));
    EXPECT_EQ(value, c.expected);
    Key(scan::kEsc);
    // Esc left the focus on Sound; OpenCardDialog() has to start from Video in the next case.
    Key(scan::kUp);
  }
}

TEST_F(DialogsTest, RadioListsMarkTheStoredValueOrTheDefault) {
  StoreField(store_, {kSoundBlasterTag, 0, 2}, 0x260);
  StoreField(store_, {kSoundBlasterTag, 2, 2}, 9);  // not offered: the default shows
  OpenCardDialog();
  // A cast to a reference throws if the focus is on another kind of window, so no null check is
  // needed.
  auto& ports = dynamic_cast<TRadioListWindow&>(*TWindow::Focus());
  EXPECT_EQ(ports.MarkedIndex(), 5);
  Key(scan::kDown);  // already the last
  EXPECT_EQ(ports.MarkedIndex(), 5);
  Key(scan::kTab);
  auto& irqs = dynamic_cast<TRadioListWindow&>(*TWindow::Focus());
  EXPECT_EQ(irqs.MarkedIndex(), 3);  // IRQ 7
  // Two presses more than the three needed, to show that the mark stops at the first entry.
  Key(scan::kUp, 5);
  EXPECT_EQ(irqs.MarkedIndex(), 0);
  Key(scan::kEnter);
  int irq = 0;
  ASSERT_TRUE(ReadField(store_, {kSoundBlasterTag, 2, 2}, irq));
  // The store gets the IRQ number of the entry, 2, not its index, 0.
  EXPECT_EQ(irq, 2);
}

}  // namespace

/*
 * Drives an Anime with play events and timer packets and checks which cel it shows, how long it
 * answers, what it repaints and when it can collide. The sequences live in a counted dictionary
 * shared by the test and its animes; its last holder deletes the entries, so tests either drop
 * their share early or hand it over at the end. A play event picks a sequence by name, and ticks
 * then move through its frames. Small subclasses record repaint requests and outline checks.
 */
#include "kernel/anime.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "animation_builder.h"
#include "foundation/report_capture.h"
#include "graphics/pictures.h"
#include "kernel/collision_detector.h"
#include "kernel/game_group.h"
#include "kernel/looking_glass.h"
#include "kernel/packets.h"
#include "kernel/stage_fixture.h"
#include "kernel/views.h"

namespace {

using animation_builder::AddSequence;
using animation_builder::Cel;
using animation_builder::HandOver;
using animation_builder::NewDictionary;
using animation_builder::Play;
using animation_builder::Tick;

// Remembers every area a child asked to repaint.
class RecordingGroup : public GameGroup {
 public:
  RecordingGroup() : GameGroup(Rect{0, 0, 320, 240}) { state_ |= Displayed; }
  // Turns position and size into corners: (105, 50) with size (10, 8) is stored as {105, 50, 115,
  // 58}.
  void Invalidate(Point pos, Point size) override { painted.push_back({pos.x, pos.y, pos.x + size.x, pos.y + size.y}); }
  std::vector<Rect> painted;
};

// Three cels a, b, c of 3, 3 and 4 ticks.
class AnimeTest : public ::testing::Test {
 protected:
  AnimeTest() {
    AddSequence(*sequences_, "Once", 10, {{a_, 3}, {b_, 3}, {c_, 4}});
    AddSequence(*sequences_, "Loop", -1, {{a_, 3}, {b_, 3}, {c_, 4}});
  }
  // The new Anime takes its share before HandOver drops the fixture's, so it is the last holder
  // and deletes the cels. The animes inside the tests are gone by then, and their deaths left the
  // cels alone because sequences_ still held a share.
  ~AnimeTest() override { HandOver(sequences_, new Anime(Rect{0, 0, 1, 1}, sequences_)); }

  Celluloid* a_ = Cel({0, 0}, 4, 4);
  Celluloid* b_ = Cel({0, 0}, 5, 5);
  Celluloid* c_ = Cel({0, 0}, 6, 6);
  RefCount<MapStringToObj> sequences_ = NewDictionary();
};

struct TimingCase {
  std::vector<uint32_t> packets;
  std::string shown;  // the cel after each packet
  int32_t finalMode;
};

TEST_F(AnimeTest, FramesFallDueWhateverThePacketSizes) {
  // The frames fall due at 0, 3 and 6 ticks and the pass ends at 10. Packets of 2 reach 2, 4, 6, 8
  // and 10, hence "abccc"; a single 7 skips b altogether. The last cel stays on show after the
  // stop, so only the mode tells 9 ticks from 10.
  const std::vector<TimingCase> cases = {
      {{2, 2, 2, 2, 2}, "abccc", Anime::Stopped}, {{2, 2, 2, 2}, "abcc", Anime::Once}, {{7}, "c", Anime::Once},
      {{3, 3, 3, 1}, "bccc", Anime::Stopped},     {{10}, "c", Anime::Stopped},         {{1, 1, 1}, "aab", Anime::Once},
  };
  for (const TimingCase& test : cases) {
    Anime anime(Rect{0, 0, 1, 1}, sequences_);
    EXPECT_EQ(Play(anime, MessageCode::PlayNamed, "Once"), 10);
    EXPECT_EQ(anime.PeekCel(), a_);
    std::string shown;
    for (uint32_t ticks : test.packets) {
      Tick(anime, ticks);
      shown += anime.PeekCel() == a_ ? 'a' : anime.PeekCel() == b_ ? 'b' : 'c';
    }
    EXPECT_EQ(shown, test.shown) << "after " << test.packets.size() << " packets";
    EXPECT_EQ(anime.PeekMode(), test.finalMode);
  }
}

TEST_F(AnimeTest, ALoopRestartsAndAnswersNothing) {
  Anime anime(Rect{0, 0, 1, 1}, sequences_);
  EXPECT_EQ(Play(anime, MessageCode::PlayNamed, "Loop"), 0);
  EXPECT_EQ(anime.PeekMode(), Anime::Looping);
  // 10 ticks are exactly one pass (3 + 3 + 4), so the loop is back at the start of its first cel.
  Tick(anime, 10);
  EXPECT_EQ(anime.PeekCel(), a_);
  Tick(anime, 3);
  EXPECT_EQ(anime.PeekCel(), b_);
  EXPECT_EQ(anime.PeekMode(), Anime::Looping);
}

TEST_F(AnimeTest, EndLoopEventFinishesThePassAndAnswersItsLength) {
  Anime anime(Rect{0, 0, 1, 1}, sequences_);
  Play(anime, MessageCode::PlayNamed, "Loop");
  // Tick 4 is one tick into b, which leaves 2 of its 3. Finishing the loop answers those 2 plus
  // the 4 of c, which is 6.
  Tick(anime, 4);
  ASSERT_EQ(anime.PeekCel(), b_);
  ASSERT_EQ(anime.PeekRemaining(), 2);
  EXPECT_EQ(Play(anime, MessageCode::FinishLoop, ""), 6);
  EXPECT_EQ(anime.PeekMode(), Anime::Once);
  // 5 of the 6 ticks leave c with one to go; the next tick stops the anime without taking c away.
  Tick(anime, 5);
  EXPECT_EQ(anime.PeekCel(), c_);
  EXPECT_EQ(anime.PeekMode(), Anime::Once);
  Tick(anime, 1);
  EXPECT_EQ(anime.PeekCel(), c_);
  EXPECT_EQ(anime.PeekMode(), Anime::Stopped);
}

TEST_F(AnimeTest, AnswersOnlyRaiseTheAnswerAndUnknownNamesChangeNothing) {
  Anime anime(Rect{0, 0, 1, 1}, sequences_);
  EXPECT_EQ(Play(anime, MessageCode::FinishLoop, "", 7), 7);  // stopped: no answer of its own
  // The sequence's own 10 is below the 20 already in the packet, so 20 stands; the anime starts
  // playing all the same.
  EXPECT_EQ(Play(anime, MessageCode::PlayNamed, "Once", 20), 20);
  Tick(anime, 4);
  // An unknown name must not disturb the sequence in progress: b stays on show and the mode stays
  // Once.
  EXPECT_EQ(Play(anime, MessageCode::PlayNamed, "Missing", 5), 5);
  EXPECT_EQ(anime.PeekCel(), b_);
  EXPECT_EQ(anime.PeekMode(), Anime::Once);
  constexpr int32_t kUnknownEvent = 14;
  EXPECT_EQ(Play(anime, kUnknownEvent, "Once", 3), 3);
  EXPECT_EQ(anime.PeekCel(), b_);
  EXPECT_EQ(Play(anime, MessageCode::FinishLoop, ""), 6);  // playing once: what is left of this pass
}

TEST(Anime, CelsKeepTheAnchorAndTheSameCelIsNotRedrawn) {
  auto sequences = NewDictionary();
  Celluloid* shifted = Cel({5, 0}, 10, 8);
  Celluloid* plain = Cel({0, 0}, 20, 6);
  // The declared length of 0 is only what a play event answers; the frames still run through their
  // own ticks, 5 in all.
  AddSequence(*sequences, "Go", 0, {{shifted, 1}, {shifted, 2}, {plain, 1}, {NILOBJECT, 1}});
  RecordingGroup group;
  auto* anime = new Anime(Rect{100, 50, 101, 51}, sequences);
  // Leaves the anime as the only holder; the cel pointers above stay valid for as long as it
  // lives.
  sequences = RefCount<MapStringToObj>();
  group.Add(anime);
  // Forgets whatever adding the anime painted, so that later entries come from the frames alone.
  group.painted.clear();

  Play(*anime, MessageCode::PlayNamed, "Go");
  EXPECT_EQ(anime->PeekRect(), (Rect{105, 50, 115, 58}));
  group.painted.clear();
  Tick(*anime, 1);  // the same cel again: its ticks add up, nothing moves
  EXPECT_TRUE(group.painted.empty());
  EXPECT_EQ(anime->PeekRemaining(), 2);
  Tick(*anime, 2);  // the plain cel: 5 to the left, same anchor
  EXPECT_EQ(anime->PeekCel(), plain);
  EXPECT_EQ(anime->PeekRect(), (Rect{100, 50, 120, 56}));
  // The old area comes first, then the new one. Both are needed, as the wide cel ends at y 56 and
  // would leave the last two rows of the tall one behind.
  EXPECT_EQ(group.painted, (std::vector<Rect>{{105, 50, 115, 58}, {100, 50, 120, 56}}));
  Tick(*anime, 1);  // no cel: nothing to show, the rectangle stays
  EXPECT_EQ(anime->PeekCel(), NILOBJECT);
  EXPECT_EQ(anime->PeekRect(), (Rect{100, 50, 120, 56}));
}

// Remembers which outline it was asked about.
class OutlineProbe : public ContourDetector {
 public:
  // The empty outlines are never compared, because Check is overridden.
  OutlineProbe() : ContourDetector({}, {}) {}
  bool Check(const Shape& shape) override {
    checked = &shape;
    // With a fixed yes, the result of Detect shows only whether the probe was asked at all.
    return true;
  }
  const Shape* checked = nullptr;
};

class SolidAnime : public Anime {
 public:
  using Anime::Anime;
  // Solid stays set for the whole test, so a refusal to collide comes from the cel on show and not
  // from this attribute.
  void MakeSolid() { attributes_ |= Solid; }
};

TEST(Anime, OnlyACelWithAnOutlineIsDetected) {
  auto sequences = NewDictionary();
  const Point corners[] = {{0, 0}, {4, 0}, {0, 4}, {0, 0}};
  auto* outlined = new CelluloidWithContour({0, 0}, Bitmap(4, 4), Shape(4, corners));
  AddSequence(*sequences, "Go", 3, {{outlined, 1}, {Cel({0, 0}, 4, 4), 1}, {NILOBJECT, 1}});
  SolidAnime anime(Rect{0, 0, 1, 1}, sequences);
  sequences = RefCount<MapStringToObj>();
  anime.MakeSolid();
  Play(anime, MessageCode::PlayNamed, "Go");
  // One pass per frame: a cel with an outline, a cel without one, no cel. A new probe each time
  // keeps an earlier outline from passing for a fresh one.
  for (bool outlineShown : {true, false, false}) {
    OutlineProbe probe;
    EXPECT_EQ(anime.Detect(probe), outlineShown);
    EXPECT_EQ(probe.checked, outlineShown ? outlined->PeekShape() : nullptr);
    EXPECT_EQ(anime.NeedsCollide(), outlineShown);
    Tick(anime, 1);
  }
}

Bitmap Filled(uint32_t w, uint32_t h, uint8_t colour) {
  return Bitmap(new Bitimage(pictures::Owned(pictures::BitimageBlock(w, h, pictures::Pixels(w * h, colour)))));
}

TEST(Anime, DrawsTheShownCelAndNothingOnceTheCelIsGone) {
  stage::Screen screen;
  stage::ScriptedHost host;
  LookingGlass glass{Rect{0, 0, 320, 240}};
  glass.SetState(GameComponent::Displayed, true);
  auto* background = new StillView(Rect{0, 0, 80, 60}, Filled(80, 60, 1));
  // Puts the background behind the anime; its colour 1 shows wherever the current cel does not
  // cover it.
  background->SetZ(-1);
  glass.Add(background);
  auto sequences = NewDictionary();
  AddSequence(
      *sequences, "Go", 2,
      {{new Celluloid({0, 0}, Filled(2, 3, 7)), 1}, {new Celluloid({1, 1}, Filled(2, 2, 9)), 1}, {NILOBJECT, 1}});
  auto* anime = new Anime(Rect{40, 30, 41, 31}, sequences);
  sequences = RefCount<MapStringToObj>();
  glass.Add(anime);
  Play(*anime, MessageCode::PlayNamed, "Go");
  std::vector<std::tuple<uint8_t, uint8_t, uint8_t>> seen;  // at (40, 30), (41, 31), (40, 32)
  for (int frame = 0; frame < 3; ++frame) {
    // Rendering comes before the tick, so the first pass shows the first frame.
    glass.Render();
    seen.emplace_back(screen.At(40, 30), screen.At(41, 31), screen.At(40, 32));
    Tick(*anime, 1);
  }
  // The 2 by 3 cel covers all three points. The next one, shifted by (1, 1), covers only (41, 31),
  // so the other two must return to the background's 1; with no cel all three do.
  EXPECT_EQ(seen, (std::vector<std::tuple<uint8_t, uint8_t, uint8_t>>{{7, 7, 7}, {1, 9, 1}, {1, 1, 1}}));
}

TEST(Anime, CopiesShareTheSequencesAndStartStopped) {
  auto sequences = NewDictionary();
  Celluloid* cel = Cel({0, 0}, 3, 3);
  AddSequence(*sequences, "Go", 4, {{cel, 4}, {cel, 1}});
  auto* original = new Anime(Rect{0, 0, 1, 1}, sequences);
  Play(*original, MessageCode::PlayNamed, "Go");
  Object* copy = original->Clone();
  auto* anime = static_cast<Anime*>(copy);
  // The three holders are the test, the original and the copy: cloning adds a share and does not
  // duplicate the dictionary.
  EXPECT_EQ(sequences.Count(), 3u);
  // The original is playing at this point, yet the copy takes over neither its cel nor its mode.
  EXPECT_EQ(anime->PeekCel(), NILOBJECT);
  EXPECT_EQ(anime->PeekMode(), Anime::Stopped);
  delete original;
  sequences = RefCount<MapStringToObj>();
  // The copy is the last holder now; it still plays, and deletes the shared cel once.
  EXPECT_EQ(Play(*anime, MessageCode::PlayNamed, "Go"), 4);
  EXPECT_EQ(anime->PeekCel(), cel);
  delete copy;
}

TEST(Anime, SequencesAStageFileGotWrongAreReportedAndNeverPlayed) {
  ReportCapture capture;
  auto sequences = NewDictionary();
  // A loop whose only frame lasts 0 ticks would use up no time however often it restarted, so a
  // tick could never be spent.
  AddSequence(*sequences, "Stuck", -1, {{Cel({0, 0}, 1, 1), 0}});
  Anime anime(Rect{0, 0, 1, 1}, sequences);
  sequences = RefCount<MapStringToObj>();
  // The report is made while the anime is constructed, before anything is played, which is why the
  // capture has to exist first.
  ASSERT_EQ(ReportCapture::Reports().size(), 1u);
  // rfind from position 0 matches only at the start, so the rest of the message is free to vary.
  EXPECT_EQ(ReportCapture::Reports()[0].rfind("Check failed: sequence is a List of frames, file ANIME", 0), 0u);
  // Playing the rejected sequence has the same effect as an unknown name: no answer and no change
  // of mode.
  EXPECT_EQ(Play(anime, MessageCode::PlayNamed, "Stuck"), 0);
  EXPECT_EQ(anime.PeekMode(), Anime::Stopped);
}

}  // namespace

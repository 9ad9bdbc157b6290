/*
 * Checks that animation classes survive a trip through the object stream. Each object is written
 * to bytes, read back and written again, and equal bytes stand in for a comparison of the fields.
 * Further tests play the objects that were read to see that they still work, and cut streams short
 * to see that the loss is reported. NewAnime and NewTracker build the two compound objects that
 * all three tests use, with nested dictionaries, lists and cels.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "animation_builder.h"
#include "foundation/factory.h"
#include "foundation/report_capture.h"
#include "foundation/stream_bytes.h"
#include "kernel/anime.h"
#include "kernel/cycle_256_color.h"
#include "kernel/game_view.h"
#include "kernel/on_tracker.h"
#include "kernel/palette_fade_type.h"
#include "platform/machine.h"

namespace {

using animation_builder::AddScript;
using animation_builder::AddSequence;
using animation_builder::Cel;
using animation_builder::NewDictionary;
using animation_builder::Play;
using animation_builder::Tick;

// The fifth corner repeats the first to close the outline: a side of 2 gives (0,0), (2,0), (2,2),
// (0,2), (0,0).
Shape Square(int32_t side) {
  const Point corners[] = {{0, 0}, {side, 0}, {side, side}, {0, side}, {0, 0}};
  return Shape(5, corners);
}

PaletteFadeType* FadeToGrey() {
  std::array<uint8_t, kPaletteBytes> grey;
  grey.fill(31);
  // 3 times 5 gives the duration of 15 that is checked after reading.
  return new PaletteFadeType(3, 5, grey.data());
}

// One cel shared by two frames, one with an outline.
Object* NewAnime() {
  // Sized for exactly its two entries so that the order holds when read back; otherwise the byte
  // comparison could fail on equal contents.
  auto sequences = NewDictionary(2);
  Celluloid* plain = Cel({1, 2}, 3, 4);
  AddSequence(*sequences, "Go", 6,
              {{plain, 2}, {new CelluloidWithContour({0, 0}, Bitmap(2, 2), Square(2)), 4}, {plain, 1}});
  // The plain cel turns up here a third time, so the stream meets one object across two sequences
  // as well as within one.
  AddSequence(*sequences, "Loop", -1, {{plain, 1}});
  return new Anime(Rect{10, 20, 11, 21}, sequences);
}

// Every kind of command, and a script that walks.
Object* NewTracker() {
  auto scripts = NewDictionary(2);
  AddScript(
      *scripts, "All",
      {new WaitType(1), new MoveType(2, {3, 4}), new ScrollType(5, {6, 7}), new JumpType(8), new DoType(9),
       new RepeatType(10), new ShowType, new HideType, new ZOrderType(11), new DoPlayType("Spin", 1),
       new EvNotifyType(MessageCode::HalvesReturn, 1), new EvPostCommandType(MessageCode::EndStage, -1),
       new SpawnType(1, GameObjectFactory({5, 6}, new GameView(Rect{0, 0, 2, 2}))), new AddBMType(2), FadeToGrey()});
  // Kept apart from "All", which is only streamed, so that a test can play a script with a single
  // simple move.
  AddScript(*scripts, "Walk", {new MoveType(1, {1, 0})});
  return new OnTracker(new GameView(Rect{0, 0, 4, 4}), scripts);
}

struct StreamCase {
  const char* name;
  // Returns a new object that the caller must delete; the lambdas' derived pointers convert to
  // Object*.
  std::function<Object*()> make;
};

class AnimationStreams : public ::testing::Test {
 protected:
  platform::Machine machine_;  // fades send the palette to the DAC when read
};

TEST_F(AnimationStreams, EveryClassReadsBackToTheSameBytes) {
  const std::vector<StreamCase> cases = {
      {"Celluloid",
       [] {
         return Cel({3, -2}, 4, 5);
       }},
      {"CelluloidWithContour",
       [] {
         return new CelluloidWithContour({1, 1}, Bitmap(3, 3), Square(3));
       }},
      {"Anime", NewAnime},
      {"OnTracker", NewTracker},
      {"Cycle256Color",
       [] {
         return new Cycle256Color(new GameView(Rect{1, 2, 3, 4}), 3, 20, -5);
       }},
      {"WaitType", [] { return new WaitType(7); }},
      {"MoveType",
       [] {
         return new MoveType(1, {-2, 3});
       }},
      {"ScrollType",
       [] {
         return new ScrollType(4, {0, -5});
       }},
      {"JumpType", [] { return new JumpType(6); }},
      {"DoType", [] { return new DoType(7); }},
      {"RepeatType", [] { return new RepeatType(8); }},
      {"ShowType", [] { return new ShowType; }},
      {"HideType", [] { return new HideType; }},
      {"ZOrderType", [] { return new ZOrderType(-9); }},
      {"DoPlayType", [] { return new DoPlayType("End", 1); }},
      {"EvNotifyType", [] { return new EvNotifyType(MessageCode::EndYourLife, 0); }},
      {"EvPostCommandType", [] { return new EvPostCommandType(MessageCode::RememberSelection, 4); }},
      {"SpawnType",
       [] {
         return new SpawnType(0, GameObjectFactory({-1, 2}, new GameView(Rect{0, 0, 5, 5})));
       }},
      {"AddBMType", [] { return new AddBMType(3); }},
      {"PaletteFadeType", [] { return FadeToGrey(); }},
  };
  for (const StreamCase& test : cases) {
    // Reading creates objects by their registered name, so a class missing from the factory is
    // named here before the read is tried.
    EXPECT_TRUE(StreamableFactory::Instance().IsRegistered(test.name)) << test.name;
    std::unique_ptr<Object> original(test.make());
    const std::string bytes = Written(*original);
    std::unique_ptr<Object> copy = ReadBack(bytes);
    ASSERT_NE(copy.get(), NILOBJECT) << test.name;
    EXPECT_STREQ(copy->NameOf(), test.name);
    EXPECT_EQ(Written(*copy), bytes) << test.name;
  }
}

TEST_F(AnimationStreams, ReadComponentsBehaveLikeTheirOriginals) {
  // The temporary original is deleted at the end of this statement, so what follows depends on the
  // copy alone.
  std::unique_ptr<Object> anime = ReadBack(Written(*std::unique_ptr<Object>(NewAnime())));
  auto& shown = static_cast<Anime&>(*anime);
  EXPECT_EQ(Play(shown, MessageCode::PlayNamed, "Go"), 6);
  // The anchor (10, 20) plus the cel's offset (1, 2) gives (11, 22), and its size of 3 by 4 gives
  // (14, 26).
  EXPECT_EQ(shown.PeekRect(), (Rect{11, 22, 14, 26}));
  // The first frame lasts 2 ticks, so this reaches the cel with the outline; 4 more reach the
  // plain cel again and the same rectangle.
  Tick(shown, 2);
  EXPECT_NE(static_cast<const Celluloid*>(shown.PeekCel())->PeekShape(), NILOBJECT);
  Tick(shown, 4);
  EXPECT_EQ(shown.PeekRect(), (Rect{11, 22, 14, 26}));

  std::unique_ptr<Object> tracker = ReadBack(Written(*std::unique_ptr<Object>(NewTracker())));
  auto& walker = static_cast<OnTracker&>(*tracker);
  Play(walker, MessageCode::PlayNamed, "Walk");
  Tick(walker, 1);
  EXPECT_EQ(walker.PeekPosition(), (Point{1, 0}));

  std::unique_ptr<Object> cycling =
      ReadBack(Written(*std::unique_ptr<Object>(new Cycle256Color(new GameView(Rect{0, 0, 1, 1}), 1, 0, 2))));
  // The cycle runs straight after reading, with no packet sent, whereas the fade below is still
  // inactive.
  EXPECT_TRUE(static_cast<Cycle256Color&>(*cycling).PeekCycle().IsActive());

  std::unique_ptr<Object> fade = ReadBack(Written(*std::unique_ptr<Object>(FadeToGrey())));
  EXPECT_EQ(static_cast<PaletteFadeType&>(*fade).PeekDuration(), 15);
  EXPECT_FALSE(static_cast<PaletteFadeType&>(*fade).PeekFade().IsActive());

  // Steps times interval past the int32 range: the fade waits for ever.
  std::array<uint8_t, kPaletteBytes> grey;
  grey.fill(31);
  // 2^30 times 5 is 5368709120, above the int32 limit of 2147483647, so the duration is held at
  // that limit.
  std::unique_ptr<Object> endless = ReadBack(Written(PaletteFadeType(1 << 30, 5, grey.data())));
  EXPECT_EQ(static_cast<PaletteFadeType&>(*endless).PeekDuration(), INT32_MAX);
}

TEST_F(AnimationStreams, CutStreamsAreReportedWithoutHarm) {
  for (auto make : {NewAnime, NewTracker}) {
    const std::string bytes = Written(*std::unique_ptr<Object>(make()));
    // The cuts fall at a quarter, at half and just before the last byte, so even a single missing
    // byte must be reported.
    for (size_t cut : {bytes.size() / 4, bytes.size() / 2, bytes.size() - 1}) {
      ReportCapture capture;
      std::istringstream is(bytes.substr(0, cut), std::ios::binary);
      ObjectStreamInput in(is);
      std::unique_ptr<Object> read(in.ReadObject());
      EXPECT_FALSE(ReportCapture::Reports().empty()) << "cut at " << cut;
      // NILOBJECT stands for "no object" and is not the test's to delete, so the unique_ptr has to
      // let go of it. Anything else that was read is deleted as usual.
      if (read.get() == NILOBJECT) read.release();
    }
  }
}

}  // namespace

/*
 * Checks the command that plays a sound effect: first where a tracker must be for the sound to
 * reach the host, then what survives writing the command out and reading it back. The fixture puts
 * a small sample file on disk and installs a host that collects the played tracks, so a test runs
 * Execute on a tracker and looks at what the host heard. The read-back test also installs a
 * registry in which the sample is kept under its file name.
 */
#include "kernel/sound_effect_type.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "animation_builder.h"
#include "audio/sample_file.h"
#include "foundation/factory.h"
#include "foundation/stream_bytes.h"
#include "kernel/on_tracker.h"
#include "kernel/playground.h"
#include "kernel/stage_fixture.h"

namespace {

using animation_builder::NewDictionary;

// A host that remembers every sound it was asked to play.
class HearingHost : public stage::ScriptedHost {
 public:
  // Keeps the address, not a copy, so an entry is good just as long as the track that was played;
  // a track of another type makes the cast throw.
  void PlaySound(const AudioTrack& track) override { heard.push_back(&dynamic_cast<const SoundEffectTrack&>(track)); }
  std::vector<const SoundEffectTrack*> heard;
};

// A registry of sample files, as the program's services keep one.
class Registry : public SoundEffectResources {
 public:
  // Installs itself for the whole SoundEffectTrack class, so one registry at most can be in force,
  // and the destructor leaves none.
  explicit Registry(bool silent) : silent_(silent) { SoundEffectTrack::SetResources(this); }
  ~Registry() { SoundEffectTrack::SetResources(nullptr); }

  bool IsSilent() const override { return silent_; }
  Object* FindResource(const ObjString& name) override {
    auto found = entries_.find(name.Text());
    return found == entries_.end() ? NILOBJECT : found->second.get();
  }
  // Takes ownership; registering a different object under a name already in use deletes the
  // earlier one.
  void RegisterResource(const ObjString& name, Object* object) override { entries_[name.Text()].reset(object); }

 private:
  bool silent_;
  std::map<std::string, std::unique_ptr<Object>> entries_;
};

// A mono sample file of eight signed samples, removed with the fixture.
class SoundEffectTypeTest : public ::testing::Test {
 protected:
  SoundEffectTypeTest() {
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // test loads it.
    std::ofstream(path_, std::ios::binary) << SampleFile(8000, {16, 32, 48, 64, -16, -32, -48, -64});
  }
  ~SoundEffectTypeTest() override { std::filesystem::remove(path_); }

  // The process id keeps test programs running at the same time from overwriting or removing each
  // other's file.
  const std::string path_ =
      (std::filesystem::temp_directory_path() / ("hit" + std::to_string(::getpid()) + ".wau")).string();
  HearingHost host_;
};

TEST_F(SoundEffectTypeTest, HeardOnlyWithinSixtyOfTheVisibleArea) {
  // The view is scrolled to (100, 200)-(420, 440); the trackers are 10 × 10
  // unless the case gives another size.
  struct Case {
    const char* name;
    Point position;
    bool heard;
    Point size = {10, 10};
  };
  // The pairs step across the limit by one pixel: at x = 31 the right edge is 41, 100 - 41 = 59
  // and the sound plays; at x = 30 the gap is 60 and it does not.
  const Case cases[] = {
      {"inside the view", {200, 300}, true},
      {"right edge 59 left of the view", {31, 300}, true},
      {"right edge 60 left of the view", {30, 300}, false},
      {"left edge 59 right of the view", {479, 300}, true},
      {"left edge 60 right of the view", {480, 300}, false},
      {"top edge 59 below the view", {200, 131}, true},
      {"top edge 60 below the view", {200, 130}, false},
      {"bottom edge 59 above the view", {200, 499}, true},
      {"bottom edge 60 above the view", {200, 500}, false},
      {"an empty rectangle inside the view", {200, 300}, true, {0, 0}},
  };
  Playground field(Rect{0, 0, 1000, 1000});
  ASSERT_EQ(field.ScrollBy({100, 200}), (Point{100, 200}));
  SoundEffectType command{SoundEffectTrack(path_.c_str())};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Rect rect{c.position.x, c.position.y, c.position.x + c.size.x, c.position.y + c.size.y};
    OnTracker tracker(new GameView(rect), NewDictionary());
    host_.heard.clear();
    command.Execute(tracker);
    ASSERT_EQ(host_.heard.size(), c.heard ? 1u : 0u);
    if (c.heard) {
      EXPECT_TRUE(host_.heard.front()->IsEqual(command.PeekSound()));
    }
    // Playing a sound adds nothing to the tracker's waiting time.
    EXPECT_EQ(tracker.Machine().wait, 0);
  }
}

TEST_F(SoundEffectTypeTest, ReadBackSharesTheRegisteredSampleOrTheSilentOne) {
  struct Case {
    const char* name;
    bool silent;
  };
  OnTracker tracker(new GameView(Rect{0, 0, 4, 4}), NewDictionary());
  for (const Case& c : {Case{"with a card", false}, Case{"without a card", true}}) {
    SCOPED_TRACE(c.name);
    // Declared before the commands in this loop, so it is destroyed after them and the sample it
    // owns outlives them.
    Registry registry(c.silent);
    auto* loaded = new SoundEffectTrack(path_.c_str());
    registry.RegisterResource(ObjString(path_.c_str()), loaded);
    const SoundEffectType original(*loaded);

    const ByteString bytes = WriteBytes([&](ObjectOutput& out) { out.WriteObject(&original); });
    std::istringstream is(AsString(bytes), std::ios::binary);
    ObjectStreamInput in(is);
    std::unique_ptr<Object> read(in.ReadObject());
    ASSERT_STREQ(read->NameOf(), "SoundEffectType");
    const auto& command = static_cast<SoundEffectType&>(*read);
    // Holds without a card too: the silent track keeps the file name, so saving it again loses
    // nothing.
    EXPECT_EQ(WriteBytes([&](ObjectOutput& out) { out.WriteObject(read.get()); }), bytes);
    EXPECT_EQ(command.PeekSound().PeekName().Text(), path_);
    EXPECT_EQ(command.PeekSound().IsEqual(*loaded), !c.silent);
    // If this were zero, the next check could not tell the loaded sample from the silent one.
    ASSERT_NE(loaded->PeekStep(), 0u);
    EXPECT_EQ(command.PeekSound().PeekStep(), c.silent ? 0u : loaded->PeekStep());

    std::unique_ptr<Object> copy(read->Clone());
    host_.heard.clear();
    static_cast<SoundEffectType&>(*copy).Execute(tracker);
    ASSERT_EQ(host_.heard.size(), 1u);
    EXPECT_TRUE(host_.heard.front()->IsEqual(command.PeekSound()));
  }
}

}  // namespace

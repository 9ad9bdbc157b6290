/*
 * Writes small sample files into a temporary directory, opens them as tracks and checks the mixed
 * sums, the step, the sharing of samples and the printed header. Tracks come either straight from
 * a path or through a stream, where the resource store lets a later reader find what an earlier
 * one loaded. The fixture puts its own failure handler and store in place before a test and takes
 * them out afterwards, since both are set for the whole program.
 */
#include "audio/sound_effect_track.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>

#include "audio/audio_test_support.h"
#include "audio/render_player.h"
#include "audio/sample_file.h"
#include "foundation/object_stream.h"
#include "foundation/report.h"

namespace {

// Reports go here instead of ending the test program.
std::vector<std::string>& Reports() {
  // Being static, the list outlives a test, so SetUp has to empty it.
  static std::vector<std::string> reports;
  return reports;
}
void RecordReport(std::ostringstream& report) { Reports().push_back(report.str()); }

class Resources : public SoundEffectResources {
 public:
  bool IsSilent() const override { return silent; }
  Object* FindResource(const ObjString& name) override {
    auto found = entries.find(name.Text());
    // An unknown name answers NILOBJECT, not nullptr. A found object stays owned by the map.
    return found == entries.end() ? NILOBJECT : found->second.get();
  }
  void RegisterResource(const ObjString& name, Object* object) override {
    // The map takes ownership; registering a name again deletes the object held before. The
    // counter below counts calls, not entries.
    entries[name.Text()].reset(object);
    ++registered;
  }

  bool silent = false;
  int registered = 0;
  std::map<std::string, std::unique_ptr<Object>> entries;
};

class SoundEffectTrackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reports().clear();
    previous_ = SetFailureHandler(RecordReport);
    SoundEffectTrack::SetResources(&resources_);
  }
  void TearDown() override {
    // The store is a member of the fixture, so the class must let go of its address before the
    // fixture is destroyed.
    SoundEffectTrack::SetResources(nullptr);
    SetFailureHandler(previous_);
  }

  // A track as a stage file holds it: its name, read through the stream.
  std::unique_ptr<SoundEffectTrack> ReadTrack(const std::string& name) {
    std::string bytes(4, '\0');
    // The name's length goes into the first of four bytes and the others stay zero, so this holds
    // for names of up to 255 bytes.
    bytes[0] = static_cast<char>(name.size());
    std::istringstream stream(bytes + name);
    ObjectStreamInput in(stream);
    auto track = std::make_unique<SoundEffectTrack>(streamableInit);
    track->ReadFrom(in);
    return track;
  }

  RenderPlayer player_{22050};
  Resources resources_;
  TempDir dir_;
  FailureHandler previous_ = nullptr;
};

TEST_F(SoundEffectTrackTest, StepFollowsTheFilesRate) {
  struct Case {
    int32_t rate;
    // The file's rate over the player's 22050, in 65536ths and cut to a whole number: 8000 * 65536
    // / 22050 = 23777.2 gives 23777.
    uint32_t step;
    double lengthFactor;
  } cases[] = {{8000, 23777, 2.7563}, {22050, 65536, 1.0}, {11025, 32768, 2.0}, {44100, 131072, 0.5}};
  for (const Case& c : cases) {
    const auto file = dir_.Write("s.wau", SampleFile(c.rate, std::vector<int8_t>(1000, 1)));
    SoundEffectTrack track(file.c_str());
    EXPECT_EQ(track.PeekStep(), c.step) << c.rate;
    // SamplesUntilEnd comes out one below the number of samples played, hence the + 1; the
    // tolerance covers lengths that are not whole, such as 2756.3 at rate 8000.
    EXPECT_NEAR(SamplesUntilEnd(track, 10000) + 1, 1000 * c.lengthFactor, 1) << c.rate;
  }
}

TEST_F(SoundEffectTrackTest, SamplesAreSignedAndAddedAtFullScale) {
  const auto file = dir_.Write("s.wau", SampleFile(22050, {0, 127, -128, -1, 5}));
  SoundEffectTrack track(file.c_str());
  // Starting from 10 shows that Mix adds to what is there: -128 gives -118, and the three places
  // past the end keep their 10.
  int16_t sums[8] = {10, 10, 10, 10, 10, 10, 10, 10};
  EXPECT_EQ(track.Mix(sums, 8), 0);
  const int16_t expected[8] = {10, 137, -118, 9, 15, 10, 10, 10};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(sums[i], expected[i]) << i;
}

TEST_F(SoundEffectTrackTest, DataSizeDecidesWhatPlaysUpToTheFilesEnd) {
  struct Case {
    const char* what;
    std::optional<int32_t> dataSize;
    int64_t plays;
  } cases[] = {{"whole", std::nullopt, 100},
               {"empty", 0, 0},
               {"shorter", 40, 40},
               {"past the end", 5000, 100},
               {"negative", -7, 0}};
  for (const Case& c : cases) {
    std::string bytes = SampleFile(22050, std::vector<int8_t>(100, 3), c.dataSize);
    const auto file = dir_.Write("s.wau", bytes);
    SoundEffectTrack track(file.c_str());
    std::vector<int16_t> sums(200, 0);
    track.Mix(sums.data(), 200);
    // Each sample is 3 and the sums start at 0, so the number of threes is the number of samples
    // played.
    EXPECT_EQ(std::count(sums.begin(), sums.end(), 3), c.plays) << c.what;
    // The first track has already been played, so the length is measured on a new one.
    SoundEffectTrack fresh(file.c_str());
    EXPECT_EQ(SamplesUntilEnd(fresh, 1000), c.plays == 0 ? 0 : c.plays - 1) << c.what;
  }
}

TEST_F(SoundEffectTrackTest, BrokenHeadersPlayNothing) {
  for (const std::string& bytes : {std::string("RIFF"), SampleFile(0, {1, 2, 3}), SampleFile(-8000, {1, 2})}) {
    const auto file = dir_.Write("s.wau", bytes);
    SoundEffectTrack track(file.c_str());
    int16_t sum = 0;
    EXPECT_EQ(track.Mix(&sum, 1), 0);
    EXPECT_EQ(sum, 0);
  }
  // A header that makes no sense is passed over silently, unlike a file that cannot be opened,
  // which the next test covers.
  EXPECT_TRUE(Reports().empty());
}

TEST_F(SoundEffectTrackTest, MissingFileReportsInput) {
  SoundEffectTrack track((dir_.Path() / "gone.wau").c_str());
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_EQ(Reports()[0], "Check failed: input, file SNDETRAK, line 83");
  int16_t sum = 0;
  // The recording handler returns, so the constructor runs on after the report and must leave a
  // track that can still be mixed.
  EXPECT_EQ(track.Mix(&sum, 1), 0);
}

TEST_F(SoundEffectTrackTest, CopiesShareTheSampleAndStartAtTheBeginning) {
  const auto file = dir_.Write("s.wau", SampleFile(22050, {1, 2, 3, 4}));
  SoundEffectTrack original(file.c_str());
  int16_t sums[2] = {};
  // Moves the original on by two samples; a copy that took over its position would give 3 below,
  // not 1.
  original.Mix(sums, 2);
  std::unique_ptr<Object> copy(original.Clone());
  auto& track = dynamic_cast<SoundEffectTrack&>(*copy);
  EXPECT_TRUE(track.IsEqual(original));
  EXPECT_EQ(original.PeekShareCount(), 2);
  int16_t again[1] = {};
  track.Mix(again, 1);
  EXPECT_EQ(again[0], 1);
  copy.reset();
  EXPECT_EQ(original.PeekShareCount(), 1);
}

TEST_F(SoundEffectTrackTest, TracksReadFromAStageShareOneLoadedFile) {
  const auto file = dir_.Write("boom.wau", SampleFile(22050, {9, 9, 9}));
  auto first = ReadTrack(file.string());
  auto second = ReadTrack(file.string());
  EXPECT_EQ(resources_.registered, 1);
  EXPECT_TRUE(first->IsEqual(*second));
  EXPECT_EQ(first->PeekShareCount(), 3);  // the registered track and two readers
  EXPECT_EQ(std::string(first->PeekName().Text()), file.string());
  first.reset();
  // Drops the registered track as well, so the second reader alone must keep the samples alive.
  resources_.entries.clear();
  int16_t sums[3] = {};
  EXPECT_EQ(second->Mix(sums, 3), 0);
  EXPECT_EQ(sums[2], 9);
  EXPECT_EQ(second->PeekShareCount(), 1);
}

TEST_F(SoundEffectTrackTest, SilentPlayerOpensNoFile) {
  resources_.silent = true;
  for (int i = 0; i < 50; ++i) {
    auto track = ReadTrack("sound\\missing" + std::to_string(i) + ".wau");
    EXPECT_EQ(track->PeekStep(), 0u);
    int16_t sum = 0;
    EXPECT_EQ(track->Mix(&sum, 1), 0);
  }
  EXPECT_TRUE(Reports().empty());
  EXPECT_EQ(resources_.registered, 0);
}

TEST_F(SoundEffectTrackTest, PrintsTheHeader) {
  const auto file = dir_.Write("s.wau", SampleFile(8000, {1, 2, 3}));
  std::ostringstream text;
  SoundEffectTrack(file.c_str()).PrintOn(text);
  // The text is compared whole; the file size of 47 is the 3 samples plus 44.
  EXPECT_EQ(text.str(),
            "File ID is RIFF\nFile size is 47\nFile type is WAVE\nChunk type is fmt \n"
            "Chunk size is 16\nCompress type is PCM\nChannel type is MONO\n"
            "Sample rate is 8000\nAverage data rate is 8000\nData block alignment is BYTE\n"
            "Bit per sample is 8\nData type is data\nData size is 3\n");
}

}  // namespace

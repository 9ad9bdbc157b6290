/*
 * Checks that the high-score file survives a save, a damaged read and a kill, then follows a
 * played score through the table built on that file. The file tests compare raw bytes and loaded
 * tables. The table tests save a file first, build a Screen whose HighScore reads it during
 * construction, and look at what the displays received. A typed name travels back as a packet
 * queued in a LookingGlass, which the test hands to the table itself, and the table then saves.
 * The last test drives the name field alone.
 */
#include "table/high_score.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

#include "foundation/report_capture.h"
#include "kernel/game_group.h"
#include "kernel/looking_glass.h"
#include "kernel/score_card.h"
#include "platform/scan_codes.h"
#include "table/edit_signature.h"
#include "table/high_score_file.h"
#include "table/scene_probe.h"
#include "table/scripted_view.h"

namespace {

namespace fs = std::filesystem;
using high_score_file::Table;
using t4::ScriptProbe;

// Runs each test in a fresh directory of its own.
class InTempDir : public ::testing::Test {
 protected:
  // The process id and test name keep runs going on at the same time apart, and remove_all clears
  // what an earlier run under the same id may have left. The old working directory is recorded
  // before the change, because the tests name their files by relative path.
  void SetUp() override {
    previous_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("t4_hiscore_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  // Leaves the directory before deleting it, so the process does not keep a working directory that
  // no longer exists.
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }

  static std::string FileBytes(const char* name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream os;
    os << in.rdbuf();
    return os.str();
  }
  static void WriteFile(const char* name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
  }

  fs::path previous_;
  fs::path dir_;
};

Table Scores(double a, double b, double c) { return Table{{{a, "ANN"}, {b, "BOB"}, {c, "CY"}}}; }

// Scores are compared exactly, and a NaN equals nothing, so a table holding one differs from every
// table, itself included.
bool SameTable(const Table& a, const Table& b) {
  for (int i = 0; i < high_score_file::kRecords; ++i) {
    if (a[i].score != b[i].score || a[i].name != b[i].name) return false;
  }
  return true;
}

// Builds the expected bytes independently of Save: 8 bytes of score, 4 bytes of name length, then
// the name with no terminator. Record(90000, "ANN") is 8 + 4 + 3 = 15 bytes, and the length sits
// at offset 8, where a test below overwrites it.
std::string Record(double score, const std::string& name) {
  std::string bytes(sizeof score + 4, '\0');
  std::memcpy(bytes.data(), &score, sizeof score);
  const auto length = static_cast<int32_t>(name.size());
  std::memcpy(bytes.data() + sizeof score, &length, 4);
  return bytes + name;
}

using HighScoreFile = InTempDir;

TEST_F(HighScoreFile, SavesThreeRecordsInTheirByteFormAndReadsThemBack) {
  const Table table = Scores(90000, 20000, 5000);
  ASSERT_TRUE(high_score_file::Save("hiscore.res", table));
  EXPECT_EQ(FileBytes("hiscore.res"), Record(90000, "ANN") + Record(20000, "BOB") + Record(5000, "CY"));
  EXPECT_TRUE(SameTable(high_score_file::Load("hiscore.res"), table));
  // Nothing is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

TEST_F(HighScoreFile, AMissingShortOrGarbledFileReadsAsThreeEmptyRecords) {
  const std::string whole = Record(9, "A") + Record(8, "B") + Record(7, "C");
  std::string negative = whole;
  const int32_t minusOne = -1;
  std::memcpy(negative.data() + 8, &minusOne, 4);
  std::string huge = whole;
  const int32_t most = std::numeric_limits<int32_t>::max();
  std::memcpy(huge.data() + 8, &most, 4);
  // The whole file is three records of 13 bytes, 39 in all. The 5-byte case ends inside the first
  // score, the cut name leaves 38 bytes and the extra byte makes 40. One bad record or stray byte
  // voids all three records, not just its own.
  const struct {
    const char* what;
    bool present;
    std::string bytes;
  } cases[] = {
      {"missing", false, ""},
      {"empty", true, ""},
      {"short record", true, whole.substr(0, 5)},
      {"two records", true, Record(9, "A") + Record(8, "B")},
      {"name cut off", true, whole.substr(0, whole.size() - 1)},
      {"negative name length", true, negative},
      {"name longer than the file", true, huge},
      {"not a number", true, Record(std::nan(""), "A") + Record(8, "B") + Record(7, "C")},
      {"bytes after the third record", true, whole + "x"},
  };
  for (const auto& c : cases) {
    fs::remove("hiscore.res");
    if (c.present) WriteFile("hiscore.res", c.bytes);
    const Table table = high_score_file::Load("hiscore.res");
    EXPECT_TRUE(SameTable(table, Table{})) << c.what;
  }
  // With the lower-case file gone, only HISCORE.RES is there, so on a file system that tells case
  // apart Load has to find it under the other spelling.
  fs::remove("hiscore.res");
  WriteFile("HISCORE.RES", whole);
  EXPECT_TRUE(SameTable(high_score_file::Load("hiscore.res"), Table{{{9, "A"}, {8, "B"}, {7, "C"}}}));
}

// A name is text to the table: what a NUL hides is neither shown nor saved,
// so a table read back from its own save is the table that was read.
TEST_F(HighScoreFile, ANameEndsAtItsFirstNul) {
  // The explicit length of 5 keeps the NUL and the letters after it; a plain literal would stop at
  // AB and the length field would say 2.
  WriteFile("hiscore.res", Record(9, std::string("AB\0CD", 5)) + Record(8, "B") + Record(7, "C"));
  const Table table = high_score_file::Load("hiscore.res");
  EXPECT_TRUE(SameTable(table, Table{{{9, "AB"}, {8, "B"}, {7, "C"}}}));
  ASSERT_TRUE(high_score_file::Save("hiscore.res", table));
  EXPECT_TRUE(SameTable(high_score_file::Load("hiscore.res"), table));
}

TEST_F(HighScoreFile, AFailedSaveKeepsTheOldTableAndSaysSo) {
  ASSERT_TRUE(high_score_file::Save("hiscore.res", Scores(3, 2, 1)));
  const std::string old = FileBytes("hiscore.res");
  // The new file cannot be made where it must go.
  fs::create_directory("hiscore.res.new");
  EXPECT_FALSE(high_score_file::Save("hiscore.res", Scores(30, 20, 10)));
  EXPECT_EQ(FileBytes("hiscore.res"), old);
}

TEST_F(HighScoreFile, KilledWhileSavingTheFileIsAlwaysTheOldOrTheNewTable) {
  const Table a = Scores(90000, 20000, 5000);
  // The two tables differ in size, 44 bytes for a and 48 for b, so a truncated or mixed file
  // matches neither.
  const Table b = Table{{{123456, "LONGER NAME"}, {654, "X"}, {1, ""}}};
  ASSERT_TRUE(high_score_file::Save("hiscore.res", b));
  const std::string bytesB = FileBytes("hiscore.res");
  ASSERT_TRUE(high_score_file::Save("hiscore.res", a));
  const std::string bytesA = FileBytes("hiscore.res");
  std::mt19937 random(20261215);
  std::uniform_int_distribution<int> delay(0, 20000);
  int killedMidway = 0;
  int sawB = 0;
  for (int round = 0; round < 150; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child saves b first, which differs from the a on disk, and never leaves the loop, so
      // it cannot run on into the rest of the test; only the signal ends it.
      for (int i = 0;; ++i) high_score_file::Save("hiscore.res", i % 2 == 0 ? b : a);
    }
    ::usleep(static_cast<useconds_t>(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    // Waiting for the child first makes sure it is no longer writing when the file is read.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::string now = FileBytes("hiscore.res");
    ASSERT_TRUE(now == bytesA || now == bytesB) << "round " << round << ": " << now.size() << " bytes";
    // A left-over hiscore.res.new shows a kill that came after the new file was made but before it
    // took the old one's place.
    if (fs::exists("hiscore.res.new")) ++killedMidway;
    if (now == bytesB) ++sawB;
  }
  // The kills did land while a save was under way, not only between saves.
  EXPECT_GT(killedMidway, 0) << sawB;
}

// A display of one score: takes a float64 from the run.
class ScoreProbe : public GameView {
 public:
  explicit ScoreProbe(int32_t y) : GameView(Rect{0, y, 10, y + 8}) { mask_ = kBroadcastKind; }
  void OnBroadcast(BroadcastEvent* event) override {
    if (event->code == MessageCode::ValueChanged) score = event->TakeFloat64();
  }
  Object* Clone() const override { return new ScoreProbe(*this); }
  double score = -1;
};

// Building it runs the whole scene: the score is put on the card before HighScore is made, because
// its constructor already compares that score with the table and fills the displays. So
// hiscore.res must be saved beforehand. The table is declared last and is therefore destroyed
// before the card.
struct Screen {
  // Displays one below the other, in the order the run is taken.
  explicit Screen(double played) : card(3) {
    card.AddScore(played);
    auto* group = new GameGroup(Rect{0, 0, 200, 200});
    int32_t y = 190;
    for (int i = 0; i < 3; ++i) {
      names[i] = new EditSignature(Rect{0, y, 80, y + 8}, 3, BitmapFont(new BitmapFontRep(8, 8)));
      group->Add(names[i]);
      scores[i] = new ScoreProbe(y - 10);
      group->Add(scores[i]);
      y -= 20;
    }
    scripts = new ScriptProbe(Rect{0, 0, 4, 4});
    group->Add(scripts);
    table = std::make_unique<HighScore>(group);
  }
  ScoreCard card;
  EditSignature* names[3];
  ScoreProbe* scores[3];
  ScriptProbe* scripts;
  std::unique_ptr<HighScore> table;
};

using HighScoreTable = InTempDir;

// A score wins by reaching an entry, ties included, and overwrites it without moving it down:
// 50000 replaces 20000, giving 90000, 50000, 5000, while 100000 drops the old 90000 altogether.
// 4999 misses the last entry by one and changes nothing.
TEST_F(HighScoreTable, APlayedScoreTakesThePlaceOfTheFirstEntryItReaches) {
  const struct {
    double played;
    double scores[3];
    int newAt;  // -1: no new entry
  } cases[] = {
      {50000, {90000, 50000, 5000}, 1}, {5000, {90000, 20000, 5000}, 2},    {4999, {90000, 20000, 5000}, -1},
      {90000, {90000, 20000, 5000}, 0}, {100000, {100000, 20000, 5000}, 0},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(high_score_file::Save("hiscore.res", Scores(90000, 20000, 5000)));
    Screen screen(c.played);
    const HighScore::HighScoreRec& rec = screen.table->PeekTable();
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(rec.records[i].score, c.scores[i]) << c.played << " entry " << i;
      EXPECT_EQ(rec.records[i].isNew, i == c.newAt ? 1 : 0) << c.played << " entry " << i;
      // The displays got the table as one run: flag and name, then the score.
      EXPECT_EQ(screen.scores[i]->score, c.scores[i]) << c.played << " entry " << i;
      EXPECT_EQ(screen.names[i]->IsEditing(), i == c.newAt) << c.played << " entry " << i;
      const std::string name = screen.names[i]->PeekText().Text();
      EXPECT_EQ(name, i == c.newAt ? "" : std::string(Scores(0, 0, 0)[i].name)) << c.played << " entry " << i;
    }
    EXPECT_EQ(rec.current, c.played);
    // End plays at once when there is no new entry; otherwise it waits until the name has been
    // entered.
    EXPECT_EQ(screen.scripts->played, c.newAt < 0 ? std::vector<std::string>{"End"} : std::vector<std::string>{})
        << c.played;
  }
}

TEST_F(HighScoreTable, TheTypedNameIsSavedIntoTheNewEntryAndEndPlays) {
  ASSERT_TRUE(high_score_file::Save("hiscore.res", Scores(90000, 20000, 5000)));
  LookingGlass glass(Rect{0, 0, 320, 240});
  Screen screen(50000);
  // 50000 took BOB's place at index 1, so that field is the one open for typing.
  for (int32_t key : {scan::kA, scan::kN, scan::kN, scan::kEnter}) t4::Press(*screen.names[1], key);  // A N N Enter
  ASSERT_EQ(glass.QueuedPackets(), 1);
  const std::unique_ptr<MsgPkt> entered = glass.NextPacket();
  Deliver(*screen.table, *entered);
  EXPECT_TRUE(SameTable(high_score_file::Load("hiscore.res"), Table{{{90000, "ANN"}, {50000, "ANN"}, {5000, "CY"}}}));
  EXPECT_EQ(screen.table->PeekTable().records[1].isNew, 0);
  EXPECT_EQ(screen.scripts->played, std::vector<std::string>{"End"});
}

TEST_F(HighScoreTable, AFileThatCannotBeReplacedIsReported) {
  ASSERT_TRUE(high_score_file::Save("hiscore.res", Scores(90000, 20000, 5000)));
  LookingGlass glass(Rect{0, 0, 320, 240});
  Screen screen(50000);
  // Blocks the save only after Screen has read the table, and before the packet that triggers the
  // save.
  fs::create_directory("hiscore.res.new");
  ReportCapture capture;
  NotifyPkt entered(MessageCode::NameEntered, screen.names[1]);
  Deliver(*screen.table, entered);
  ASSERT_EQ(ReportCapture::Reports().size(), 1u);
  EXPECT_NE(ReportCapture::Reports()[0].find("hiscore.res"), std::string::npos);
}

TEST(EditSignature, TypingKeepsToTheMaximumAndTheLetterKeys) {
  LookingGlass glass(Rect{0, 0, 320, 240});
  EditSignature edit(Rect{0, 0, 80, 8}, 3, BitmapFont(new BitmapFontRep(8, 8)));
  table_test::SendEditLine(edit, 1, uint64_t{0}, ObjString(""));
  ASSERT_TRUE(edit.IsEditing());
  // The steps build on each other: after Q, space and Z the three places are full, so W changes
  // nothing until Backspace frees one for L. The cursor stays at the text's end throughout.
  const struct {
    int32_t key;
    const char* text;
    int32_t cursor;
  } steps[] = {
      {scan::kBackspace, "", 0},  // Backspace at the start does nothing
      {scan::k1, "", 0},          // digits are ignored
      {scan::kQ, "Q", 1},          {scan::kSpace, "Q ", 2},
      {scan::kZ, "Q Z", 3},        {scan::kW, "Q Z", 3},  // the fourth letter is ignored
      {scan::kBackspace, "Q ", 2}, {scan::kL, "Q L", 3},
  };
  for (const auto& s : steps) {
    t4::Press(edit, s.key);
    EXPECT_STREQ(edit.PeekText().Text(), s.text) << s.key;
    EXPECT_EQ(edit.PeekCursor(), s.cursor) << s.key;
  }
  EXPECT_EQ(glass.QueuedPackets(), 0);
  // Enter posts the one packet and ends editing, but the text stays.
  t4::Press(edit, scan::kEnter);
  EXPECT_FALSE(edit.IsEditing());
  EXPECT_EQ(glass.QueuedPackets(), 1);
  t4::Press(edit, scan::kA);  // no longer editing
  EXPECT_STREQ(edit.PeekText().Text(), "Q L");
}

}  // namespace

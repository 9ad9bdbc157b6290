// Whole frames of real play and stage changes, against the frame budget.
//
// The game's data (as the build writes it) is copied into a scratch game
// directory and the game is run there in this process, headless, under its
// built-in player, with the sound card the settings offer first.
//   Frames/TABLE  plays TABLE for kFrames timer packets and times each from
//                 the wait for its tick (the machine delivers the timer
//                 interrupt there, with the mixer's work; headless, the wait
//                 itself takes no time) through its fetch and handling to the
//                 end of its copy to video memory; the counters are the 50th,
//                 99th and 99.9th percentiles. The built-in player looks at
//                 the stage before the wait, outside the frame.
//   Scroll/TABLE  the same, the play field made to scroll every tick.
//   Load/STAGE    from the end of a stage's last frame to the end of the next
//                 stage's first frame: the old stage goes, STAGE is read and
//                 its music starts.
// The music keeps playing through a stage change when the longest load is
// shorter than the mixer's lead: the card plays on from the DMA buffer and
// the timer interrupts that fall due during the load are delivered (and the
// buffer refilled) at the next safe point after it.
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/ratio_reporter.h"
#include "kernel/looking_glass.h"
#include "kernel/playground.h"
#include "kernel/score_card.h"
#include "kernel/stage_host.h"
#include "platform/entry.h"
#include "platform/machine.h"
#include "shell/autoplayer.h"
#include "shell/stage_sequencer.h"
#include "shell/system_services.h"

namespace {

// The processor time of the game's thread, in nanoseconds: the machine may
// be shared, and time spent waiting for the processor is not the game's.
double Now() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return 1e9 * static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec);
}

// How often the system has taken the processor from the game's thread. A
// frame during which that happened comes back to cold caches, a cost of the
// machine's other work: such frames are left out (and counted).
long Preemptions() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_nivcsw;
}

// 59.42 ticks a second: 16.83 ms a frame.
constexpr double kFrameBudgetNs = 1e9 * 20079 / 1193182;
constexpr int kFrames = 6000;
constexpr int kRepetitions = 15;
// Loads timed in each repetition of a stage's load.
constexpr int kLoadsTimed = 5;
// What the mixer has ready ahead of the card at least: one half of the DMA
// buffer, 1024 samples at the card's rate (time constant 210: 46 us a
// sample), less the tick that may pass before the half is handed over.
constexpr double kMusicLeadNs = 1024 * 46e3 - kFrameBudgetNs;
// A fast ball's pace, in lines per tick, for the field made to scroll.
constexpr int kScrollLines = 8;

const char* const kTables[] = {"snake", "main", "dragon", "ghost", "boss"};
const char* const kStages[] = {"logo", "begin", "title", "snake", "sexit", "main", "dragon", "ghost",
                               "boss", "bonus", "xball", "dexit", "gexit", "end",  "chance", "yscore"};

// The program's own host with a stopwatch around each frame. It ends the
// stage after a given number of frames and can scroll the field each tick.
class TimingHost final : public StageHost {
 public:
  explicit TimingHost(StageHost& inner) : inner_(inner) {}

  // Runs `stage` until `frames` frames have been shown or it ends by itself.
  void Play(const std::string& stage, int frames, bool scroll) {
    framesLeft_ = frames;
    scroll_ = scroll;
    firstFrame_ = true;
    shell::RunStageFile(stage.c_str(), true);
  }

  std::vector<double> frameTimes;
  int preempted = 0;
  // Frames after each stage's first, timed or preempted.
  int Frames() const { return static_cast<int>(frameTimes.size()) + preempted; }
  // End of the last frame of the stage that ended, to the end of the first
  // frame of the one after it; negative when the thread was preempted.
  double lastLoad = 0;

  bool TakeKey(int32_t& scanCode, int32_t& pressed) override { return inner_.TakeKey(scanCode, pressed); }
  uint32_t TickCount() override { return inner_.TickCount(); }
  void Wait() override {
    // As the program's host waits, the stopwatch started after the player's look.
    if (shell::Autoplayer* player = shell::Autoplayer::Current(); player != nullptr && LookingGlass::Current()) {
      player->Look(*LookingGlass::Current(), TickCount());
    }
    switches_ = Preemptions();
    wait_ = Now();
    // The tick's scroll, as a scroller would make it while the tick is handled.
    if (scroll_ && Playground::Current() != nullptr) {
      Playground& field = *Playground::Current();
      if (field.ScrollBy({0, direction_ * kScrollLines}).y == 0) direction_ = -direction_;
    }
    platform::Machine::Current().WaitForEvent();
  }
  void PlayModule(std::ifstream& file, int32_t repeat) override { inner_.PlayModule(file, repeat); }
  void FadeOut(int32_t steps) override { inner_.FadeOut(steps); }
  void PlaySound(const AudioTrack& track) override { inner_.PlaySound(track); }
  void ClearResources() override { inner_.ClearResources(); }

  void FrameShown() override {
    const double now = Now();
    const long switches = Preemptions();
    if (firstFrame_) {
      lastLoad = switches == loadSwitches_ ? now - stageEnd_ : -1;
      firstFrame_ = false;
    } else if (switches == switches_) {
      frameTimes.push_back(now - wait_);
    } else {
      ++preempted;
    }
    if (--framesLeft_ == 0) {
      CommandPkt end(MessageCode::EndStage, Code(StageIndex::Title));
      Post(end);
      loadSwitches_ = Preemptions();
      stageEnd_ = Now();
    }
  }

 private:
  StageHost& inner_;
  double wait_ = 0;
  long switches_ = 0;
  double stageEnd_ = 0;
  long loadSwitches_ = 0;
  int framesLeft_ = 0;
  bool scroll_ = false;
  bool firstFrame_ = false;
  int direction_ = 1;
};

TimingHost* host = nullptr;

double Percentile(std::vector<double> times, double fraction) {
  if (times.empty()) return 0;
  const size_t at = std::min(times.size() - 1, static_cast<size_t>(fraction * static_cast<double>(times.size())));
  std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(at), times.end());
  return times[at];
}

// A new game with lives enough that the player's balls never end it.
void NewGame() {
  ScoreCard::Current()->NewGame();
  ScoreCard::Current()->AddLives(1000);
}

void PlayFrames(benchmark::State& state, const std::string& table, bool scroll) {
  for (auto _ : state) {
    NewGame();
    host->frameTimes.clear();
    host->preempted = 0;
    // A table the player leaves early is begun again. As many frames are
    // played however many the system broke into, so that every run plays the
    // same game.
    while (host->Frames() < kFrames) {
      host->Play(table + ".stg", kFrames - host->Frames() + 1, scroll);
    }
    state.counters["p50"] = Percentile(host->frameTimes, 0.5);
    state.counters["p99"] = Percentile(host->frameTimes, 0.99);
    state.counters["p99.9"] = Percentile(host->frameTimes, 0.999);
    state.counters["preempted"] = host->preempted;
  }
}

void LoadStage(benchmark::State& state, const std::string& stage) {
  for (auto _ : state) {
    NewGame();
    // The stage before is this one: it ends as the timing starts. A load
    // the system broke into is taken again. A load is short enough for the
    // machine's hiccups to show: the median of a few is taken.
    host->Play(stage + ".stg", 2, false);
    std::vector<double> times;
    for (int tries = 0; tries < 10 * kLoadsTimed && static_cast<int>(times.size()) < kLoadsTimed; ++tries) {
      host->Play(stage + ".stg", 2, false);
      if (host->lastLoad >= 0) times.push_back(host->lastLoad);
    }
    if (times.empty()) {
      state.SkipWithError("the system broke into every load");
      break;
    }
    state.counters["load"] = Percentile(times, 0.5);
  }
}

// A scratch game directory holding the built data and the first settings
// setup offers (VGA; a Sound Blaster at 220h, IRQ 7, DMA 1).
std::filesystem::path GameDirectory() {
  char pattern[] = "/tmp/jadeflip-frames-XXXXXX";
  const char* made = mkdtemp(pattern);
  if (made == nullptr) {
    std::perror("bench_frame: mkdtemp");
    std::exit(1);
  }
  const std::filesystem::path dir = made;
  std::filesystem::copy(JADEFLIP_GAMEDATA, dir, std::filesystem::copy_options::recursive);
  static const char kSettings[] =
      "\x12\x34\x00\x00Vide\x04\x00\x00\x00VGA SB__\x06\x00\x00\x00\x20\x02\x07\x00\x01\x00MIX "
      "\x03\x00\x00\x00\x04\x0b\x00";
  std::ofstream(dir / "Setup.ini", std::ios::binary).write(kSettings, sizeof kSettings - 1);
  return dir;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path dir = GameDirectory();
  std::filesystem::current_path(dir);
  char name[] = "bench_frame";
  char headless[] = "--headless";
  char autoplay[] = "--autoplay";
  char* gameArgs[] = {name, headless, autoplay, nullptr};
  platform::StartPlatform(3, gameArgs);
  shell::Autoplayer::Start(platform::ProgramOptions());
  shell::SystemServices services("setup.ini");
  shell::ReadPauseComponents("pause.res");
  shell::FillStageTable();
  TimingHost timing(StageHost::Current());
  host = &timing;
  StageHost::Install(&timing);

  // A benchmark's runs are reported under its name and iteration count.
  const char* const kRun = "/iterations:1";
  std::vector<bench::BudgetFigure> figures;
  for (const char* table : kTables) {
    for (const char* p : {"p50", "p99", "p99.9"}) {
      figures.push_back(
          {std::string("frame_") + p + "_" + table, {std::string("Frames/") + table + kRun}, p, kFrameBudgetNs});
    }
  }
  for (const char* p : {"p50", "p99", "p99.9"}) {
    figures.push_back(
        {std::string("frame_") + p + "_scrolling", {std::string("Scroll/main") + kRun}, p, kFrameBudgetNs});
  }
  std::vector<std::string> loads;
  for (const char* stage : kStages) {
    loads.push_back(std::string("Load/") + stage + kRun);
    figures.push_back({std::string("load_") + stage, {loads.back()}, "load", kFrameBudgetNs});
  }
  figures.push_back({"load_longest_against_music_lead", loads, "load", kMusicLeadNs});
  // The repetitions go round all the benchmarks in a fixed order. Each plays
  // on from the game's clock where the one before left it, and the game's
  // course follows that clock, so every run plays the same frames; and a
  // slow spell of the machine falls on a repetition of several figures
  // rather than on every repetition of one.
  for (int repetition = 0; repetition < kRepetitions; ++repetition) {
    for (const char* table : kTables) {
      benchmark::RegisterBenchmark((std::string("Frames/") + table).c_str(), PlayFrames, table, false)->Iterations(1);
    }
    benchmark::RegisterBenchmark("Scroll/main", PlayFrames, "main", true)->Iterations(1);
    for (const char* stage : kStages) {
      benchmark::RegisterBenchmark((std::string("Load/") + stage).c_str(), LoadStage, stage)->Iterations(1);
    }
  }
  const int status = bench::RunComparisons(argc, argv, {}, figures, 1, false);
  std::filesystem::remove_all(dir);
  return status;
}

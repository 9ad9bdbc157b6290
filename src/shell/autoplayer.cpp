#include "shell/autoplayer.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <vector>

#include "kernel/game_group.h"
#include "kernel/game_state.h"
#include "kernel/looking_glass.h"
#include "platform/key_names.h"
#include "platform/keyboard_controller.h"
#include "platform/options.h"
#include "platform/scan_codes.h"
#include "shell/autoplay_keys.h"
#include "shell/autoplay_survey.h"
#include "shell/timer.h"
#include "table/edit_signature.h"
#include "table/menus.h"

namespace shell {

namespace {

constexpr double kTicksPerSecond = static_cast<double>(platform::kPitHz) / VerticalNonDisplayTimer::kDivisor;
constexpr uint32_t Seconds(double seconds) { return static_cast<uint32_t>(seconds * kTicksPerSecond); }

// A viewer gets to see each screen before the first key, and menu keys
// follow one another at a pace the eye can follow.
constexpr uint32_t kFirstKey = Seconds(1.7);
constexpr uint32_t kMenuPace = Seconds(0.4);
constexpr uint32_t kTypePace = Seconds(0.25);
// A key that should have ended the screen is tried again after this.
constexpr uint32_t kRetry = Seconds(2.0);
// A screen the player knows nothing about gets a key now and then.
constexpr uint32_t kPatience = Seconds(30.0);
// A table where nothing has moved for this long, or where the ball has not
// come near a flipper, is given up (Esc, Y) rather than watched for ever.
constexpr uint32_t kStuck = Seconds(45.0);
constexpr uint32_t kAdrift = Seconds(180.0);

// The title menu's entries the player chooses.
constexpr int32_t kNewGameEntry = 0;
constexpr int32_t kOptionsEntry = 1;

constexpr const char* kNames[] = {"ACE", "JADE", "FLIP", "ZED", "NOVA", "KAI", "REX", "SAM"};

// Keys go in as a keyboard sends them: set-1 bytes into the controller.
class MachineKeys final : public PlayerKeys {
 protected:
  void Send(int32_t code, bool pressed) override {
    std::vector<uint8_t> bytes;
    platform::AppendScanBytes({static_cast<uint8_t>(code), false}, pressed, bytes);
    for (const uint8_t byte : bytes) platform::Machine::Current().Keyboard().Feed(byte);
  }
};

int32_t LetterKey(char letter) {
  const std::optional<platform::ScanCode> key = platform::ScanCodeByName(std::string(1, letter));
  return key ? key->code : scan::kSpace;
}

MachineKeys machineKeys;
std::ofstream logFile;
std::unique_ptr<Autoplayer> thePlayer;

}  // namespace

Autoplayer::Autoplayer(PlayerKeys& keys, std::ostream* log) : keys_(keys), log_(log) {}

void Autoplayer::Start(const platform::Options& options) {
  if (!options.autoplay) return;
  std::ostream* log = nullptr;
  if (!options.autoplayLog.empty()) {
    logFile.open(options.autoplayLog, std::ios::trunc);
    if (!logFile) {
      std::fprintf(stderr, "game: cannot write the autoplay log \"%s\"\n", options.autoplayLog.c_str());
      std::exit(1);
    }
    log = &logFile;
  }
  thePlayer = std::make_unique<Autoplayer>(machineKeys, log);
}

Autoplayer* Autoplayer::Current() { return thePlayer.get(); }

void Autoplayer::Note(uint32_t tick, const std::string& what) {
  if (log_ == nullptr) return;
  // Flushed line by line: a run may end at any tick.
  *log_ << tick << ' ' << stage_ << ' ' << what << std::endl;
}

void Autoplayer::StageBegins(const std::string& fileName, uint32_t tick) {
  EndTable(tick);
  // Fingers off the keys: the new stage starts with none down.
  keys_.ReleaseAll();
  stage_ = fileName;
  stageStart_ = tick;
  looked_ = false;
  nextKey_ = tick + kFirstKey;
  quitting_ = false;
  optionsTried_ = false;
  nameStart_ = -1;
  Note(tick, "stage");
}

void Autoplayer::EndTable(uint32_t tick) {
  if (!table_) return;
  table_->Finish(tick);
  NoteBalls();
  table_.reset();
}

void Autoplayer::NoteBalls() {
  static constexpr const char* kDrains[] = {"between", "outlane", "elsewhere"};
  for (const BallEvent& event : table_->TakeEvents()) {
    std::ostringstream line;
    line.precision(2);
    line << std::fixed;
    const double seconds = event.inPlay / kTicksPerSecond;
    switch (event.kind) {
      case BallEvent::Kind::Launched:
        line << "launch " << event.charge;
        break;
      case BallEvent::Kind::Lost:
        line << "lost " << seconds << ' ' << kDrains[static_cast<int>(event.drain)];
        break;
      case BallEvent::Kind::LeftWithStage:
        line << "left " << seconds;
        break;
    }
    Note(event.tick, line.str());
  }
}

void Autoplayer::Look(GameGroup& stage, uint32_t tick) {
  // Once a tick: a window may wake the stage more often.
  if (looked_ && tick == lastLook_) return;
  looked_ = true;
  lastLook_ = tick;
  const StageSurvey survey = Survey(stage);
  if (GameState::Current().pauseCount > 0) {
    // The quit question the player asked for; a pause it did not ask for
    // belongs to whoever watches.
    if (quitting_ && survey.quitQuestion != nullptr && survey.quitQuestion->TestState(GameComponent::Shown)) {
      keys_.Tap(scan::kY);
      quitting_ = false;
    }
    return;
  }
  if (survey.IsTable()) {
    PlayTable(survey, tick);
  } else if (survey.nameEntry != nullptr) {
    TypeName(survey, tick);
  } else {
    AnswerScreen(survey, tick);
  }
}

void Autoplayer::PlayTable(const StageSurvey& survey, uint32_t tick) {
  if (!table_) table_.emplace();
  renewLives_ = true;
  table_->Play(survey, tick, keys_);
  NoteBalls();
  const bool stuck = tick - table_->LastProgress() >= kStuck || tick - table_->LastContact() >= kAdrift;
  if (stuck && tick >= nextKey_) {
    keys_.ReleaseAll();
    keys_.Tap(scan::kEsc);
    quitting_ = true;
    nextKey_ = tick + kStuck;
    Note(tick, "quit");
  }
}

void Autoplayer::TypeName(const StageSurvey& survey, uint32_t tick) {
  if (tick < nextKey_) return;
  nextKey_ = tick + kTypePace;
  const int32_t length = static_cast<int32_t>(survey.nameEntry->PeekText().Length());
  if (nameStart_ < 0) {
    nameStart_ = length;
    name_ = kNames[Vary(games_, tick) % std::size(kNames)];
    typed_ = 0;
  }
  // A letter that did not arrive means the name is as long as it may be.
  if (typed_ < static_cast<int32_t>(name_.size()) && length == nameStart_ + typed_) {
    keys_.Tap(LetterKey(name_[static_cast<size_t>(typed_)]));
    ++typed_;
    return;
  }
  keys_.Tap(scan::kEnter);
  ++games_;
}

void Autoplayer::AnswerScreen(const StageSurvey& survey, uint32_t tick) {
  if (tick < nextKey_) return;
  nextKey_ = tick + kMenuPace;
  if (survey.menu != nullptr) {
    const int32_t wanted = renewLives_ && !optionsTried_ ? kOptionsEntry : kNewGameEntry;
    const int32_t ahead = (wanted - survey.menu->PeekSelection() + SelectStart::kEntries) % SelectStart::kEntries;
    if (ahead == 0) {
      keys_.Tap(scan::kEnter);
      // Should no options screen open, the next try starts the game.
      optionsTried_ = wanted == kOptionsEntry;
      nextKey_ = tick + kRetry;
    } else {
      keys_.Tap(ahead <= SelectStart::kEntries / 2 ? scan::kDown : scan::kUp);
    }
  } else if (survey.options != nullptr) {
    if (renewLives_) {
      // On the first row, the ball count: there and back sets the lives anew.
      keys_.Tap(scan::kRight);
      keys_.Tap(scan::kLeft);
      renewLives_ = false;
    } else {
      // Up from the first row is the exit; from any other row, Up and Enter
      // come round to it within four tries.
      keys_.Tap(scan::kUp);
      keys_.Tap(scan::kEnter);
      nextKey_ = tick + kRetry;
    }
  } else if (survey.slotMachine != nullptr) {
    keys_.Tap(scan::kEnter);
    nextKey_ = tick + kRetry;
  } else if (survey.anyKey != nullptr) {
    keys_.Tap(scan::kSpace);
    nextKey_ = tick + kRetry;
  } else if (tick - stageStart_ >= kPatience) {
    keys_.Tap(scan::kSpace);
    nextKey_ = tick + kPatience;
  } else {
    nextKey_ = stageStart_ + kPatience;
  }
}

}  // namespace shell

/*
 * Runs an options menu as a small state machine whose state is a pointer to the member function of
 * the chosen row. OnKey handles Up and Down itself and hands other pressed keys to that row, which
 * changes a value or starts a preview. A changed value goes through Update, to the displays as a
 * broadcast and to the score card as lives. A preview replaces the music, and leaving through the
 * exit row brings the title tune back.
 */
#include "table/pinball_options.h"

#include <fstream>
#include <string>

#include "audio/sound_effect_track.h"
#include "foundation/factory.h"
#include "kernel/packets.h"
#include "kernel/score_card.h"
#include "kernel/stage_host.h"
#include "platform/dos_file.h"
#include "platform/scan_codes.h"
#include "table/play_script.h"

REGISTER_STREAMABLE(PinballOptions);

namespace {

constexpr int32_t kFadeSteps = 4;
constexpr int32_t kLivesStep = 2;

// The header fixes the length: too few names here would still compile and leave null pointers at
// the end, too many would not compile.
constexpr const char* kTuneFiles[PinballOptions::kTunes] = {
    "BEGIN.MOD", "BONUS.MOD", "BOSS.MOD", "CHANCE.MOD", "DRAGON.MOD", "END.MOD",    "EXIT.MOD",
    "GHOST.MOD", "LOGO.MOD",  "MAIN.MOD", "SNAKE.MOD",  "TITLE.MOD",  "YSCORE.MOD",
};

constexpr const char* kSoundFiles[PinballOptions::kSounds] = {
    "SE03.WAU",   "SE04.WAU",    "SE07.WAU",    "SE09.WAU",   "SE0A.WAU",    "SE0B.WAU",   "SE0C.WAU",   "SE0E.WAU",
    "SE12.WAU",   "SE15.WAU",    "SE16.WAU",    "SE18.WAU",   "SE1A.WAU",    "SE20.WAU",   "SE21.WAU",   "SE28.WAU",
    "SE2B.WAU",   "SE30.WAU",    "SE31.WAU",    "SE32.WAU",   "SE3B.WAU",    "SE40.WAU",   "SE41.WAU",   "SE46.WAU",
    "SE47.WAU",   "SOUND25.WAU", "TEST02.WAU",  "TEST0A.WAU", "TEST164.WAU", "TEST18.WAU", "TEST23.WAU", "TEST25.WAU",
    "TEST27.WAU", "TEST28.WAU",  "TEST32.WAU",  "TEST47.WAU", "TEST49.WAU",  "TEST53.WAU", "TEST56.WAU", "TEST58.WAU",
    "TEST62.WAU", "TESTBC.WAU",  "THUNDER.WAU",
};

constexpr char kTitleTune[] = "TITLE.MOD";

// C++ gives a remainder the sign of the dividend, so the count is added before the second one: -1
// of 13 becomes 12, and 13 becomes 0.
int32_t Wrapped(int32_t value, int32_t count) { return (value % count + count) % count; }

int32_t StepOf(int32_t code) {
  if (code == scan::kLeft) return -1;
  if (code == scan::kRight) return 1;
  return 0;
}

// A tune that is not there stays silent.
void PlayTune(const char* file, int32_t repeat) {
  std::ifstream stream;
  if (platform::DosOpenInput(stream, std::string(".\\music\\") + file)) StageHost::Current().PlayModule(stream, repeat);
}

void PlaySound(const char* file) {
  const std::string name = std::string(".\\sound\\") + file;
  // A missing sample is not worth ending the game for.
  std::ifstream probe;
  if (!platform::DosOpenInput(probe, name)) return;
  probe.close();
  const SoundEffectTrack track(name.c_str());
  StageHost::Current().PlaySound(track);
}

}  // namespace

const char* PinballOptions::TuneFile(int32_t index) { return kTuneFiles[Wrapped(index, kTunes)]; }

const char* PinballOptions::SoundFile(int32_t index) { return kSoundFiles[Wrapped(index, kSounds)]; }

PinballOptions::PinballOptions(GameComponent* inner) : GameDecorator(inner) { AddOwnMask(kKeyPressKind | kPlayKind); }

// The Start script brings lives back to the card's initial number; music and sound keep their last
// choice, and the broadcast sends all three to the displays.
void PinballOptions::OnPlay(PlayEventType* event) {
  if (event->event != MessageCode::PlayNamed || std::string(event->name.Text()) != "Start") return;
  if (ScoreCard* card = ScoreCard::Current()) values_.lives = card->InitialLives();
  BroadcastPkt packet(MessageCode::ValueChanged, &values_, sizeof values_);
  Deliver(*this, packet);
}

void PinballOptions::OnKey(KeyEvent* event) {
  if (event->pressed == 0) return;
  const bool ball = row_ == &PinballOptions::BallRow;
  const bool music = row_ == &PinballOptions::MusicRow;
  const bool sound = row_ == &PinballOptions::SoundRow;
  if (event->code == scan::kDown) {
    if (ball)
      Choose(&PinballOptions::MusicRow, "Music");
    else if (music)
      Choose(&PinballOptions::SoundRow, "Sound");
    else if (sound)
      Choose(&PinballOptions::ExitRow, "Exit");
    else
      Choose(&PinballOptions::BallRow, "Ball");
  } else if (event->code == scan::kUp) {
    if (ball)
      Choose(&PinballOptions::ExitRow, "Exit");
    else if (music)
      Choose(&PinballOptions::BallRow, "Ball");
    else if (sound)
      Choose(&PinballOptions::MusicRow, "Music");
    else
      Choose(&PinballOptions::SoundRow, "Sound");
  } else {
    (this->*row_)(event->code);
  }
}

void PinballOptions::Choose(Row next, const char* name) {
  row_ = next;
  PlayScript(*this, name);
}

void PinballOptions::BallRow(int32_t code) {
  const int32_t step = StepOf(code);
  if (step == 0) return;
  values_.lives += kLivesStep * step;
  // From 3 the steps of two give 3, 5, 7 and wrap at both ends: 7 + 2 = 9 becomes 3, and 3 - 2 = 1
  // becomes 7, which the next test lets through.
  if (values_.lives < kFewestLives) values_.lives = kMostLives;
  if (values_.lives > kMostLives) values_.lives = kFewestLives;
  Update();
}

void PinballOptions::MusicRow(int32_t code) {
  if (code == scan::kEnter) {
    // Remembers that the title tune was displaced, so that ExitRow knows to start it again.
    previewing_ = 1;
    StageHost::Current().FadeOut(kFadeSteps);
    PlayTune(kTuneFiles[values_.music], 1);
    return;
  }
  const int32_t step = StepOf(code);
  if (step == 0) return;
  // Wrapping keeps the value within 0 to 12, which lets Enter index the table directly.
  values_.music = Wrapped(values_.music + step, kTunes);
  Update();
}

void PinballOptions::SoundRow(int32_t code) {
  if (code == scan::kEnter) {
    previewing_ = 1;
    StageHost::Current().FadeOut(kFadeSteps);
    PlaySound(kSoundFiles[values_.sound]);
    return;
  }
  const int32_t step = StepOf(code);
  if (step == 0) return;
  values_.sound = Wrapped(values_.sound + step, kSounds);
  Update();
}

void PinballOptions::ExitRow(int32_t code) {
  if (code != scan::kEnter) return;
  // With no preview made, the music is left as it is and does not start over.
  if (previewing_ != 0) {
    previewing_ = 0;
    StageHost::Current().FadeOut(kFadeSteps);
    PlayTune(kTitleTune, -1);
  }
  // The screen is left with its first row chosen, in both the state and the script, for the next
  // time it is entered.
  row_ = &PinballOptions::BallRow;
  PlayScript(*this, "Ball");
  PlayScript(*this, "Quit");
}

void PinballOptions::Update() {
  BroadcastPkt packet(MessageCode::ValueChanged, &values_, sizeof values_);
  Deliver(*this, packet);
  if (ScoreCard* card = ScoreCard::Current()) card->SetLives(values_.lives);
}

/*
 * Paces a run by the machine's count of timer interrupts: scripted keys, pictures and the end of
 * the run each fall due when that count reaches their tick. Scripted and host keys both pass
 * through Give, so the recorder gets them with the tick at which the keyboard does.
 */
#include "platform/front_end.h"

#include <cstdlib>

#include "platform/keyboard_controller.h"
#include "platform/vga.h"
#include "platform/wav_writer.h"

namespace platform {

namespace {
bool IsTextMode(uint8_t mode) { return mode <= 0x03 || mode == 0x07; }
}  // namespace

FrontEnd::FrontEnd(Machine& machine, Options options, std::vector<ScriptedKeys> keys)
    : machine_(machine), options_(std::move(options)), keys_(std::move(keys)) {
  machine_.SetFrontEnd(this);
  if (!options_.recordFile.empty()) recorder_.Open(options_.recordFile);
  // Keys due at tick 0 go in now, after the recorder is open, so that they are recorded too.
  FeedDueKeys();
}

FrontEnd::~FrontEnd() { machine_.SetFrontEnd(nullptr); }

void FrontEnd::Give(const std::vector<uint8_t>& bytes) {
  recorder_.Record(machine_.TimerInterrupts(), bytes);
  for (uint8_t byte : bytes) machine_.Keyboard().Feed(byte);
}

void FrontEnd::FeedDueKeys() {
  // Stops at the first entry not yet due, so the script must be in tick order.
  for (; nextKey_ < keys_.size() && keys_[nextKey_].tick <= machine_.TimerInterrupts(); ++nextKey_)
    Give(keys_[nextKey_].bytes);
}

void FrontEnd::HostKeys(const std::vector<uint8_t>& bytes) {
  hostKeys_.insert(hostKeys_.end(), bytes.begin(), bytes.end());
}

void FrontEnd::TimerInterrupt() {
  FeedDueKeys();
  if (hostKeys_.empty()) return;
  Give(hostKeys_);
  hostKeys_.clear();
}

void FrontEnd::Wait() {
  if (exiting_) {
    // Waits during the exit path only let time pass.
    WaitForHost();
    return;
  }
  // Read before the wait, which may advance the count: a picture asked for at tick 10 is written
  // after the wait that began at 10.
  const uint64_t ticks = machine_.TimerInterrupts();
  if (options_.ticks && ticks >= *options_.ticks) {
    WriteSnapshots(ticks);
    Exit(0);
  }
  WaitForHost();
  // The picture of a tick is taken once the next tick's interrupt has moved
  // the display to where the program drew it, as the screen then shows it.
  WriteSnapshots(ticks);
}

void FrontEnd::WriteSnapshots(uint64_t ticks) {
  for (; nextSnapshot_ < options_.snapshotsAt.size() && options_.snapshotsAt[nextSnapshot_].first <= ticks;
       ++nextSnapshot_)
    if (!WritePng(options_.snapshotsAt[nextSnapshot_].second, machine_.Vga().Render())) Exit(1);
}

void FrontEnd::Exit(int status) {
  // Set first, so that a Wait reached during the exit does not call Exit again.
  exiting_ = true;
  std::exit(status);
}

void FrontEnd::VideoModeChanging() {
  // Text modes are not held, so a change from one text mode to another keeps the last graphics
  // picture.
  if (!options_.snapshot.empty() && !IsTextMode(machine_.Vga().BiosMode())) held_ = machine_.Vga().Render();
}

bool FrontEnd::Finish() {
  exiting_ = true;
  bool ok = true;
  if (!options_.snapshot.empty()) {
    bool showsText = IsTextMode(machine_.Vga().BiosMode());
    ok = WritePng(options_.snapshot, showsText && held_ ? *held_ : machine_.Vga().Render());
  }
  // WriteWav stands before `ok`, so the sound is written even if the snapshot failed.
  if (!options_.wav.empty()) ok = WriteWav(options_.wav, recordedRate_ ? recordedRate_ : 22050, recorded_) && ok;
  return ok;
}

void FrontEnd::PlaySamples(const uint8_t* samples, size_t count, uint32_t rate) {
  if (!options_.wav.empty()) {
    if (recordedRate_ == 0) recordedRate_ = rate;
    recorded_.insert(recorded_.end(), samples, samples + count);
  }
  Output(samples, count, rate);
}

}  // namespace platform
